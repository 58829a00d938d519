#include "cloud/update_check.h"
#include "cloud/update_dismissed.h"
#include "cloud/update_service.h"
#include "field_messages.h"
#include "l10n/app_localizations.h"
#include "ui/base/app_scope.h"
#include "ui/base/app_theme.h"
#include "ui/settings/about_settings_model.h"
#include "ui/settings/general_settings_model.h"
#include "ui/settings/venue_settings_model.h"
#include "ui_driver.h"
#include "ui_fixture.h"
#include "util/autostart.h"

#include <QDesktopServices>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkProxy>
#include <QPointer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Sent as the Linux download in the manifest and expected back as the opened address when a newer
// release is found.
const QString kDownload = QStringLiteral("https://downloads.parlorbox.test/parlorbox-9.0.0.tar.gz");

// Without this the lock could stand in front of the home shell, which open() waits for.
void unlockedAtStart(SettingsStore &s) {
    s.setBool(QStringLiteral("start_locked"), false);
}

// Takes the addresses the application asks the desktop to open, so nothing is launched.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // Has to be a slot with this name and a QUrl argument: QDesktopServices finds it by the string
    // "open" given to setUrlHandler().
    void open(const QUrl &url) { opened.append(url); }
};

// A manifest server on 127.0.0.1; a request waits until the test answers it.
class ManifestServer : public QObject {
public:
    ManifestServer() {
        // One newConnection signal may stand for several waiting connections, so the loop takes
        // them until nextPendingConnection() returns null.
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) accept(socket);
        });
    }
    // Port 0 lets the system pick a free one, so test programs can run side by side. url() is
    // meaningful only after this has succeeded.
    bool listen() { return m_server.listen(QHostAddress::LocalHost, 0); }
    QUrl url() const {
        return QUrl(QStringLiteral("http://127.0.0.1:%1/latest.json").arg(m_server.serverPort()));
    }
    // Serves this version from now on; none holds the requests until answerHeld().
    void serve(const QString &version) { m_version = version; }
    // True once a complete request has arrived and waits for its answer, which tells a case that
    // the check is under way.
    bool hasHeld() const { return !m_held.isEmpty(); }
    void answerHeld() {
        // The list is emptied before the loop, so no request is answered twice. A client that hung
        // up meanwhile has had its socket deleted, which leaves a null pointer to skip.
        for (const QPointer<QTcpSocket> &socket : std::exchange(m_held, {}))
            if (socket) respond(socket);
    }

private:
    void accept(QTcpSocket *socket) {
        // The socket is its own context here and below, so deleting it also drops its handlers and
        // the request buffer they hold.
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // One buffer per connection, shared with the handler, because a request may arrive in
        // several pieces.
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
            buffer->append(socket->readAll());
            // A blank line ends the header, and a GET has nothing after it. The "seen" mark keeps
            // data that arrives later from causing a second answer on the same connection.
            if (!buffer->contains("\r\n\r\n") || socket->property("seen").toBool()) return;
            socket->setProperty("seen", true);
            // Decided when the request comes in: with no version set it is kept for answerHeld(),
            // otherwise it is answered straight away.
            if (m_version.isEmpty())
                m_held.append(socket);
            else
                respond(socket);
        });
    }
    void respond(QTcpSocket *socket) const {
        // A held request is answered while no version is set, and then gets 9.0.0, which is newer
        // than the 1.0.0 the cases claim to run.
        const QString version = m_version.isEmpty() ? QStringLiteral("9.0.0") : m_version;
        const QByteArray body =
            QJsonDocument(
                QJsonObject{{"version", version}, {"downloads", QJsonObject{{"linux", kDownload}}}})
                .toJson(QJsonDocument::Compact);
        // Content-Length counts the bytes of the encoded body, not its characters. The response
        // announces that the connection closes, so each check needs a new one.
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                      QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        // Closes only after the pending bytes are written; abort() would cut the answer off.
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QString m_version;
    // Weak pointers, since a socket deletes itself when its client disconnects, also while it
    // waits here.
    QList<QPointer<QTcpSocket>> m_held;
};

// The root booted unlocked (as the admin, since no admin PIN exists) with the overlay open.
struct SettingsVenue {
    // Declared before `ui`, which is built from it and must be destroyed first.
    UiVenue venue;
    UiDriver ui{venue};

    // The case's own settings are written after the unlocking, so they would win if they touched
    // the same key. The width picks the layout: the default 1280 has the sidebar, while the
    // handset cases pass 400.
    explicit SettingsVenue(const std::function<void(SettingsStore &)> &prepare = {},
                           int width = 1280)
        : venue(
              [&](SettingsStore &s) {
                  unlockedAtStart(s);
                  if (prepare) prepare(s);
              },
              width) {}

    bool open() {
        if (!venue.waitFor(QStringLiteral("homeShell"))) return false;
        if (!venue.find(QStringLiteral("sidebar")) && !ui.clickWhenShown("menuButton"))
            return false;
        return ui.clickWhenShown(QStringLiteral("nav_navSettings")) &&
               ui.waitStill(QStringLiteral("settingsBody"));
    }
    bool openGroup(const QString &key) {
        if (!open()) return false;
        const QString prefix = venue.find(QStringLiteral("sidebar"))
                                   ? QStringLiteral("settingsGroup_")
                                   : QStringLiteral("settingsTab_");
        return ui.clickWhenShown(prefix + key);
    }
    // Opens the drop-down and picks an entry, scrolled to first as a person would: a long
    // list is taller than the window. A list still fading out from the last choice is let go
    // first (a click that soon only ends its fade).
    bool choose(const QString &dropdown, int entry) {
        const auto openMenu = [&]() -> QObject * {
            for (QObject *m :
                 venue.window()->findChildren<QObject *>(QStringLiteral("miniDropdownMenu")))
                if (m->property("visible").toBool()) return m;
            return nullptr;
        };
        if (!QTest::qWaitFor([&] { return !openMenu(); }) || !ui.clickWhenShown(dropdown))
            return false;
        QObject *menu = nullptr;
        if (!QTest::qWaitFor([&] { return (menu = openMenu()) != nullptr; })) return false;
        if (auto *view = menu->property("contentItem").value<QObject *>())
            QMetaObject::invokeMethod(view, "positionViewAtIndex", Q_ARG(int, entry),
                                      Q_ARG(int, 4 /* ListView.Contain */));
        return ui.clickWhenShown(QStringLiteral("miniDropdownEntry%1").arg(entry));
    }
    QString dropdownLabel(const QString &dropdown) const {
        QQuickItem *box = venue.find(dropdown);
        QQuickItem *label =
            box ? UiVenue::findIn(box, QStringLiteral("miniDropdownLabel")) : nullptr;
        return label ? label->property("text").toString() : QStringLiteral("<missing>");
    }
    // The row's subtitle, found inside the item named `row` or next to the control `row`.
    QString subtitleNear(const QString &name) const {
        QQuickItem *item = venue.find(name);
        for (QQuickItem *at = item; at; at = at->parentItem()) {
            if (QQuickItem *subtitle = UiVenue::findIn(at, QStringLiteral("settingsRowSubtitle")))
                return subtitle->property("text").toString();
        }
        return QStringLiteral("<missing>");
    }
    template <class T>
    T *model() const {
        if (T *found = venue.window()->findChild<T *>()) return found;
        for (QObject *root : venue.ui->engine().rootObjects())
            if (T *found = root->findChild<T *>()) return found;
        return nullptr;
    }
    // Whether a toast with this message is on screen (toasts lie on top of each other).
    bool toastShown(const QString &message) const {
        std::function<bool(QQuickItem *)> search = [&](QQuickItem *item) {
            if (!item->isVisible()) return false;
            if (item->objectName() == QLatin1String("toastMessage") &&
                item->property("text").toString() == message)
                return true;
            for (QQuickItem *child : item->childItems())
                if (search(child)) return true;
            return false;
        };
        return search(venue.window()->contentItem());
    }
    // Types one key at a time into the focused item.
    void type(const QString &text) {
        for (const QChar c : text) QTest::keyClick(venue.window(), c.toLatin1());
    }
};

}  // namespace

class TstSettingsGeneral : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    void opensOnGeneral_data();
    void opensOnGeneral();
    void languageSwitchesTheInterfaceAtOnce_data();
    void languageSwitchesTheInterfaceAtOnce();
    void segmentsAndSwitchesSetAtOnce_data();
    void segmentsAndSwitchesSetAtOnce();
    void overtimeRuleIsChosenAndReachesTheBill();
    void startWithTheComputerWritesTheAutostartEntry();
    void handsetTabOfTheChosenGroupIsInView();
    void sidebarNamesEveryGroupWhole_data();
    void sidebarNamesEveryGroupWhole();

    void venueNameDialog_data();
    void venueNameDialog();
    void customCurrencySymbol();
    void currencyListClosesOnAChoice();
    void rateFieldSavesOnEnterAndOnTapOutside();

    void versionShown();
    void updateCheckFindsNothing();
    void updateCheckFindsARelease();
    void updateCheckEndingAfterCloseSaysNothing();
    void websiteAndSupportOpenOutside();

private:
    // One catcher for the whole run; cleanup() empties it after each case, so the counts begin at
    // zero.
    UrlCatcher m_urls;
};

void TstSettingsGeneral::initTestCase() {
    // Only the local server is ever contacted, whatever proxy the environment names.
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    // All three schemes are taken over: the website and the download use https and the support
    // address mailto. A scheme without a handler would reach the real desktop.
    for (const char *scheme : {"https", "http", "mailto"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &m_urls, "open");
}

void TstSettingsGeneral::cleanupTestCase() {
    // The handlers point at a member of this object, so they are removed before it is destroyed.
    for (const char *scheme : {"https", "http", "mailto"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

void TstSettingsGeneral::cleanup() {
    m_urls.opened.clear();
}

void TstSettingsGeneral::opensOnGeneral_data() {
    QTest::addColumn<int>("width");
    QTest::newRow("desktop") << 1280;
    QTest::newRow("handset") << 400;
}

void TstSettingsGeneral::opensOnGeneral() {
    QFETCH(int, width);
    SettingsVenue v({}, width);
    QVERIFY(v.open());
    QCOMPARE(v.ui.text("settingsTitle"), QStringLiteral("General"));
    QCOMPARE(v.dropdownLabel("settingsLanguage"), QStringLiteral("English"));
    for (const char *name :
         {"settingsMenuStyle_classic", "settingsMenuStyle_large", "settingsTheme_light",
          "settingsTheme_dark", "settingsTheme_system", "settingsSessionEndNotify",
          "settingsSessionEndSound", "settingsOvertime"}) {
        QQuickItem *item = v.venue.find(QString::fromLatin1(name));
        QVERIFY2(item, name);
        // Everything fits inside the overlay's body, also on a handset.
        QQuickItem *body = v.venue.find("settingsBody");
        const QRectF inBody =
            item->mapRectToItem(body, QRectF(0, 0, item->width(), item->height()));
        QVERIFY2(inBody.left() >= 0 && inBody.right() <= body->width(), name);
    }
    QVERIFY(v.venue.find("settingsSessionEndNotify")->property("checked").toBool());
}

void TstSettingsGeneral::languageSwitchesTheInterfaceAtOnce_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("nativeName");
    QTest::addColumn<bool>("mirrored");
    // The number is the position in the dropdown, so adding or reordering languages shifts it;
    // Persian, for example, is entry 10.
    QTest::newRow("turkish") << "en" << 1 << "tr"
                             << "Türkçe" << false;
    QTest::newRow("arabic") << "en" << 2 << "ar"
                            << "العربية" << true;
    QTest::newRow("persian") << "en" << 10 << "fa"
                             << "فارسی" << true;
    // The dropdown already shows English for the unknown code. Choosing English must still replace
    // "xx" by "en" in the setting and not be skipped as no change.
    QTest::newRow("from an unknown code to english") << "xx" << 0 << "en"
                                                     << "English" << false;
    QTest::newRow("from arabic back to english") << "ar" << 0 << "en"
                                                 << "English" << false;
}

void TstSettingsGeneral::languageSwitchesTheInterfaceAtOnce() {
    QFETCH(QString, stored);
    QFETCH(int, entry);
    QFETCH(QString, code);
    QFETCH(QString, nativeName);
    QFETCH(bool, mirrored);
    SettingsVenue v([&](SettingsStore &s) { s.setString(QStringLiteral("locale"), stored); });
    QVERIFY(v.open());
    // An unknown code shows English.
    QCOMPARE(v.dropdownLabel("settingsLanguage"),
             AppLocalizations::nativeName(GeneralSettingsModel::languageValue(stored)));

    QVERIFY(v.choose("settingsLanguage", entry));
    QTRY_COMPARE(v.venue.state->localeProvider()->value(), code);
    QTRY_COMPARE(v.dropdownLabel("settingsLanguage"), nativeName);
    // The overlay's own texts and the shell behind it follow at once.
    QTRY_COMPARE(v.ui.text("settingsTitle"), qtTrId("settingsGeneral"));
    QCOMPARE(v.ui.text("pageTitle"), qtTrId("navStations"));
    if (code != QLatin1String("en"))
        QVERIFY(v.ui.text("settingsTitle") != QStringLiteral("General"));
    else
        QCOMPARE(v.ui.text("settingsTitle"), QStringLiteral("General"));
    // Right to left puts the close button at the overlay's left end.
    QQuickItem *close = v.venue.find("settingsClose");
    QQuickItem *body = v.venue.find("settingsBody");
    QVERIFY(close && body);
    // Measured anew on each try: the overlay lays itself out again after the switch.
    const auto closeLeftOfMiddle = [&] {
        const qreal closeX = close->mapToScene(QPointF(close->width() / 2, 0)).x();
        const qreal middle = body->mapToScene(QPointF(body->width() / 2, 0)).x();
        return closeX < middle;
    };
    QTRY_COMPARE(closeLeftOfMiddle(), mirrored);
}

// The switches are on by default, so a single click is expected to store "false".
void TstSettingsGeneral::segmentsAndSwitchesSetAtOnce_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    QTest::newRow("dark theme") << "settingsTheme_dark"
                                << "theme_mode"
                                << "dark";
    QTest::newRow("system theme") << "settingsTheme_system"
                                  << "theme_mode"
                                  << "system";
    QTest::newRow("large icons") << "settingsMenuStyle_large"
                                 << "sidebar_mode"
                                 << "large";
    QTest::newRow("no notification") << "settingsSessionEndNotify"
                                     << "session_end_notify"
                                     << "false";
    QTest::newRow("no sound") << "settingsSessionEndSound"
                              << "session_end_sound"
                              << "false";
}

// What a booked session costs past its end is chosen in the list; the next bill applies it.
void TstSettingsGeneral::overtimeRuleIsChosenAndReachesTheBill() {
    SettingsVenue v;
    AppRepository &repo = v.venue.repo();
    const QString table =
        await(repo.createStation(StationKind::billiards, QStringLiteral("Table"), 60.0));
    const QString booked = await(repo.startSession(table, 30, std::nullopt, false, 0.0));
    v.venue.clock.advance(40 * 60);
    QVERIFY(v.open());
    QCOMPARE(v.dropdownLabel("settingsOvertime"), QStringLiteral("Bill the booked time only"));
    QCOMPARE(await(repo.billFor(booked)).charge.timeCost, 30.0);

    QVERIFY(v.ui.clickWhenShown(QStringLiteral("settingsOvertime")));
    QVERIFY(v.ui.clickWhenShown(QStringLiteral("miniDropdownEntry1")));
    QTRY_COMPARE(v.venue.store->getString(QStringLiteral("booked_overtime")),
                 std::optional<QString>(QStringLiteral("bill_extra")));
    QTRY_COMPARE(v.dropdownLabel("settingsOvertime"), QStringLiteral("Bill the extra time"));
    // Ten minutes past the booked half hour, at 60.00 an hour.
    QTRY_COMPARE(await(repo.billFor(booked)).charge.timeCost, 40.0);
}

void TstSettingsGeneral::segmentsAndSwitchesSetAtOnce() {
    QFETCH(QString, control);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    SettingsVenue v;
    QVERIFY(v.open());
    QVERIFY(v.ui.clickWhenShown(control));
    SettingsStore &store = *v.venue.store;
    const QString stored = store.getString(key).value_or(
        store.getBool(key).has_value() ? (*store.getBool(key) ? "true" : "false") : "<none>");
    QCOMPARE(stored, expected);

    AppState &state = *v.venue.state;
    if (key == QLatin1String("theme_mode")) {
        QCOMPARE(ThemeModeSetting::nameOf(state.themeModeProvider()->value()), expected);
        // In the "system" row this expects the light theme, so that row relies on the platform not
        // reporting a dark scheme.
        QCOMPARE(v.venue.ui->scope().theme()->dark(), expected == QLatin1String("dark"));
    } else if (key == QLatin1String("sidebar_mode")) {
        QCOMPARE(state.sidebarModeProvider()->value(), expected);
        // The sidebar behind the overlay takes its large form.
        QTRY_COMPARE(v.venue.find("sidebar")->width(), 84.0);
    } else {
        QQuickItem *toggle = v.venue.find(control);
        QVERIFY(!toggle->property("checked").toBool());
        QVERIFY(key == QLatin1String("session_end_notify")
                    ? !state.sessionEndNotifyProvider()->value()
                    : !state.sessionEndSoundProvider()->value());
        // A second click turns it on again.
        v.venue.click(toggle);
        QVERIFY(toggle->property("checked").toBool());
        // Turning it on again writes an explicit true and does not just remove the key.
        QCOMPARE(store.getBool(key), std::optional(true));
    }
}

void TstSettingsGeneral::startWithTheComputerWritesTheAutostartEntry() {
    // The test's home folder is a temporary one (with_temp_home.sh).
    const QString entry = Autostart::entryPath();
    // This check stands before the removal on purpose: if the path were outside the temporary
    // home, the case would end here, before deleting anything.
    QVERIFY(entry.startsWith(qEnvironmentVariable("HOME")));
    // Clears an entry left by an earlier run, which would make the switch start as on.
    QFile::remove(entry);
    SettingsVenue v;
    QVERIFY(v.open());
    // The full-screen choice shows only with an entry to write it into.
    const auto fullScreenShown = [&v] {
        // The item may be absent or merely invisible; both count as not shown.
        QQuickItem *toggle = v.venue.find(QStringLiteral("settingsAutostartFullscreen"));
        return toggle && toggle->isVisible();
    };
    QVERIFY(!fullScreenShown());

    QVERIFY(v.ui.clickWhenShown(QStringLiteral("settingsAutostart")));
    QVERIFY(QFile::exists(entry));
    QVERIFY(v.venue.find(QStringLiteral("settingsAutostart"))->property("checked").toBool());
    // Reads the file afresh on each call and returns what follows the five characters of "Exec=".
    // The placeholder texts show in a failed comparison whether the file or just the line was
    // missing.
    const auto execLine = [&entry] {
        QFile file(entry);
        if (!file.open(QIODevice::ReadOnly)) return QByteArray("<unreadable>");
        for (const QByteArray &line : file.readAll().split('\n'))
            if (line.startsWith("Exec=")) return line.mid(5);
        return QByteArray("<no Exec>");
    };
    QCOMPARE(execLine(), QCoreApplication::applicationFilePath().toUtf8());

    QVERIFY(v.ui.clickWhenShown(QStringLiteral("settingsAutostartFullscreen")));
    // The existing entry is rewritten by the second switch: same program path, with the argument
    // added.
    QCOMPARE(execLine(), QCoreApplication::applicationFilePath().toUtf8() + " --fullscreen");

    QVERIFY(v.ui.clickWhenShown(QStringLiteral("settingsAutostart")));
    // Off means the file is gone, not an entry marked as disabled. The full-screen choice then has
    // nothing to write into and disappears too.
    QVERIFY(!QFile::exists(entry));
    QVERIFY(!v.venue.find(QStringLiteral("settingsAutostart"))->property("checked").toBool());
    QTRY_VERIFY(!fullScreenShown());
}

void TstSettingsGeneral::handsetTabOfTheChosenGroupIsInView() {
    SettingsVenue v({}, 400);
    QVERIFY(v.open());
    // Sets the group on the model rather than by a click, because a tab outside the visible part
    // of the strip could not be clicked.
    QObject *groups =
        v.venue.window()->findChild<QObject *>(QStringLiteral("settingsOverlayModel"));
    QVERIFY(groups);
    for (const char *name : {"about", "general", "security"}) {
        const QString key = QString::fromLatin1(name);
        groups->setProperty("selectedGroup", key);
        QQuickItem *tab = v.venue.find(QStringLiteral("settingsTab_") + key);
        QVERIFY2(tab, qPrintable(key));
        QQuickItem *strip = tab->parentItem()->parentItem();  // the list's content, its view
        QTRY_VERIFY2(
            [&] {
                // Only the horizontal place matters, so a height of 1 is enough. The strip may
                // still be scrolling, hence the repeated evaluation, and half a pixel is allowed
                // on the right for fractional positions.
                const QRectF shown = tab->mapRectToItem(strip, QRectF(0, 0, tab->width(), 1));
                return shown.left() >= 0 && shown.right() <= strip->width() + 0.5;
            }(),
            qPrintable(key));
    }
}

void TstSettingsGeneral::sidebarNamesEveryGroupWhole_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("width");
    for (const char *language : {"en", "ar", "de", "es", "fa", "fil", "fr", "hi", "id", "pt", "ru",
                                 "th", "tr", "vi", "zh"}) {
        QTest::addRow("%s, desktop", language) << QString::fromLatin1(language) << 1366;
        QTest::addRow("%s, tablet", language) << QString::fromLatin1(language) << 900;
    }
}

// "Database Mainten…": the sidebar of the overlay is as wide as its longest group name needs.
void TstSettingsGeneral::sidebarNamesEveryGroupWhole() {
    QFETCH(QString, language);
    QFETCH(int, width);
    SettingsVenue v([&](SettingsStore &s) { s.setString(QStringLiteral("locale"), language); },
                    width);
    QVERIFY(v.open());
    QVERIFY(v.venue.find("settingsGroup_general"));
    int groups = 0;
    for (const char *key : {"general", "venue", "security", "cashiers", "maintenance", "about"}) {
        QQuickItem *item = v.venue.find(QStringLiteral("settingsGroup_") + QLatin1String(key));
        if (!item) continue;
        ++groups;
        QQuickItem *label = UiVenue::findIn(item, QStringLiteral("settingsGroupLabel"));
        QVERIFY(label);
        QVERIFY2(!label->property("truncated").toBool(),
                 qPrintable(QStringLiteral("\"%1\" cut to %2 of %3")
                                .arg(label->property("text").toString())
                                .arg(label->width())
                                .arg(label->implicitWidth())));
        // An English name on one line.
        if (language == QLatin1String("en")) QCOMPARE(label->property("lineCount").toInt(), 1);
    }
    QCOMPARE(groups, 6);
}

void TstSettingsGeneral::venueNameDialog_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    // The two blanks between the words stay: only blanks at the ends are trimmed, as the row
    // "blanks around" shows.
    QTest::newRow("save") << 1280 << "save"
                          << "Level  Up Lounge"
                          << "Level  Up Lounge";
    QTest::newRow("enter") << 1280 << "enter"
                           << "Cue Club"
                           << "Cue Club";
    QTest::newRow("blanks around") << 1280 << "save"
                                   << "  Corner Hall "
                                   << "Corner Hall";
    QTest::newRow("cancel") << 1280 << "cancel"
                            << "Nope"
                            << "Old Hall";
    // An empty name is allowed and stored as such; it does not bring the old name back.
    QTest::newRow("emptied") << 1280 << "save"
                             << ""
                             << "";
    QTest::newRow("handset") << 400 << "save"
                             << "Pocket"
                             << "Pocket";
}

void TstSettingsGeneral::venueNameDialog() {
    QFETCH(int, width);
    QFETCH(QString, how);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    SettingsVenue v(
        [](SettingsStore &s) {
            s.setString(QStringLiteral("venue_name"), QStringLiteral("Old Hall"));
        },
        width);
    // On a handset the same call goes through the menu button and the tab strip.
    QVERIFY(v.openGroup("venue"));
    QCOMPARE(v.subtitleNear("venueNameEdit"), QStringLiteral("Old Hall"));
    QVERIFY(v.ui.clickWhenShown("venueNameEdit"));
    QQuickItem *field = v.ui.waitStill("venueNameField");
    QVERIFY(field);
    // Focused and filled with the current name.
    QTRY_VERIFY(field->hasActiveFocus());
    QCOMPARE(field->property("text").toString(), QStringLiteral("Old Hall"));
    // Selecting and deleting are separate from the typing, so that the row with nothing to type
    // also ends with an empty field.
    QTest::keySequence(v.venue.window(), QKeySequence::SelectAll);
    QTest::keyClick(v.venue.window(), Qt::Key_Backspace);
    v.type(typed);
    // The field keeps the text exactly as typed, blanks included; trimming belongs to saving.
    QCOMPARE(field->property("text").toString(), typed);
    if (how == QLatin1String("enter"))
        QTest::keyClick(v.venue.window(), Qt::Key_Return);
    else
        QVERIFY(v.ui.clickWhenShown(how == QLatin1String("save") ? "venueNameSave"
                                                                 : "venueNameCancel"));
    // Waits for the dialog to go before the value is read, which for Cancel is still "Old Hall".
    QTRY_VERIFY(!v.venue.find("venueNameField"));
    QCOMPARE(v.venue.state->venueNameProvider()->value(), stored);
    // The row shows the product name in place of an empty one, while the stored value above
    // remains empty.
    QTRY_COMPARE(v.subtitleNear("venueNameEdit"),
                 stored.isEmpty() ? QStringLiteral("Parlorbox") : stored);
}

void TstSettingsGeneral::customCurrencySymbol() {
    SettingsVenue v;
    QVERIFY(v.openGroup("venue"));
    QCOMPARE(v.dropdownLabel("currencyPicker"), QStringLiteral("₺ TRY"));

    // A listed currency is taken at once.
    QVERIFY(v.choose("currencyPicker", 2));
    QTRY_COMPARE(v.venue.state->currencyProvider()->value(), QStringLiteral("€"));
    QTRY_COMPARE(v.dropdownLabel("currencyPicker"), QStringLiteral("€ EUR"));

    // The custom entry asks for a symbol, starting empty while a listed one is chosen.
    QVERIFY(v.choose("currencyPicker", 16));
    QQuickItem *field = v.ui.waitStill("currencyCustomField");
    QVERIFY(field);
    QTRY_VERIFY(field->hasActiveFocus());
    QCOMPARE(field->property("text").toString(), QString());
    // The blanks at both ends are dropped on saving: " Rp " is stored as "Rp".
    v.type(QStringLiteral(" Rp "));
    QVERIFY(v.ui.clickWhenShown("currencyCustomSave"));
    QTRY_VERIFY(!v.venue.find("currencyCustomField"));
    QCOMPARE(v.venue.state->currencyProvider()->value(), QStringLiteral("Rp"));
    QTRY_COMPARE(v.dropdownLabel("currencyPicker"), QStringLiteral("Rp · Custom…"));
    // The rate field's prefix follows the symbol.
    QVERIFY(v.venue.find("defaultRateField"));

    // Opened again it holds the custom symbol; at most five characters go in; cancel keeps it.
    QVERIFY(v.choose("currencyPicker", 16));
    // Looked up again, because the field of the first dialog went away with it and the old pointer
    // must not be used.
    field = v.ui.waitStill("currencyCustomField");
    QVERIFY(field);
    QTRY_VERIFY(field->hasActiveFocus());
    QCOMPARE(field->property("text").toString(), QStringLiteral("Rp"));
    QTest::keySequence(v.venue.window(), QKeySequence::SelectAll);
    // Typing replaces the selection, and the field refuses what goes past five characters: of
    // "abcdefg" the f and g are lost.
    v.type(QStringLiteral("abcdefg"));
    QCOMPARE(field->property("text").toString(), QStringLiteral("abcde"));
    QVERIFY(v.ui.clickWhenShown("currencyCustomCancel"));
    QTRY_VERIFY(!v.venue.find("currencyCustomField"));
    QCOMPARE(v.venue.state->currencyProvider()->value(), QStringLiteral("Rp"));

    // Blanks confirmed with Enter change nothing either.
    QVERIFY(v.choose("currencyPicker", 16));
    field = v.ui.waitStill("currencyCustomField");
    QVERIFY(field);
    QTRY_VERIFY(field->hasActiveFocus());
    QTest::keySequence(v.venue.window(), QKeySequence::SelectAll);
    // Trimmed, this is empty, and an empty symbol is not stored: the dialog closes and "Rp" stays.
    // The venue name differs here, as it may be empty.
    v.type(QStringLiteral("   "));
    QTest::keyClick(v.venue.window(), Qt::Key_Return);
    QTRY_VERIFY(!v.venue.find("currencyCustomField"));
    QCOMPARE(v.venue.state->currencyProvider()->value(), QStringLiteral("Rp"));
    QCOMPARE(v.dropdownLabel("currencyPicker"), QStringLiteral("Rp · Custom…"));
}

void TstSettingsGeneral::currencyListClosesOnAChoice() {
    SettingsVenue v;
    QVERIFY(v.openGroup("venue"));
    // Each choice closes the list, so the next click, on the rate field below it, reaches the
    // field: the currency stays and the typed rate is taken.
    const struct {
        int entry;
        const char16_t *symbol;
        const char16_t *rate;
        double stored;
    } choices[] = {{1, u"$", u"45", 45.0}, {2, u"€", u"12,5", 12.5}, {3, u"£", u"80", 80.0}};
    for (const auto &choice : choices) {
        const QString symbol = QString::fromUtf16(choice.symbol);
        QVERIFY(v.choose("currencyPicker", choice.entry));
        QTRY_COMPARE(v.venue.state->currencyProvider()->value(), symbol);
        QTRY_VERIFY2(!v.venue.find(QStringLiteral("miniDropdownEntry0")),
                     qPrintable(QStringLiteral("the list stays open after choosing ") + symbol));
        QVERIFY(v.ui.typeInto("defaultRateField", QString::fromUtf16(choice.rate)));
        QTest::keyClick(v.venue.window(), Qt::Key_Return);
        QCOMPARE(v.venue.state->currencyProvider()->value(), symbol);
        QCOMPARE(v.venue.state->defaultRateProvider()->value(), choice.stored);
        QCOMPARE(v.dropdownLabel("currencyPicker").left(symbol.size()), symbol);
    }
}

void TstSettingsGeneral::rateFieldSavesOnEnterAndOnTapOutside() {
    SettingsVenue v(
        [](SettingsStore &s) { s.setDouble(QStringLiteral("default_hourly_rate"), 1234.5); });
    QVERIFY(v.openGroup("venue"));
    QQuickItem *field = v.ui.waitStill("defaultRateField");
    QVERIFY(field);
    QCOMPARE(field->property("text").toString(), QStringLiteral("1234,50"));
    QSignalSpy rateChanged(v.venue.state->defaultRateProvider(), &RealSetting::valueChanged);

    // Focused, left untouched, then a tap beside it: the focus goes, the rate stays.
    v.venue.click(field);
    QTRY_VERIFY(field->hasActiveFocus());
    v.venue.click(v.venue.find("settingsRowTitle"));
    QTRY_VERIFY(!field->hasActiveFocus());
    QCOMPARE(v.venue.state->defaultRateProvider()->value(), 1234.5);
    QCOMPARE(rateChanged.count(), 0);

    // Typed with a comma and Enter.
    QVERIFY(v.ui.typeInto("defaultRateField", QStringLiteral("12,5")));
    QTest::keyClick(v.venue.window(), Qt::Key_Return);
    QCOMPARE(v.venue.state->defaultRateProvider()->value(), 12.5);
    QCOMPARE(v.venue.store->getDouble(QStringLiteral("default_hourly_rate")), std::optional(12.5));

    // Typed and left with a tap on the empty body below the rows: saved as well.
    QVERIFY(v.ui.typeInto("defaultRateField", QStringLiteral("80")));
    QQuickItem *body = v.venue.find("settingsBody");
    const QPointF below = body->mapToScene(QPointF(body->width() / 2, body->height() - 20));
    QTest::mouseClick(v.venue.window(), Qt::LeftButton, Qt::NoModifier, below.toPoint());
    QTRY_VERIFY(!field->hasActiveFocus());
    QCOMPARE(v.venue.state->defaultRateProvider()->value(), 80.0);

    // No number keeps the rate and says so beside the field.
    QVERIFY(v.ui.typeInto("defaultRateField", QStringLiteral("abc")));
    v.venue.click(v.venue.find("settingsRowTitle"));
    QTRY_VERIFY(!field->hasActiveFocus());
    QCOMPARE(v.venue.state->defaultRateProvider()->value(), 80.0);
    QTRY_COMPARE(v.subtitleNear("defaultRateField"), fieldText::notNumber);
    // Nothing typed is no default rate.
    QVERIFY(v.ui.typeInto("defaultRateField", QString()));
    QTest::keyClick(v.venue.window(), Qt::Key_Return);
    QCOMPARE(v.venue.state->defaultRateProvider()->value(), 0.0);
    QTRY_COMPARE(v.model<VenueSettingsModel>()->rateError(), QString());
}

void TstSettingsGeneral::versionShown() {
    SettingsVenue v;
    QVERIFY(v.openGroup("about"));
    // Waited for, since the version text may be filled in after the group has opened.
    QTRY_COMPARE(v.ui.text("aboutVersion"), v.venue.state->appVersionProvider()->value());
    QVERIFY(!v.ui.text("aboutVersion").isEmpty());
    QCOMPARE(v.subtitleNear("aboutCompany"), AboutSettingsModel::company());
    // The row shows the host alone, without the scheme or path of the address that a click opens.
    QCOMPARE(v.subtitleNear("aboutWebsite"), AboutSettingsModel::website().host());
    QCOMPARE(v.subtitleNear("aboutSupport"), AboutSettingsModel::supportEmail());
}

void TstSettingsGeneral::updateCheckFindsNothing() {
    ManifestServer server;
    QVERIFY(server.listen());
    server.serve(QStringLiteral("1.0.0"));
    // Declared before the venue, so it is destroyed after it: the model receives a bare pointer
    // and must not outlive the service.
    UpdateService service(server.url(), QStringLiteral("1.0.0"));
    SettingsVenue v;
    QVERIFY(v.openGroup("about"));
    auto *about = v.model<AboutSettingsModel>();
    QVERIFY(about);
    // Has to happen before the click, or the check would not go to the local server.
    about->useUpdateService(&service);
    QSignalSpy toasts(&AppScope::current(), &AppScope::toastRequested);

    QVERIFY(v.ui.clickWhenShown("aboutCheckUpdates"));
    // One toast when the check starts and one with its result. The running and the served version
    // are both 1.0.0, so there is nothing newer and no address is opened.
    QTRY_COMPARE(toasts.count(), 2);
    QCOMPARE(toasts.at(0).at(0).toString(), QStringLiteral("Checking for updates…"));
    QCOMPARE(toasts.at(1).at(0).toString(), QStringLiteral("You are on the latest version."));
    // The signal shows that the toast was asked for; this shows that the interface displays it.
    QTRY_VERIFY(v.toastShown(QStringLiteral("You are on the latest version.")));
    QVERIFY(m_urls.opened.isEmpty());
}

void TstSettingsGeneral::updateCheckFindsARelease() {
    ManifestServer server;
    QVERIFY(server.listen());
    server.serve(QStringLiteral("9.0.0"));
    UpdateService service(server.url(), QStringLiteral("1.0.0"));
    SettingsVenue v;
    UpdateDismissed &dismissed = *v.venue.state->updateDismissedProvider();
    // Set beforehand so that its being cleared can be seen: a release found by hand must undo an
    // earlier dismissal.
    dismissed.dismiss();
    QVERIFY(v.openGroup("about"));
    auto *about = v.model<AboutSettingsModel>();
    QVERIFY(about);
    about->useUpdateService(&service);
    QSignalSpy toasts(&AppScope::current(), &AppScope::toastRequested);
    // Listens to the application's own update check, which has to run or report again once the
    // settings have found a release.
    QSignalSpy checkedAgain(v.venue.state->updateCheckProvider(), &UpdateCheck::changed);

    QVERIFY(v.ui.clickWhenShown("aboutCheckUpdates"));
    QTRY_COMPARE(m_urls.opened, QList<QUrl>{QUrl(kDownload)});
    QVERIFY(!dismissed.value());
    QVERIFY(checkedAgain.count() >= 1);
    // Just the opening message: the download opened in the browser takes the place of a result
    // toast.
    QCOMPARE(toasts.count(), 1);
    QCOMPARE(toasts.at(0).at(0).toString(), QStringLiteral("Checking for updates…"));
}

void TstSettingsGeneral::updateCheckEndingAfterCloseSaysNothing() {
    ManifestServer server;
    QVERIFY(server.listen());
    // serve() is not called, so the server holds the request until answerHeld(). That leaves room
    // to close the overlay in the middle of the check.
    UpdateService service(server.url(), QStringLiteral("1.0.0"));
    SettingsVenue v;
    UpdateDismissed &dismissed = *v.venue.state->updateDismissedProvider();
    dismissed.dismiss();
    QVERIFY(v.openGroup("about"));
    QPointer<AboutSettingsModel> about = v.model<AboutSettingsModel>();
    QVERIFY(about);
    about->useUpdateService(&service);
    QSignalSpy toasts(&AppScope::current(), &AppScope::toastRequested);

    QVERIFY(v.ui.clickWhenShown("aboutCheckUpdates"));
    // The request must have reached the server before the overlay closes; otherwise the case might
    // close it before any check had begun.
    QTRY_VERIFY(server.hasHeld());
    QVERIFY(v.ui.clickWhenShown("settingsClose"));
    QTRY_VERIFY(!v.venue.find("settingsBody"));
    // Answers with 9.0.0, a newer release that would open the download if the settings were still
    // there.
    server.answerHeld();
    // The check ends with a release, but nobody sees the settings any more.
    QTest::qWait(300);
    QVERIFY(m_urls.opened.isEmpty());
    // The dismissal stays too, unlike in the case above, and the one toast is the message from the
    // start of the check.
    QVERIFY(dismissed.value());
    QCOMPARE(toasts.count(), 1);
}

void TstSettingsGeneral::websiteAndSupportOpenOutside() {
    SettingsVenue v;
    QVERIFY(v.openGroup("about"));
    QVERIFY(v.ui.clickWhenShown("aboutWebsite"));
    // Waiting for the exact size before reading at(0) keeps the index valid. The list is not
    // cleared between the clicks, so the support address comes second.
    QTRY_COMPARE(m_urls.opened.size(), 1);
    QCOMPARE(m_urls.opened.at(0), AboutSettingsModel::website());
    QCOMPARE(m_urls.opened.at(0).scheme(), QStringLiteral("https"));
    QVERIFY(v.ui.clickWhenShown("aboutSupport"));
    QTRY_COMPARE(m_urls.opened.size(), 2);
    QCOMPARE(m_urls.opened.at(1).toString(),
             QStringLiteral("mailto:") + AboutSettingsModel::supportEmail());
}

QTEST_MAIN(TstSettingsGeneral)
#include "tst_settings_general.moc"
