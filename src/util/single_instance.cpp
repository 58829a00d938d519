#include "util/single_instance.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QTextStream>
#include <QThread>

namespace {

constexpr QByteArrayView kRaise = "raise\n";
constexpr QByteArrayView kRaised = "raised\n";

// Where the lock goes when the database's folder refuses one (a folder nobody may write):
// the session's runtime folder, as good as it gets there.
QString runtimeLockPath(const QString &name) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QDir::tempPath();
    return QDir(folder).filePath(name + QStringLiteral(".lock"));
}

// How long a lock may say nothing readable before it is taken for one cut short.
constexpr qint64 kUnreadableLockMs = 10000;

// A lock is stale only when its process is gone, however old it is. QLockFile tells that from
// what the lock says (process, program, boot); a lock that says nothing readable, cut short by
// a power cut as it was written, it would keep for ever, and the counter would never start
// again. Nobody holds such a file: a holder keeps an flock on it from the moment it wrote it,
// and removeStaleLockFile() takes that flock first. The wait covers a start that has made the
// file and not yet locked and written it.
std::unique_ptr<QLockFile> tryLock(const QString &path) {
    auto lock = std::make_unique<QLockFile>(path);
    lock->setStaleLockTime(0);
    if (lock->tryLock(0) || lock->error() != QLockFile::LockFailedError) return lock;
    qint64 pid = 0;
    QString host;
    QString program;
    const qint64 age = QFileInfo(path).lastModified().msecsTo(QDateTime::currentDateTime());
    if (!lock->getLockInfo(&pid, &host, &program) && qAbs(age) > kUnreadableLockMs &&
        lock->removeStaleLockFile())
        lock->tryLock(0);
    return lock;
}

}  // namespace

SingleInstance::SingleInstance(const QString &key, QObject *parent)
    : QObject(parent), m_key(key), m_name(serverName(key)) {
    // Only this user may ask for the window.
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &SingleInstance::answer);
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::canonicalPath(const QString &key) {
    // The same file reached by another path is the same file; it may not exist yet, but its
    // folder does.
    const QFileInfo file(key);
    const QString itself = file.canonicalFilePath();
    if (!itself.isEmpty()) return itself;
    const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? QDir::cleanPath(file.absoluteFilePath())
                            : QDir(folder).filePath(file.fileName());
}

QString SingleInstance::lockPath(const QString &key) {
    return canonicalPath(key) + QStringLiteral(".lock");
}

QString SingleInstance::serverName(const QString &key) {
    const QByteArray digest =
        QCryptographicHash::hash(canonicalPath(key).toUtf8(), QCryptographicHash::Sha256)
            .toHex()
            .left(16);
    return QStringLiteral("parlorbox-") + QString::fromLatin1(digest);
}

bool SingleInstance::claim() {
    const QString path = lockPath(m_key);
    auto lock = tryLock(path);
    if (lock->error() == QLockFile::LockFailedError) return false;
    if (lock->error() != QLockFile::NoError) {
        // The database cannot be written there either, and says so as it opens; the
        // runtime folder keeps a second start of this session out meanwhile.
        QTextStream(stdout) << "single_instance: cannot lock " << path
                            << "; locking in the runtime folder instead" << Qt::endl;
        lock = tryLock(runtimeLockPath(m_name));
        if (lock->error() == QLockFile::LockFailedError) return false;
        if (lock->error() != QLockFile::NoError) lock.reset();
    }
    m_lock = std::move(lock);
    // A socket file left by a process that died would make listen() fail.
    QLocalServer::removeServer(m_name);
    m_server.listen(m_name);
    return true;
}

void SingleInstance::release() {
    m_server.close();
    m_lock.reset();  // unlocks and removes the lock file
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
