#include "cloud/update_service.h"

#include "cloud/update_manifest.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPromise>
#include <QTimer>

namespace {

using Result = std::optional<UpdateInfo>;

// Appends what `reply` holds to `body`, never more than one byte past the limit: that byte
// is enough to know the body is too large.
void readSome(QNetworkReply &reply, QByteArray &body) {
    const qint64 room = UpdateService::bodyLimitBytes + 1 - body.size();
    if (room > 0) body.append(reply.read(room));
}

Result readReply(QNetworkReply &reply, QByteArray &body, QStringView currentVersion) {
    if (reply.error() != QNetworkReply::NoError) return std::nullopt;
    if (reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200) {
        return std::nullopt;
    }
    readSome(reply, body);
    if (body.size() > UpdateService::bodyLimitBytes) return std::nullopt;
    return update_manifest::read(body, currentVersion);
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

    // The body is taken as it arrives, so that what is held is bounded by the limit whatever
    // the server sends; past the limit the reply is given up, which ends it as a failure. The
    // network thread keeps no more than the limit waiting to be read here.
    reply->setReadBufferSize(bodyLimitBytes + 1);
    auto body = std::make_shared<QByteArray>();
    connect(reply, &QNetworkReply::metaDataChanged, reply, [reply] {
        bool announced = false;
        const qint64 length =
            reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&announced);
        if (announced && length > bodyLimitBytes) reply->abort();
    });
    connect(reply, &QNetworkReply::readyRead, reply, [reply, body] {
        readSome(*reply, *body);
        if (body->size() > bodyLimitBytes) reply->abort();
    });

    auto promise = std::make_shared<QPromise<Result>>();
    promise->start();
    // The reply is the context: it outlives every way the request can end, close() included.
    connect(reply, &QNetworkReply::finished, reply,
            [reply, body, promise, currentVersion = m_currentVersion] {
                promise->addResult(readReply(*reply, *body, currentVersion));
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
