#include "cloud/update_service.h"

#include "cloud/update_manifest.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPromise>
#include <QTimer>

namespace {

using Result = std::optional<UpdateInfo>;

Result readReply(QNetworkReply &reply, QStringView currentVersion) {
    if (reply.error() != QNetworkReply::NoError) return std::nullopt;
    if (reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200) {
        return std::nullopt;
    }
    return update_manifest::read(reply.readAll(), currentVersion);
}

QFuture<Result> noUpdate() {
    QPromise<Result> promise;
    promise.start();
    promise.addResult(Result());
    promise.finish();
    return promise.future();
}

}  // namespace

QUrl UpdateService::defaultManifestUrl() {
    return QUrl(QStringLiteral(PARLORBOX_UPDATE_MANIFEST_URL));
}

QString UpdateService::defaultVersion() {
    return QStringLiteral(PARLORBOX_VERSION);
}

UpdateService::UpdateService(QUrl manifestUrl, QString currentVersion, QObject *parent)
    : QObject(parent),
      m_manifestUrl(std::move(manifestUrl)),
      m_currentVersion(std::move(currentVersion)),
      m_client(std::make_unique<QNetworkAccessManager>()) {}

UpdateService::~UpdateService() {
    close();
}

QFuture<Result> UpdateService::check() {
    if (!m_client) return noUpdate();

    QNetworkRequest request(m_manifestUrl);
    // The transfer timeout only notices silence; the deadline below also ends a server that
    // keeps the connection alive by trickling bytes.
    request.setTransferTimeout(responseLimitMs);
    QNetworkReply *reply = m_client->get(request);

    auto *deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, reply, &QNetworkReply::abort);
    deadline->start(responseLimitMs);

    auto promise = std::make_shared<QPromise<Result>>();
    promise->start();
    // The reply is the context: it outlives every way the request can end, close() included.
    connect(reply, &QNetworkReply::finished, reply,
            [reply, promise, currentVersion = m_currentVersion] {
                promise->addResult(readReply(*reply, currentVersion));
                promise->finish();
                reply->deleteLater();
            });
    return promise->future();
}

void UpdateService::close() {
    if (!m_client) return;
    // Aborting finishes each waiting reply, so its check ends with none before the client goes.
    const auto replies = m_client->findChildren<QNetworkReply *>(Qt::FindDirectChildrenOnly);
    for (QNetworkReply *reply : replies) {
        if (reply->isRunning()) reply->abort();
    }
    m_client.reset();
}
