#include "cloud/app_version.h"
#include "cloud/update_check.h"
#include "cloud/update_dismissed.h"
#include "cloud/update_manifest.h"
#include "cloud/update_service.h"

#include <QtTest>

#include <QElapsedTimer>
#include <QNetworkProxy>
#include <QPointer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

using Result = std::optional<UpdateInfo>;
using State = UpdateCheck::State;

// Readable failures for compared results (found by argument-dependent lookup).
char *toString(const Result &result) {
    // QTest frees the returned text with delete[], so it must come from new[], as it does from
    // qstrdup and QTest::toString.
    if (!result) return qstrdup("none");
    return QTest::toString(u"%1 %2 %3"_qs.arg(
        result->version, result->linux, result->mandatory ? u"mandatory"_qs : u"optional"_qs));
}

namespace {

// Has the https scheme and a host, so it passes the download rule; the .test domain is reserved
// for testing.
const QString kLinux = u"https://downloads.parlorbox.test/parlorbox-2.0.0.tar.gz"_qs;

QByteArray reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 201:
            return "Created";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        default:
            return "Status";
    }
}

// The length is passed apart from the body so that a test can announce more than it sends or send
// the body later. The empty line at the end closes the head; without it the client would go on
// waiting for headers.
QByteArray head(int status, qsizetype contentLength) {
    return "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason(status) +
           "\r\nContent-Type: application/json\r\nContent-Length: " +
           QByteArray::number(contentLength) + "\r\nConnection: close\r\n\r\n";
}

// disconnectFromHost() first sends what is still waiting to be written, so the whole answer goes
// out before the connection closes.
void respond(QTcpSocket *socket, int status, const QByteArray &body) {
    socket->write(head(status, body.size()) + body);
    socket->disconnectFromHost();
}

// Leaves out the "mandatory" key, so an update read from this manifest is expected to be optional.
QByteArray manifest(const QString &version, const QString &linux = kLinux) {
    return QJsonDocument(QJsonObject{{u"version"_qs, version},
                                     {u"downloads"_qs, QJsonObject{{u"linux"_qs, linux}}}})
        .toJson(QJsonDocument::Compact);
}

// Runs the event loop while it waits; blocking on the future would also stop the server in this
// thread. Callers check the return value before result(), which would block on an unfinished
// future.
bool finishes(const QFuture<Result> &future, int timeoutMs = 5000) {
    return QTest::qWaitFor([&] { return future.isFinished(); }, timeoutMs);
}

// A manifest offering 2.0.0, padded with JSON white space to exactly `size` bytes.
QByteArray paddedManifest(qsizetype size) {
    QByteArray body = manifest(u"2.0.0"_qs);
    body.append(QByteArray(size - body.size(), ' '));
    return body;
}

QByteArray chunk(const QByteArray &bytes) {
    return QByteArray::number(bytes.size(), 16) + "\r\n" + bytes + "\r\n";
}

QByteArray chunkedHead() {
    return "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n"
           "Transfer-Encoding: chunked\r\n\r\n";
}

}  // namespace

// An HTTP server on 127.0.0.1: every request, once its head has arrived, goes to the handler
// of the running test.
class LocalServer : public QObject {
public:
    using Handler = std::function<void(QTcpSocket *)>;

    LocalServer() {
        // One signal can stand for several waiting connections, so the queue is emptied each time.
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) accept(socket);
        });
    }

    // Port 0 lets the system choose a free port, so parallel runs do not collide. url() is useful
    // only after this, since it reads the chosen port.
    bool listen() { return m_server.listen(QHostAddress::LocalHost, 0); }
    void stop() { m_server.close(); }
    QUrl url(const QString &path = u"/latest.json"_qs) const {
        return QUrl(u"http://127.0.0.1:%1%2"_qs.arg(m_server.serverPort()).arg(path));
    }
    // The handler is looked up when a request's head is complete, so a new one applies to the next
    // request, even on a connection that is already open.
    void setHandler(Handler handler) { m_handler = std::move(handler); }
    // The request line of every request received, in order.
    const QList<QByteArray> &requests() const { return m_requests; }

private:
    // The shared buffer belongs to the readyRead connection and goes away with the socket, which
    // deletes itself on disconnect.
    void accept(QTcpSocket *socket) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
            // Taken before the new bytes are added, so the handler runs once, on the chunk that
            // completes the head. If "GET /la" arrives first and the rest later, the first call
            // only stores its bytes and the second one goes on; bytes after the head are ignored.
            const bool complete = buffer->contains("\r\n\r\n");
            buffer->append(socket->readAll());
            if (complete || !buffer->contains("\r\n\r\n")) return;
            // Recorded before the handler runs, so a request that is held and not yet answered
            // counts too.
            m_requests.append(buffer->left(buffer->indexOf("\r\n")));
            if (m_handler) m_handler(socket);
        });
    }

    QTcpServer m_server;
    Handler m_handler;
    QList<QByteArray> m_requests;
};

class TestUpdateService : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void parts_data();
    void parts();
    void isNewer_data();
    void isNewer();

    void requestsTheManifestWithGet();
    void manifestRules_data();
    void manifestRules();
    void downloadAddresses_data();
    void downloadAddresses();
    void manifestIsNeverCached();
    void unreachableServerGivesNone();
    void cutOffBodyGivesNone();
    void closeEndsAWaitingCheckWithNone();
    void slowServerGivesNoneAtTheLimit();
    void bodyLimit_data();
    void bodyLimit();
    void endlessBodyIsGivenUpAtTheLimit();

    void checkShowsTheUpdate();
    void failedCheckIsUpToDate();
    void invalidateChecksAgain();
    void invalidateDropsTheRunningCheck();
    void invalidateWhileSignalling();
    void dismissalLastsUntilReset();
    void buildDefaults();

private:
    // The current service, pointed at the test's server, for an application at `version`.
    UpdateService &service(const QString &version = u"1.0.0"_qs);
    void answerWith(int status, const QByteArray &body);
    // Keeps every request waiting until the test answers it.
    void holdRequests();

    std::unique_ptr<LocalServer> m_server;
    std::unique_ptr<UpdateService> m_service;
    // A socket deletes itself when its connection ends; QPointer then turns null instead of
    // dangling.
    QList<QPointer<QTcpSocket>> m_held;
};

void TestUpdateService::initTestCase() {
    // Only the local server is ever contacted, whatever proxy the environment names.
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
}

// When this check fails, QTest does not run the test function, so tests can rely on a listening
// server.
void TestUpdateService::init() {
    m_server = std::make_unique<LocalServer>();
    QVERIFY(m_server->listen());
}

// Runs after a failed test too, so tests need no clean-up of their own. The service goes before
// the server it talks to. An UpdateCheck local to a test is already gone by now, so it does not
// outlive the service it was given.
void TestUpdateService::cleanup() {
    m_service.reset();
    m_held.clear();
    m_server.reset();
}

// A second call destroys the service made by the first, so a test that checks more than once keeps
// the returned reference. The server must be listening here, because its port goes into the
// address.
UpdateService &TestUpdateService::service(const QString &version) {
    m_service = std::make_unique<UpdateService>(m_server->url(), version);
    return *m_service;
}

void TestUpdateService::answerWith(int status, const QByteArray &body) {
    m_server->setHandler([status, body](QTcpSocket *socket) { respond(socket, status, body); });
}

// Sockets are appended in order of arrival, so m_held[1] is the second request. Calling this again
// keeps the sockets already held, and their indexes.
void TestUpdateService::holdRequests() {
    m_server->setHandler([this](QTcpSocket *socket) { m_held.append(socket); });
}

// The rows fix how a version is read: the text from the first "-" or "+" on is dropped, the rest
// is split at the dots, and a piece that is not a plain number counts as 0 but keeps its position.
void TestUpdateService::parts_data() {
    QTest::addColumn<QString>("version");
    QTest::addColumn<QList<qint64>>("expected");

    QTest::newRow("three numbers") << u"1.2.0"_qs << QList<qint64>{1, 2, 0};
    QTest::newRow("two numbers") << u"1.2"_qs << QList<qint64>{1, 2};
    QTest::newRow("pre-release cut") << u"1.2.0-beta"_qs << QList<qint64>{1, 2, 0};
    QTest::newRow("build cut") << u"2.0.0+5"_qs << QList<qint64>{2, 0, 0};
    // The "-" comes first, so "rc.1+7.8" is dropped whole and its dots add no positions.
    QTest::newRow("first of - and + cuts") << u"1.2-rc.1+7.8"_qs << QList<qint64>{1, 2};
    QTest::newRow("+ before -") << u"3+4-5"_qs << QList<qint64>{3};
    QTest::newRow("non-number piece") << u"1.x.3"_qs << QList<qint64>{1, 0, 3};
    // "2b" becomes 0, not 2: a piece is not read up to its first letter.
    QTest::newRow("mixed piece") << u"1.2b.3"_qs << QList<qint64>{1, 0, 3};
    QTest::newRow("empty piece") << u"1..3"_qs << QList<qint64>{1, 0, 3};
    QTest::newRow("leading zero") << u"01.10"_qs << QList<qint64>{1, 10};
    // Empty text still yields one position, so the list is not empty.
    QTest::newRow("empty text") << QString() << QList<qint64>{0};
    QTest::newRow("only a suffix") << u"-1"_qs << QList<qint64>{0};
    // Twenty nines exceed the largest qint64, about 9.2 * 10^18, so the piece counts as 0 instead
    // of wrapping round.
    QTest::newRow("too large") << u"1.99999999999999999999"_qs << QList<qint64>{1, 0};
    QTest::newRow("space in piece") << u"1. 2"_qs << QList<qint64>{1, 0};
}

// Comparing whole lists also checks their length: "1.2" must stay two numbers, since filling up
// the shorter version belongs to the comparison.
void TestUpdateService::parts() {
    QFETCH(QString, version);
    QFETCH(QList<qint64>, expected);
    QCOMPARE(update_manifest::_parts(version), expected);
}

// Positions are compared as numbers from the left, a missing one counts as 0, and equal versions
// are not newer.
void TestUpdateService::isNewer_data() {
    QTest::addColumn<QString>("remote");
    QTest::addColumn<QString>("local");
    QTest::addColumn<bool>("newer");

    // Compared as text, "1.10.0" would sort before "1.9.9"; as numbers, 10 beats 9 in the second
    // position.
    QTest::newRow("1.10.0 over 1.9.9") << u"1.10.0"_qs << u"1.9.9"_qs << true;
    QTest::newRow("1.9.9 under 1.10.0") << u"1.9.9"_qs << u"1.10.0"_qs << false;
    QTest::newRow("1.2 equals 1.2.0") << u"1.2"_qs << u"1.2.0"_qs << false;
    QTest::newRow("1.2.0 equals 1.2") << u"1.2.0"_qs << u"1.2"_qs << false;
    QTest::newRow("equal") << u"1.0.0"_qs << u"1.0.0"_qs << false;
    // The suffix is cut before comparing, so both sides are 1, 2, 0 and neither is newer.
    QTest::newRow("pre-release equals release") << u"1.2.0-beta"_qs << u"1.2.0"_qs << false;
    QTest::newRow("build suffix ignored") << u"2.0.0+5"_qs << u"1.9.12"_qs << true;
    QTest::newRow("patch") << u"1.0.1"_qs << u"1.0.0"_qs << true;
    QTest::newRow("major beats minor") << u"2.0"_qs << u"1.99.99"_qs << true;
    QTest::newRow("extra position") << u"1.0.0.1"_qs << u"1.0.0"_qs << true;
    QTest::newRow("missing position") << u"1.0"_qs << u"1.0.0.1"_qs << false;
    // "garbage" reads as the single number 0; filled up to 0.0.0 it is below 0.0.1.
    QTest::newRow("garbage is zero") << u"garbage"_qs << u"0.0.1"_qs << false;
    QTest::newRow("over garbage") << u"0.0.1"_qs << u"garbage"_qs << true;
}

void TestUpdateService::isNewer() {
    QFETCH(QString, remote);
    QFETCH(QString, local);
    QFETCH(bool, newer);
    QCOMPARE(update_manifest::_isNewer(remote, local), newer);
}

void TestUpdateService::requestsTheManifestWithGet() {
    answerWith(200, manifest(u"2.0.0"_qs));
    const QFuture<Result> future = service().check();
    QVERIFY(finishes(future));
    QCOMPARE(future.result(), Result(UpdateInfo{u"2.0.0"_qs, kLinux, false}));
    // Comparing the whole list checks the method, the path and that exactly one request was sent.
    QCOMPARE(m_server->requests(), QList<QByteArray>{"GET /latest.json HTTP/1.1"});
}

// An update is expected only for status 200 with a JSON object whose version and linux address are
// both text and whose version is newer than the running one. Most refused rows break a single one
// of these conditions, so the row name tells which rule failed.
void TestUpdateService::manifestRules_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("current");
    QTest::addColumn<Result>("expected");

    const QByteArray linux = kLinux.toUtf8();
    const auto update = [](const QString &version, bool mandatory = false) {
        return Result(UpdateInfo{version, kLinux, mandatory});
    };

    QTest::newRow("equal version") << 200 << manifest(u"1.0.0"_qs) << u"1.0.0"_qs << Result();
    QTest::newRow("older version") << 200 << manifest(u"0.9.9"_qs) << u"1.0.0"_qs << Result();
    // The suffix is ignored when comparing, 2.0.0 against 1.9.12, but stays in the version that is
    // reported.
    QTest::newRow("version shown as given")
        << 200 << manifest(u"2.0.0+5"_qs) << u"1.9.12"_qs << update(u"2.0.0+5"_qs);
    QTest::newRow("1.10.0 newer than 1.9.9")
        << 200 << manifest(u"1.10.0"_qs) << u"1.9.9"_qs << update(u"1.10.0"_qs);
    QTest::newRow("1.2 equals 1.2.0") << 200 << manifest(u"1.2"_qs) << u"1.2.0"_qs << Result();
    QTest::newRow("pre-release of the running version")
        << 200 << manifest(u"1.2.0-beta"_qs) << u"1.2.0"_qs << Result();
    QTest::newRow("no downloads") << 200 << QByteArray(R"({"version":"2.0.0"})") << u"1.0.0"_qs
                                  << Result();
    QTest::newRow("downloads not an object")
        << 200 << R"({"version":"2.0.0","downloads":")" + linux + R"("})" << u"1.0.0"_qs
        << Result();
    QTest::newRow("no linux") << 200
                              << R"({"version":"2.0.0","downloads":{"windows":")" + linux + R"("}})"
                              << u"1.0.0"_qs << Result();
    QTest::newRow("linux null") << 200
                                << QByteArray(R"({"version":"2.0.0","downloads":{"linux":null}})")
                                << u"1.0.0"_qs << Result();
    QTest::newRow("linux not text")
        << 200 << QByteArray(R"({"version":"2.0.0","downloads":{"linux":7}})") << u"1.0.0"_qs
        << Result();
    QTest::newRow("no version") << 200 << R"({"downloads":{"linux":")" + linux + R"("}})"
                                << u"1.0.0"_qs << Result();
    QTest::newRow("version null") << 200
                                  << R"({"version":null,"downloads":{"linux":")" + linux + R"("}})"
                                  << u"1.0.0"_qs << Result();
    QTest::newRow("version a number")
        << 200 << R"({"version":2,"downloads":{"linux":")" + linux + R"("}})" << u"1.0.0"_qs
        << Result();
    // Only the JSON value true makes an update mandatory. A value of another type, as here and in
    // the next row, leaves the update optional and does not reject the manifest.
    QTest::newRow("mandatory as text")
        << 200
        << R"({"version":"2.0.0","mandatory":"true","downloads":{"linux":")" + linux + R"("}})"
        << u"1.0.0"_qs << update(u"2.0.0"_qs);
    QTest::newRow("mandatory 1") << 200
                                 << R"({"version":"2.0.0","mandatory":1,"downloads":{"linux":")" +
                                        linux + R"("}})"
                                 << u"1.0.0"_qs << update(u"2.0.0"_qs);
    QTest::newRow("mandatory false")
        << 200
        << R"({"version":"2.0.0","mandatory":false,"downloads":{"linux":")" + linux + R"("}})"
        << u"1.0.0"_qs << update(u"2.0.0"_qs);
    QTest::newRow("mandatory true")
        << 200 << R"({"version":"2.0.0","mandatory":true,"downloads":{"linux":")" + linux + R"("}})"
        << u"1.0.0"_qs << update(u"2.0.0"_qs, true);
    // Neighbouring raw literals are joined before "+" applies, so the address lands between the
    // "linux" key and the "mac" entry.
    QTest::newRow("other keys ignored")
        << 200
        << R"({"notes":"faster","version":"2.0.0","downloads":{"windows":"https://w.test/x.exe",)"
           R"("linux":")" +
               linux + R"(","mac":3},"released":[1,2]})"
        << u"1.0.0"_qs << update(u"2.0.0"_qs);
    // The body is a valid, newer manifest, so only the status can be the reason for no update; the
    // next two rows work the same way.
    QTest::newRow("status 404") << 404 << manifest(u"2.0.0"_qs) << u"1.0.0"_qs << Result();
    QTest::newRow("status 500") << 500 << manifest(u"2.0.0"_qs) << u"1.0.0"_qs << Result();
    // 201 is a success status too, which shows that 200 itself is required and not just the 2xx
    // range.
    QTest::newRow("status 201") << 201 << manifest(u"2.0.0"_qs) << u"1.0.0"_qs << Result();
    // The brace that closes the outer object is left out; everything before it is well formed.
    QTest::newRow("malformed JSON")
        << 200 << R"({"version":"2.0.0","downloads":{"linux":")" + linux + R"("})" << u"1.0.0"_qs
        << Result();
    QTest::newRow("array body") << 200 << "[" + manifest(u"2.0.0"_qs) + "]" << u"1.0.0"_qs
                                << Result();
    // The body is a quoted string: valid JSON, but not an object.
    QTest::newRow("text body") << 200 << QByteArray(R"("2.0.0")") << u"1.0.0"_qs << Result();
    QTest::newRow("empty body") << 200 << QByteArray() << u"1.0.0"_qs << Result();
    // The bytes FF and FE do not occur in UTF-8. A lenient decoder could replace them and read the
    // version as 2, 0, 0, which is newer than 1.0.0, so the row fails unless the body is refused.
    QTest::newRow("not UTF-8") << 200
                               << R"({"version":"2.0.0)" + QByteArray("\xff\xfe") +
                                      R"(","downloads":{"linux":")" + linux + R"("}})"
                               << u"1.0.0"_qs << Result();
}

void TestUpdateService::manifestRules() {
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, current);
    QFETCH(Result, expected);

    answerWith(status, body);
    const QFuture<Result> future = service(current).check();
    QVERIFY(finishes(future));
    QCOMPARE(future.result(), expected);
    // One request also for refused answers: the check has not tried again by the time it finishes.
    QCOMPARE(m_server->requests().size(), 1);
}

void TestUpdateService::downloadAddresses_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("offered");

    QTest::newRow("https") << kLinux << true;
    QTest::newRow("https upper-case scheme") << u"HTTPS://downloads.parlorbox.test/x"_qs << true;
    QTest::newRow("http on 127.0.0.1") << u"http://127.0.0.1:8080/parlorbox.tar.gz"_qs << true;
    QTest::newRow("http on ::1") << u"http://[::1]:8080/parlorbox.tar.gz"_qs << true;
    QTest::newRow("http on a web host") << u"http://downloads.parlorbox.test/x"_qs << false;
    QTest::newRow("http on a look-alike host") << u"http://127.0.0.1.evil.test/x"_qs << false;
    QTest::newRow("file") << u"file:///usr/bin/xterm"_qs << false;
    QTest::newRow("javascript") << u"javascript:alert(1)"_qs << false;
    QTest::newRow("ftp") << u"ftp://downloads.parlorbox.test/x"_qs << false;
    QTest::newRow("data") << u"data:text/html,<b>x</b>"_qs << false;
    QTest::newRow("https without host") << u"https:///x"_qs << false;
    QTest::newRow("no scheme") << u"//downloads.parlorbox.test/x"_qs << false;
    QTest::newRow("plain path") << u"/tmp/parlorbox.tar.gz"_qs << false;
    QTest::newRow("unparsable") << u"https://downloads parlorbox.test/x"_qs << false;
    QTest::newRow("empty") << QString() << false;

    // Each control that turns text around, in the file name, where it makes
    // "parlorbox-<RLO>zg.rat.exe" show as "parlorbox-exe.tar.gz"; as it is and percent-encoded.
    const QList<char16_t> controls = {0x202A, 0x202B, 0x202C, 0x202D, 0x202E, 0x2066,
                                      0x2067, 0x2068, 0x2069, 0x200E, 0x200F, 0x061C};
    for (const char16_t control : controls) {
        const QString code = QString::number(control, 16).toUpper();
        const QString raw =
            u"https://downloads.parlorbox.test/parlorbox-"_qs + QChar(control) + u"zg.rat.exe"_qs;
        QTest::addRow("U+%s in the path", qPrintable(code)) << raw << false;
        const QString encoded =
            QString::fromLatin1(QString(QChar(control)).toUtf8().toPercentEncoding());
        QTest::addRow("U+%s percent-encoded", qPrintable(code))
            << u"https://downloads.parlorbox.test/parlorbox-"_qs + encoded + u"zg.rat.exe"_qs
            << false;
    }
    QTest::newRow("U+202E in the query")
        << u"https://downloads.parlorbox.test/x?f=\u202Eexe"_qs << false;
    QTest::newRow("U+202E lower-case percent-encoded")
        << u"https://downloads.parlorbox.test/x%e2%80%aeexe.tar.gz"_qs << false;
    // Other characters outside ASCII are no reason to refuse an address.
    QTest::newRow("Arabic file name")
        << u"https://downloads.parlorbox.test/\u0628\u0627\u0631\u0644\u0648\u0631.tar.gz"_qs
        << true;
    QTest::newRow("zero-width joiner encoded")
        << u"https://downloads.parlorbox.test/x%E2%80%8Dy.tar.gz"_qs << true;
}

void TestUpdateService::downloadAddresses() {
    QFETCH(QString, address);
    QFETCH(bool, offered);

    answerWith(200, manifest(u"2.0.0"_qs, address));
    const QFuture<Result> future = service().check();
    QVERIFY(finishes(future));
    QCOMPARE(future.result(), offered ? Result(UpdateInfo{u"2.0.0"_qs, address, false}) : Result());
    // The rule is tested once through a full check and once directly, so the service and the
    // function cannot drift apart unnoticed.
    QCOMPARE(update_manifest::isSafeDownload(address), offered);
}

void TestUpdateService::manifestIsNeverCached() {
    answerWith(200, manifest(u"1.0.0"_qs));
    UpdateService &checker = service();
    const QFuture<Result> first = checker.check();
    QVERIFY(finishes(first));
    QCOMPARE(first.result(), Result());

    answerWith(200, manifest(u"1.1.0"_qs));
    // Same service and same address as before: an answer kept from the first check would give no
    // update here, and the request count would stay at 1.
    const QFuture<Result> second = checker.check();
    QVERIFY(finishes(second));
    QCOMPARE(second.result(), Result(UpdateInfo{u"1.1.0"_qs, kLinux, false}));
    QCOMPARE(m_server->requests().size(), 2);
}

void TestUpdateService::unreachableServerGivesNone() {
    // The service is made before stop(), because a closed server no longer knows its port and the
    // address would be wrong.
    UpdateService &checker = service();
    m_server->stop();  // nothing listens on that port any more
    const QFuture<Result> future = checker.check();
    QVERIFY(finishes(future));
    QCOMPARE(future.result(), Result());
}

void TestUpdateService::cutOffBodyGivesNone() {
    // A whole manifest, but the connection ends before the announced length.
    const QByteArray body = manifest(u"2.0.0"_qs);
    m_server->setHandler([body](QTcpSocket *socket) {
        // Announces 20 bytes more than it sends. The part that arrives is a complete, newer
        // manifest, so a client that ignored the missing bytes would report an update.
        socket->write(head(200, body.size() + 20) + body);
        socket->disconnectFromHost();
    });
    const QFuture<Result> future = service().check();
    QVERIFY(finishes(future));
    QCOMPARE(future.result(), Result());
}

void TestUpdateService::closeEndsAWaitingCheckWithNone() {
    holdRequests();
    UpdateService &checker = service();
    const QFuture<Result> waiting = checker.check();
    // Waits until the request has reached the server, so that close() meets a check that is really
    // under way.
    QTRY_COMPARE(m_held.size(), 1);
    QVERIFY(!waiting.isFinished());

    checker.close();
    QVERIFY(finishes(waiting));
    QCOMPARE(waiting.result(), Result());

    const QFuture<Result> later = checker.check();
    // After close() a check is already finished when it is returned, without an event loop run in
    // between, and the request count stays at 1.
    QVERIFY(later.isFinished());
    QCOMPARE(later.result(), Result());
    QCOMPARE(m_server->requests().size(), 1);
}

void TestUpdateService::slowServerGivesNoneAtTheLimit() {
    // The head at once, then a byte a second: the connection is never silent, so only the
    // overall limit ends the wait. The whole manifest would be there after 9 seconds.
    const QByteArray body = manifest(u"2.0.0"_qs);
    // Blanks before a JSON object are valid, so the padded answer would still be read as an update
    // if the check waited for all of it.
    const int paddingBytes = 8;
    bool answered = false;
    m_server->setHandler([&answered, body, paddingBytes](QTcpSocket *socket) {
        socket->write(head(200, paddingBytes + body.size()));
        // As a child of the socket, the timer ends with it once the client gives up and
        // disconnects.
        auto *ticker = new QTimer(socket);
        auto ticks = std::make_shared<int>(0);
        QObject::connect(ticker, &QTimer::timeout, socket, [=, &answered] {
            // Ticks 1 to 8 send one blank each; tick 9 sends the manifest, which completes the
            // announced length, and closes.
            if (++*ticks <= paddingBytes) {
                socket->write(" ");
                return;
            }
            socket->write(body);
            socket->disconnectFromHost();
            ticker->stop();
            answered = true;
        });
        ticker->start(1000);
    });

    QElapsedTimer clock;
    clock.start();
    const QFuture<Result> future = service().check();
    // The wait is longer than the 9 seconds of the full answer, so a check without a limit would
    // finish and fail on its result instead of on this wait.
    QVERIFY(finishes(future, 15000));
    const qint64 waited = clock.elapsed();

    QCOMPARE(future.result(), Result());
    QVERIFY2(!answered, "the check waited for the whole answer");
    // Together with the check above, this places the limit between 7 seconds and the end of the
    // answer at about 9; a changed limit has to stay in that range or the ticks must change too.
    QVERIFY2(waited >= 7000, qPrintable(u"gave up after %1 ms"_qs.arg(waited)));
    QCOMPARE(m_server->requests().size(), 1);
}

void TestUpdateService::bodyLimit_data() {
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<Result>("expected");

    const qsizetype limit = UpdateService::bodyLimitBytes;
    const Result update(UpdateInfo{u"2.0.0"_qs, kLinux, false});
    const QByteArray atLimit = paddedManifest(limit);
    const QByteArray pastLimit = paddedManifest(limit + 1);

    QTest::newRow("at the limit") << head(200, atLimit.size()) + atLimit << update;
    QTest::newRow("a byte past the limit") << head(200, pastLimit.size()) + pastLimit << Result();
    QTest::newRow("chunked, at the limit") << chunkedHead() + chunk(atLimit.first(limit / 2)) +
                                                  chunk(atLimit.sliced(limit / 2)) + chunk({})
                                           << update;
    QTest::newRow("chunked, a byte past the limit")
        << chunkedHead() + chunk(pastLimit.first(limit / 2)) + chunk(pastLimit.sliced(limit / 2)) +
               chunk({})
        << Result();
    // A length past the limit is refused as soon as it is announced, before any body.
    QTest::newRow("announced past the limit, never sent")
        << head(200, qsizetype(1) << 40) << Result();
}

void TestUpdateService::bodyLimit() {
    QFETCH(QByteArray, answer);
    QFETCH(Result, expected);

    // The answer as given; the connection stays open, so only the client can end it early.
    m_server->setHandler([this, answer](QTcpSocket *socket) {
        socket->write(answer);
        m_held.append(socket);
    });
    const QFuture<Result> future = service().check();
    QVERIFY(finishes(future, UpdateService::responseLimitMs / 2));
    QCOMPARE(future.result(), expected);
}

void TestUpdateService::endlessBodyIsGivenUpAtTheLimit() {
    // A manifest that never ends: white space after its last member, chunk after chunk, as fast
    // as the connection takes it. The server stops on its own after 5 s or 256 MiB, so that a
    // client that reads it all cannot take the machine's memory.
    constexpr qint64 serverBudgetBytes = qint64(256) << 20;
    constexpr int serverBudgetMs = 5000;
    // Shared with the socket's handlers, which may still run as the socket goes.
    struct Stream {
        QElapsedTimer clock;
        qint64 sent = 0;
        bool clientLeft = false;
    };
    const auto stream = std::make_shared<Stream>();
    m_server->setHandler([this, stream](QTcpSocket *socket) {
        m_held.append(socket);
        const QByteArray padding = chunk(QByteArray(16 * 1024, ' '));
        const auto feed = [stream, socket, padding] {
            while (socket->state() == QAbstractSocket::ConnectedState &&
                   socket->bytesToWrite() < 256 * 1024 && stream->sent < serverBudgetBytes &&
                   stream->clock.elapsed() < serverBudgetMs) {
                socket->write(padding);
                stream->sent += padding.size();
            }
        };
        connect(socket, &QTcpSocket::bytesWritten, socket, feed);
        connect(socket, &QTcpSocket::disconnected, socket, [stream] { stream->clientLeft = true; });
        QByteArray start = manifest(u"2.0.0"_qs);
        start.chop(1);  // the closing brace never comes
        socket->write(chunkedHead() + chunk(start + ','));
        feed();
    });

    stream->clock.start();
    UpdateCheck check(service());
    QTRY_COMPARE_WITH_TIMEOUT(check.state(), State::UpToDate, serverBudgetMs);
    const qint64 waited = stream->clock.elapsed();
    QCOMPARE(check.value(), Result());
    // Given up at the limit, long before the deadline would have ended it.
    QVERIFY2(waited < UpdateService::responseLimitMs / 2,
             qPrintable(u"gave up after %1 ms"_qs.arg(waited)));
    QTRY_VERIFY_WITH_TIMEOUT(stream->clientLeft, 2000);
    // What the server got out is the limit and what the sockets' buffers between the two
    // hold, nowhere near what it could have sent in that time.
    QVERIFY2(stream->sent < qint64(32) << 20,
             qPrintable(u"the server sent %1 bytes"_qs.arg(stream->sent)));
}

void TestUpdateService::checkShowsTheUpdate() {
    answerWith(200, R"({"mandatory":true,"version":"2.0.0","downloads":{"linux":")" +
                        kLinux.toUtf8() + R"("}})");
    UpdateCheck check(service());
    // The server cannot have answered yet, since the event loop has not run since the check was
    // made; Checking is therefore certain here, and the spy below is in place before the answer.
    QCOMPARE(check.state(), State::Checking);
    QCOMPARE(check.version(), QString());
    QSignalSpy changed(&check, &UpdateCheck::changed);

    QTRY_COMPARE(check.state(), State::Available);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(check.value(), Result(UpdateInfo{u"2.0.0"_qs, kLinux, true}));
    QCOMPARE(check.version(), u"2.0.0"_qs);
    QCOMPARE(check.downloadUrl(), QUrl(kLinux));
    QVERIFY(check.mandatory());
    // Reads through the meta-object, as QML does, so a property that is missing or has the wrong
    // name fails here although the getters work.
    QCOMPARE(check.property("version").toString(), u"2.0.0"_qs);
    QCOMPARE(check.property("state").value<State>(), State::Available);
}

// A failed check has no state of its own: it ends as UpToDate with empty values. The 500 answer
// carries a newer manifest, so a body read in spite of the status would show up as Available.
void TestUpdateService::failedCheckIsUpToDate() {
    answerWith(500, manifest(u"2.0.0"_qs));
    UpdateCheck check(service());
    QTRY_COMPARE(check.state(), State::UpToDate);
    QCOMPARE(check.value(), Result());
    QCOMPARE(check.version(), QString());
    QCOMPARE(check.downloadUrl(), QUrl());
    QVERIFY(!check.mandatory());
}

void TestUpdateService::invalidateChecksAgain() {
    answerWith(200, manifest(u"1.0.0"_qs));
    UpdateCheck check(service());
    QTRY_COMPARE(check.state(), State::UpToDate);

    answerWith(200, manifest(u"1.0.1"_qs));
    // Created after the first check has ended, so it counts only what invalidate() causes: one
    // signal at once, for the return to Checking.
    QSignalSpy changed(&check, &UpdateCheck::changed);
    check.invalidate();
    QCOMPARE(check.state(), State::Checking);
    QCOMPARE(changed.size(), 1);

    QTRY_COMPARE(check.state(), State::Available);
    QCOMPARE(check.version(), u"1.0.1"_qs);
    QVERIFY(!check.mandatory());
    QCOMPARE(m_server->requests().size(), 2);
}

void TestUpdateService::invalidateDropsTheRunningCheck() {
    holdRequests();
    UpdateCheck check(service());
    QTRY_COMPARE(m_held.size(), 1);
    check.invalidate();
    // The second request arrives while the first is still unanswered, so the new check does not
    // wait for the dropped one.
    QTRY_COMPARE(m_held.size(), 2);

    // Connected after the first invalidate(), so the list starts with the outcome of the second
    // check.
    QStringList seen;
    connect(&check, &UpdateCheck::changed, this, [&] { seen.append(check.version()); });

    // The answers go out in reverse order: the current check's first, then the dropped one's with
    // a higher version, which would be noticed if it replaced 2.0.0.
    respond(m_held[1], 200, manifest(u"2.0.0"_qs));
    QTRY_COMPARE(check.state(), State::Available);
    respond(m_held[0], 200, manifest(u"3.0.0"_qs));  // the dropped check's answer, late

    // A later check shows its own answer; by then the late answer has long been read.
    holdRequests();
    check.invalidate();
    QTRY_COMPARE(m_held.size(), 3);
    respond(m_held[2], 200, manifest(u"2.5.0"_qs));
    QTRY_COMPARE(check.state(), State::Available);
    QCOMPARE(check.version(), u"2.5.0"_qs);
    // 2.0.0 from the second check, empty text when invalidate() returns to Checking, then 2.5.0. A
    // 3.0.0 anywhere in the list would mean that the dropped answer got through.
    QCOMPARE(seen, (QStringList{u"2.0.0"_qs, QString(), u"2.5.0"_qs}));
}

void TestUpdateService::invalidateWhileSignalling() {
    // The manual check invalidates from code that may itself be reacting to the value.
    answerWith(200, manifest(u"1.0.0"_qs));
    UpdateCheck check(service());
    bool again = false;
    connect(&check, &UpdateCheck::changed, this, [&] {
        if (again || check.state() != State::UpToDate) return;
        // Set before invalidate(), which signals changed at once and so enters this lambda again
        // while it is still running. The handler is swapped first too, so that the new check gets
        // 1.2.0.
        again = true;
        answerWith(200, manifest(u"1.2.0"_qs));
        check.invalidate();
    });
    QTRY_COMPARE(check.state(), State::Available);
    // Shows that the update came by way of the lambda: the first answer, 1.0.0, could not have led
    // to Available.
    QVERIFY(again);
    QCOMPARE(check.version(), u"1.2.0"_qs);
}

void TestUpdateService::dismissalLastsUntilReset() {
    UpdateDismissed dismissed;
    QSignalSpy changed(&dismissed, &UpdateDismissed::valueChanged);
    QCOMPARE(dismissed.value(), false);

    dismissed.dismiss();
    QCOMPARE(dismissed.value(), true);
    // Already dismissed, so nothing changes and nothing is signalled: the count stays at 1 until
    // reset() makes it 2.
    dismissed.dismiss();
    QCOMPARE(changed.size(), 1);

    dismissed.reset();
    QCOMPARE(dismissed.value(), false);
    QCOMPARE(changed.size(), 2);
    QCOMPARE(UpdateDismissed().value(), false);
}

// The expected version is written out twice, for AppVersion and for a service built without
// arguments, so both lines change with the application's version. The manifest address is tested
// by its parts, which leaves the host free to change; no check is started.
void TestUpdateService::buildDefaults() {
    QCOMPARE(AppVersion().value(), u"1.0.0"_qs);
    const UpdateService defaults;
    QCOMPARE(defaults.currentVersion(), u"1.0.0"_qs);
    QCOMPARE(defaults.manifestUrl().scheme(), u"https"_qs);
    QVERIFY(defaults.manifestUrl().path().endsWith(u"/latest.json"_qs));
    QVERIFY(!defaults.manifestUrl().host().isEmpty());
}

// Creates a QCoreApplication, which the event loop and sockets need, but no window system
// connection, so the test runs without a display. The moc include that follows is needed because
// the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestUpdateService)
#include "tst_update_service.moc"
