#pragma once

#include "cloud/update_info.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// Reading the release manifest and comparing version texts.
namespace update_manifest {

// The numbers of a version text: the part before the first "-" or "+" split at ".", a piece
// that is not a whole number counting as 0 ("1.x.3-beta" gives 1, 0, 3).
QList<qint64> _parts(QStringView version);

// Whether `remote` is a later version than `local`, position by position, a missing
// position counting as 0: 1.10.0 is newer than 1.9.9, 1.2 equals 1.2.0 and 1.2.0-beta.
bool _isNewer(QStringView remote, QStringView local);

// Whether `text` holds a character that reorders what is shown around it (the embeddings,
// overrides and isolates U+202A-U+202E and U+2066-U+2069, and the marks U+200E, U+200F and
// U+061C), as it is or percent-encoded: an address holding one can show another host or file
// name than the one it opens.
bool hasBidiControl(QStringView text);

// Whether `address` may be offered as the download: an https address with a host, or an
// http address on a loopback IP (the local test server), with no bidi control in it.
// Anything else, whatever the manifest says, must never reach the browser.
bool isSafeDownload(const QString &address);

// The update a manifest body names for an application at `currentVersion`, or none when
// the body is not a manifest of the expected shape, lacks the version or the Linux address,
// names no newer version or names an address that is not safe to open.
std::optional<UpdateInfo> read(const QByteArray &body, QStringView currentVersion);

}  // namespace update_manifest
