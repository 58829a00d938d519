/*
 * Sends notifications to the desktop's service over D-Bus and takes the replies asynchronously.
 * init() has to find a connected bus before notify() sends anything. Each successful reply brings
 * the server's id, which is kept under the caller's id so that a later notify() replaces the
 * notification already shown. setupSessionAlerts() initialises the shared instance after a delay
 * and prints the outcome.
 */
#include "util/desktop_notifier.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QPointer>
#include <QStringList>
#include <QTextStream>
#include <QTimer>
#include <QVariantMap>

#include <stdexcept>

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
const QString kAppName = QStringLiteral("Parlorbox");

}  // namespace

DesktopNotifier::DesktopNotifier(QDBusConnection bus, QObject *parent)
    : QObject(parent), m_bus(std::move(bus)) {}

bool DesktopNotifier::init() {
    if (!m_bus.isConnected()) {
        const QDBusError error = m_bus.lastError();
        const QString reason =
            error.isValid() ? error.message() : QStringLiteral("not connected to a session bus");
        // A missing bus throws, while a bus without a notification service makes init() return
        // false.
        throw std::runtime_error(reason.toStdString());
    }
    // Set before the service is looked for, so notify() sends even after init() returned false; an
    // error then arrives through failed().
    m_initialized = true;

    // Questions to the bus daemon only, never to the service: they cannot wait on this thread.
    const QDBusConnectionInterface *daemon = m_bus.interface();
    if (daemon == nullptr) return false;
    const QDBusReply<bool> running = daemon->isServiceRegistered(kService);
    if (running.isValid() && running.value()) return true;
    // A service that is not running still counts when the bus can start it on the first call.
    const QDBusReply<QStringList> activatable = daemon->activatableServiceNames();
    return activatable.isValid() && activatable.value().contains(kService);
}

void DesktopNotifier::notify(quint32 id, const QString &title, const QString &body) {
    // The request is dropped here without delivered() or failed().
    if (!m_initialized || !m_bus.isConnected()) return;

    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    // The second argument names the notification to replace, 0 meaning a new one. If the server
    // answered 42 for id 7, the next notify() for 7 sends 42. The final -1 leaves the display time
    // to the server. The integer types matter, since D-Bus checks them against the method's
    // signature.
    call << kAppName << m_serverIds.value(id, 0u) << QString() << title << body
         << QStringList{QStringLiteral("default"), QStringLiteral("Open")} << QVariantMap()
         << qint32(-1);

    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, id](QDBusPendingCallWatcher *finished) {
                // The watcher is still emitting its signal, so it is deleted later rather than at
                // once.
                finished->deleteLater();
                const QDBusPendingReply<quint32> reply = *finished;
                if (reply.isError()) {
                    // The earlier server id, if there is one, stays stored after a failed call.
                    emit failed(id, reply.error().message());
                    return;
                }
                m_serverIds.insert(id, reply.value());
                emit delivered(id, reply.value());
            });
}

DesktopNotifier &desktopNotifier() {
    // The application object owns the notifier. When it deletes it the pointer turns null, and the
    // next call makes a new one.
    static QPointer<DesktopNotifier> instance;
    if (!instance) {
        instance = new DesktopNotifier(QDBusConnection::sessionBus(), QCoreApplication::instance());
    }
    return *instance;
}

void setupSessionAlerts() {
    // With the application as context, the timer's function does not run once that object is gone.
    QTimer::singleShot(notificationsInitDelay, QCoreApplication::instance(), [] {
        QTextStream(stdout) << initDesktopNotifications(desktopNotifier()) << Qt::endl;
    });
}

// Turns each of init()'s outcomes, exceptions included, into a line of text, so nothing is thrown
// into the event loop from the timer.
QString initDesktopNotifications(DesktopNotifier &notifier) {
    try {
        const bool ok = notifier.init();
        return QStringLiteral("session_alerts: notifications init=") +
               (ok ? QStringLiteral("true") : QStringLiteral("false"));
    } catch (const std::exception &error) {
        return QStringLiteral("session_alerts: notifications init failed: ") +
               QString::fromUtf8(error.what());
    } catch (...) {
        return QStringLiteral("session_alerts: notifications init failed: unknown error");
    }
}
