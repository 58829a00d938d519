/*
 * Exercises DesktopNotifier against a fake notification service on a private bus daemon, so the
 * desktop's own service plays no part. initTestCase() starts the daemon and opens two named
 * connections, one for the notifier and one for the fake, which later code looks up again by name.
 * Around each test, init() publishes a new fake and cleanup() withdraws it. A test calls notify(),
 * lets the event loop carry the call and its reply, then compares what the fake recorded with the
 * delivered and failed signals.
 */
#include "util/desktop_notifier.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
// These two are keys in Qt's connection registry: QDBusConnection(kClient) returns the connection
// that connectToBus() opened under that name.
const QString kClient = QStringLiteral("notifier-client");
const QString kServer = QStringLiteral("notifications-server");

}  // namespace

// A notification service that records what it is asked to show. It answers on a connection
// of its own, so the client's calls cross the bus daemon like calls to a real service.
class FakeNotifications : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    // Notify() fills this by position, so the field order must match the order of its initialiser.
    // The hints are not kept.
    struct Received {
        QString appName;
        // Zero asks for a new notification; any other value is the number of the one to replace.
        uint replacesId;
        QString icon;
        QString title;
        QString body;
        QStringList actions;
        int expireTimeout;
    };
    QList<Received> received;
    // Starts well away from the ids the tests pass in, so a mix-up of caller id and service number
    // shows in a comparison.
    uint nextId = 41;

public slots:
    // The parameter types form the D-Bus signature susssasa{sv}i. Changing one of them would stop
    // calls with the standard signature from reaching this slot.
    uint Notify(const QString &app_name, uint replaces_id, const QString &app_icon,
                const QString &summary, const QString &body, const QStringList &actions,
                const QVariantMap &hints, int expire_timeout) {
        received.append(
            Received{app_name, replaces_id, app_icon, summary, body, actions, expire_timeout});
        // Two calls with replaces_id 0 get 41 and 42; a third with 41 gets 41 back and uses up no
        // number.
        return replaces_id != 0 ? replaces_id : nextId++;
    }
};

class TestDesktopNotifier : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void initReportsTheService_data();
    void initReportsTheService();
    void notifySendsTheNotification();
    void sameIdReplacesTheEarlierNotification();
    void nothingIsSentBeforeInit();
    void missingServiceIsIgnored();

private:
    void setServiceUp(bool up);

    QProcess m_daemon;
    QString m_address;
    std::unique_ptr<FakeNotifications> m_fake;
};

void TestDesktopNotifier::initTestCase() {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    // A skip here skips all the tests in the class, since each of them needs the bus.
    if (program.isEmpty()) QSKIP("dbus-daemon is not installed");

    // A private session bus that lives as long as this test.
    m_daemon.start(program, {QStringLiteral("--session"), QStringLiteral("--nofork"),
                             QStringLiteral("--print-address=1")});
    QVERIFY2(m_daemon.waitForStarted(10000), qPrintable(m_daemon.errorString()));
    // The daemon writes its address to standard output (descriptor 1). --nofork keeps it a direct
    // child, so m_daemon can read from it and later stop it.
    QTRY_VERIFY_WITH_TIMEOUT(m_daemon.canReadLine(), 10000);
    // readLine() keeps the newline, which must not become part of the address.
    m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    QVERIFY(!m_address.isEmpty());

    // The temporary object goes away at once, but the connection stays open under its name until
    // disconnectFromBus().
    QVERIFY(QDBusConnection::connectToBus(m_address, kClient).isConnected());
    QDBusConnection server = QDBusConnection::connectToBus(m_address, kServer);
    QVERIFY(server.isConnected());
}

void TestDesktopNotifier::cleanupTestCase() {
    QDBusConnection::disconnectFromBus(kClient);
    QDBusConnection::disconnectFromBus(kServer);
    // The daemon is not running if the test was skipped or it failed to start.
    if (m_daemon.state() != QProcess::NotRunning) {
        m_daemon.terminate();
        if (!m_daemon.waitForFinished(5000)) m_daemon.kill();
    }
}

void TestDesktopNotifier::init() {
    m_fake = std::make_unique<FakeNotifications>();
    QDBusConnection server(kServer);
    // The object is in place before the name is taken, so whoever finds the service also finds
    // something to call.
    QVERIFY(server.registerObject(kPath, m_fake.get(), QDBusConnection::ExportAllSlots));
    setServiceUp(true);
}

void TestDesktopNotifier::cleanup() {
    QDBusConnection server(kServer);
    // Undoes init() in reverse: the name goes first, then the object, and the fake is deleted only
    // when nothing refers to it.
    setServiceUp(false);
    server.unregisterObject(kPath);
    m_fake.reset();
}

void TestDesktopNotifier::setServiceUp(bool up) {
    QDBusConnection server(kServer);
    if (up) {
        // init() has already taken the name when a row asks for it again, so this relies on a
        // repeated request by the same owner succeeding.
        QVERIFY(server.registerService(kService));
    } else {
        // The result is ignored because a test may have dropped the name already, and cleanup()
        // then drops it a second time.
        server.unregisterService(kService);
    }
}

void TestDesktopNotifier::initReportsTheService_data() {
    QTest::addColumn<bool>("busUp");
    QTest::addColumn<bool>("serviceUp");
    QTest::addColumn<QString>("line");
    QTest::newRow("service running") << true << true << "session_alerts: notifications init=true";
    QTest::newRow("no service") << true << false << "session_alerts: notifications init=false";
    // Only the beginning of the line is given here, because the error text that follows depends on
    // the bus library.
    QTest::newRow("no bus") << false << false << "session_alerts: notifications init failed: ";
}

void TestDesktopNotifier::initReportsTheService() {
    QFETCH(bool, busUp);
    QFETCH(bool, serviceUp);
    QFETCH(QString, line);
    setServiceUp(serviceUp);
    // The broken connection gets its own name, so it leaves the client's alone and can be removed
    // at the end.
    const QString noBus = QStringLiteral("no-bus");
    QDBusConnection bus = busUp
                              ? QDBusConnection(kClient)
                              : QDBusConnection::connectToBus(
                                    QStringLiteral("unix:path=/nonexistent/parlorbox-bus"), noBus);
    DesktopNotifier notifier(bus);
    const QString reported = initDesktopNotifications(notifier);
    if (busUp) {
        QCOMPARE(reported, line);
    } else {
        QVERIFY2(reported.startsWith(line), qPrintable(reported));
        QVERIFY2(reported.size() > line.size(), "the error is missing");
    }
    // This follows the bus, not the service: with no service the report says init=false, yet
    // isInitialized() is true and later calls are still sent.
    QCOMPARE(notifier.isInitialized(), busUp);
    // Whatever came of it, notifying afterwards is safe.
    notifier.notify(1, QStringLiteral("Time is up"), QStringLiteral("body"));
    if (!busUp) QDBusConnection::disconnectFromBus(noBus);
}

void TestDesktopNotifier::notifySendsTheNotification() {
    // Braces are needed here: with parentheses the line would declare a function taking a
    // parameter named kClient.
    DesktopNotifier notifier{QDBusConnection(kClient)};
    QVERIFY(notifier.init());
    QSignalSpy delivered(&notifier, &DesktopNotifier::delivered);

    notifier.notify(7, QStringLiteral("Time is up"),
                    QStringLiteral("Session time for PS5 #1 has ended."));
    // The fake's slot runs in this thread, so the call is handled only while this wait spins the
    // event loop.
    QTRY_COMPARE(m_fake->received.size(), 1);
    const FakeNotifications::Received &got = m_fake->received[0];
    QCOMPARE(got.appName, QStringLiteral("Parlorbox"));
    QCOMPARE(got.replacesId, 0u);
    QCOMPARE(got.title, QStringLiteral("Time is up"));
    QCOMPARE(got.body, QStringLiteral("Session time for PS5 #1 has ended."));
    // The list alternates action keys and the labels shown for them.
    QCOMPARE(got.actions, (QStringList{QStringLiteral("default"), QStringLiteral("Open")}));
    // In the notification protocol, -1 leaves the display time to the service.
    QCOMPARE(got.expireTimeout, -1);

    QTRY_COMPARE(delivered.size(), 1);
    // The signal carries the caller's id first and the service's number second.
    QCOMPARE(delivered[0][0].toUInt(), 7u);
    QCOMPARE(delivered[0][1].toUInt(), 41u);
}

void TestDesktopNotifier::sameIdReplacesTheEarlierNotification() {
    DesktopNotifier notifier{QDBusConnection(kClient)};
    QVERIFY(notifier.init());
    QSignalSpy delivered(&notifier, &DesktopNotifier::delivered);

    notifier.notify(7, QStringLiteral("Time is up"), QStringLiteral("first"));
    // The service's number is known only once the reply is in, so each call is waited for before
    // the next is made.
    QTRY_COMPARE(delivered.size(), 1);
    notifier.notify(8, QStringLiteral("Time is up"), QStringLiteral("other session"));
    QTRY_COMPARE(delivered.size(), 2);
    notifier.notify(7, QStringLiteral("Time is up"), QStringLiteral("again"));
    QTRY_COMPARE(delivered.size(), 3);

    QCOMPARE(m_fake->received.size(), 3);
    QCOMPARE(m_fake->received[0].replacesId, 0u);
    // Id 8 has no earlier notification, so it must not take the place of the one for id 7.
    QCOMPARE(m_fake->received[1].replacesId, 0u);
    // The service's own number for the first one.
    QCOMPARE(m_fake->received[2].replacesId, 41u);
    QCOMPARE(m_fake->received[2].body, QStringLiteral("again"));
    QCOMPARE(delivered[2][1].toUInt(), 41u);
}

void TestDesktopNotifier::nothingIsSentBeforeInit() {
    DesktopNotifier notifier{QDBusConnection(kClient)};
    QSignalSpy delivered(&notifier, &DesktopNotifier::delivered);
    QSignalSpy failed(&notifier, &DesktopNotifier::failed);
    notifier.notify(1, QStringLiteral("Time is up"), QStringLiteral("too early"));
    QVERIFY(notifier.init());
    notifier.notify(2, QStringLiteral("Time is up"), QStringLiteral("in time"));

    // Calls on one connection arrive in order, so an early one would come first.
    QTRY_COMPARE(delivered.size(), 1);
    QCOMPARE(m_fake->received.size(), 1);
    QCOMPARE(m_fake->received[0].body, QStringLiteral("in time"));
    QCOMPARE(delivered[0][0].toUInt(), 2u);
    // The early call is dropped without a failed signal, and init() does not send it afterwards.
    QCOMPARE(failed.size(), 0);
}

void TestDesktopNotifier::missingServiceIsIgnored() {
    setServiceUp(false);
    DesktopNotifier notifier{QDBusConnection(kClient)};
    QCOMPARE(notifier.init(), false);
    QSignalSpy delivered(&notifier, &DesktopNotifier::delivered);
    QSignalSpy failed(&notifier, &DesktopNotifier::failed);

    notifier.notify(5, QStringLiteral("Time is up"), QStringLiteral("nobody listens"));
    // The call goes out although init() returned false, and the bus's error comes back later as
    // failed with the caller's id.
    QTRY_COMPARE(failed.size(), 1);
    QCOMPARE(failed[0][0].toUInt(), 5u);
    QCOMPARE(delivered.size(), 0);

    // A service that appears later gets the next one, as a new notification.
    setServiceUp(true);
    notifier.notify(5, QStringLiteral("Time is up"), QStringLiteral("listening now"));
    QTRY_COMPARE(delivered.size(), 1);
    QCOMPARE(m_fake->received.size(), 1);
    // The failed call brought back no number for id 5, so there is nothing to replace.
    QCOMPARE(m_fake->received[0].replacesId, 0u);
    QCOMPARE(m_fake->received[0].body, QStringLiteral("listening now"));
}

QTEST_GUILESS_MAIN(TestDesktopNotifier)
#include "tst_desktop_notifier.moc"
