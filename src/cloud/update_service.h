#pragma once

#include "cloud/update_info.h"

#include <QFuture>
#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

class QNetworkAccessManager;

// Asks the download server whether a newer release exists. Every failure (no network, a
// server slower than the limit, a status other than 200, a body larger than a manifest can
// be, a body that is not a manifest) counts as no update: nothing here ever fails or reports.
// Lives on the thread that uses it.
class UpdateService : public QObject {
    Q_OBJECT
public:
    // The longest wait for the manifest, in milliseconds, however the server trickles it.
    static constexpr int responseLimitMs = 8000;
    // The most bytes of body read before the reply is given up: a manifest is a few hundred
    // bytes, and whatever the server sends past this is never held in memory.
    static constexpr qint64 bodyLimitBytes = 64 * 1024;

    // The manifest address set at build time.
    static QUrl defaultManifestUrl();
    // This build's own version text.
    static QString defaultVersion();

    explicit UpdateService(QUrl manifestUrl = defaultManifestUrl(),
                           QString currentVersion = defaultVersion(), QObject *parent = nullptr);
    ~UpdateService() override;

    const QUrl &manifestUrl() const { return m_manifestUrl; }
    const QString &currentVersion() const { return m_currentVersion; }

    // Reads the manifest afresh (it is never cached) and gives the newer release it names,
    // or none. The future always finishes with a result, on this object's thread.
    QFuture<std::optional<UpdateInfo>> check();

    // Releases the HTTP client; a check still waiting ends with none, later checks give none
    // at once.
    void close();

private:
    QUrl m_manifestUrl;
    QString m_currentVersion;
    std::unique_ptr<QNetworkAccessManager> m_client;
};
