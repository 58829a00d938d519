#pragma once

#include <QDBusConnection>
#include <QHash>
#include <QObject>
#include <QString>

#include <chrono>

// Raises a desktop notification. Showing another one under the same `id` replaces the first.
class Notifier {
public:
    virtual ~Notifier() = default;
    virtual void notify(quint32 id, const QString &title, const QString &body) = 0;
};

// Desktop notifications through the freedesktop notification service on a D-Bus connection
// (the session bus in the application). Notify is never a blocking call: the reply is taken
// when it comes, so the service may even live in this thread. Failures show nothing.
class DesktopNotifier : public QObject, public Notifier {
    Q_OBJECT
public:
    explicit DesktopNotifier(QDBusConnection bus = QDBusConnection::sessionBus(),
                             QObject *parent = nullptr);

    // Readies the client; until then notify() shows nothing. Throws std::runtime_error when
    // the bus cannot be reached. Otherwise returns whether a notification service runs on it
    // or can be started by it; either way later notifications are sent.
    bool init();
    bool isInitialized() const { return m_initialized; }

    // Every notification offers the default action "Open"; nothing handles a click.
    void notify(quint32 id, const QString &title, const QString &body) override;

signals:
    // The service accepted notification `id` and shows it under its own `serverId`.
    void delivered(quint32 id, quint32 serverId);
    // Notification `id` was not shown (no service, or it refused); nothing else happens.
    void failed(quint32 id, const QString &error);

private:
    QDBusConnection m_bus;
    bool m_initialized = false;
    // The service numbers notifications itself; replacing one needs the number it gave.
    QHash<quint32, quint32> m_serverIds;
};

// How long after start-up the desktop notifications are set up.
inline constexpr std::chrono::seconds notificationsInitDelay{3};

// The process's one desktop-notification client, on the session bus, owned by the
// application object.
DesktopNotifier &desktopNotifier();

// Schedules the set-up of desktopNotifier() for notificationsInitDelay from now and returns
// at once; the outcome goes to the diagnostic output. Needs the application object.
void setupSessionAlerts();

// Sets `notifier` up and returns the diagnostic line that tells how it went; never throws.
QString initDesktopNotifications(DesktopNotifier &notifier);
