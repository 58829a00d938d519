#include "util/single_instance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>

namespace {

constexpr QByteArrayView kRaise = "raise\n";
constexpr QByteArrayView kRaised = "raised\n";

QString lockPath(const QString &name) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QDir::tempPath();
    return QDir(folder).filePath(name + QStringLiteral(".lock"));
}

}  // namespace

SingleInstance::SingleInstance(const QString &key, QObject *parent)
    : QObject(parent), m_name(serverName(key)) {
    // Only this user may ask for the window.
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &SingleInstance::answer);
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::serverName(const QString &key) {
    // The same file reached by another path is the same file; it may not exist yet, but its
    // folder does.
    const QFileInfo file(key);
    const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
    const QString canonical = folder.isEmpty() ? QDir::cleanPath(file.absoluteFilePath())
                                               : QDir(folder).filePath(file.fileName());
    const QByteArray digest =
        QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    return QStringLiteral("parlorbox-") + QString::fromLatin1(digest);
}

bool SingleInstance::claim() {
    auto lock = std::make_unique<QLockFile>(lockPath(m_name));
    // A lock is stale only when its process is gone, however old it is.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) return false;
    m_lock = std::move(lock);
    // A socket file left by a process that died would make listen() fail.
    QLocalServer::removeServer(m_name);
    m_server.listen(m_name);
    return true;
}

void SingleInstance::answer() {
    while (QLocalSocket *socket = m_server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine()) return;
            const QByteArray request = socket->readLine();
            if (request == kRaise.toByteArray()) {
                emit activationRequested();
                socket->write(kRaised.data(), kRaised.size());
                socket->flush();
            }
            socket->disconnectFromServer();
        });
    }
}

bool SingleInstance::handOver(int timeoutMs) const {
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        QLocalSocket socket;
        socket.connectToServer(m_name);
        if (socket.waitForConnected(200)) {
            socket.write(kRaise.data(), kRaise.size());
            if (socket.waitForBytesWritten(1000)) {
                while (!socket.canReadLine() && socket.waitForReadyRead(int(std::max<qint64>(
                                                    deadline.remainingTime(), 1)))) {
                }
                if (socket.canReadLine() && socket.readLine() == kRaised.toByteArray()) return true;
            }
        }
        // The first may not be listening yet.
        QThread::msleep(100);
    }
    return false;
}
