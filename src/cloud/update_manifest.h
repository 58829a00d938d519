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

// Whether `address` may be offered as the download: an https address with a host, or an
// http address on a loopback IP (the local test server). Anything else, whatever the
// manifest says, must never reach the browser.
bool isSafeDownload(const QString &address);

// The update a manifest body names for an application at `currentVersion`, or none when
// the body is not a manifest of the expected shape, lacks the version or the Linux address,
// names no newer version or names an address that is not safe to open.
std::optional<UpdateInfo> read(const QByteArray &body, QStringView currentVersion);

}  // namespace update_manifest
