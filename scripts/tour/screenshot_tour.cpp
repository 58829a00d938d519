// Photographs a small seeded venue: the stations page, the new-session dialog (also on a full
// disk), the members page with a member's ledger, the package sale, the menu, the campaigns,
// the reports over 7 and 30 days of history, the transactions, the activity log, the
// maintenance group (also on a nearly full disk), a session with orders and the checkout sheet
// warning of a wallet shortfall (and on a full disk). One run is one
// window size, theme and language, over a throw-away database; scripts/screenshots runs it
// under a virtual display for every combination. With --venue long the venue is one of long
// station, member and product names and amounts past 12,000, photographed on the screens
// where those run out of room (pictures named long-*).
//
//   screenshot_tour --size 1366x800 --theme dark --lang ar --out DIR --form desktop [--venue long]

#include "data/app_repository.h"
#include "data/connection.h"
#include "providers/app_state.h"
#include "providers/settings_store.h"
#include "ui/app/qml_modules.h"
#include "ui/app/ui_root.h"
#include "ui/base/app_fonts.h"
#include "ui/settings/maintenance_section_model.h"

#include <QCommandLineParser>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMutex>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>

#include <sys/resource.h>

namespace {

// Time stands still at a busy early evening, so every picture shows the same figures.
class StillClock {
public:
    // Reads under the lock, because the function handed out by clock() may be called from another
    // thread while the tour moves the time.
    QDateTime now() const {
        QMutexLocker lock(&m_mutex);
        return m_now;
    }
    void advance(qint64 seconds) {
        QMutexLocker lock(&m_mutex);
        m_now = m_now.addSecs(seconds);
    }
    // Jumps to any moment, backwards too. The seeding uses it to start each past day, and the
    // shift report uses it to open a shift at noon.
    void set(const QDateTime &t) {
        QMutexLocker lock(&m_mutex);
        m_now = t;
    }
    // The returned function captures this object by pointer, not the time itself, so later
    // advance() and set() calls are seen by whoever holds it. The StillClock must therefore
    // outlive every holder; main declares it before the AppState.
    Clock clock() {
        return [this] { return now(); };
    }

private:
    // Mutable so that the const now() can lock it.
    mutable QMutex m_mutex;
    QDateTime m_now{QDate(2026, 12, 14), QTime(19, 30, 0)};
};

// Turns an asynchronous call into a blocking one, so seeding steps run strictly one after another.
// It does not run the event loop while it waits, so the future must not depend on events of this
// thread to finish. For a void future there is no result to fetch, and the constexpr branch drops
// the return.
template <class T>
T await(QFuture<T> future) {
    future.waitForFinished();
    if constexpr (!std::is_void_v<T>) return future.result();
}

// Waits in real time, which the still clock does not affect, while keeping the interface alive:
// animations, bindings and queued results advance only because events are processed here. A plain
// sleep would leave the window frozen. The wait can run slightly over, since the deadline is
// checked only between rounds.
void pause(int ms) {
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
}

// Depth-first search by objectName that returns the first match in child order, or null. A hidden
// item ends the search of its whole subtree, so a page that is built but not shown is not found.
// It looks once and does not wait, which makes it the right test for parts that exist only in some
// layouts.
QQuickItem *findIn(QQuickItem *root, const QString &name) {
    if (!root || !root->isVisible()) return nullptr;
    if (root->objectName() == name) return root;
    const auto children = root->childItems();
    for (QQuickItem *child : children)
        if (QQuickItem *found = findIn(child, name)) return found;
    return nullptr;
}

// Polls findIn for up to 8 seconds, running events between looks so that loading can proceed. It
// looks before the first wait, so an item already there costs no time. On a timeout it prints the
// name and returns null; the item it returns still belongs to the scene.
QQuickItem *waitFor(QQuickWindow *window, const QString &name) {
    QDeadlineTimer deadline(8000);
    while (!deadline.hasExpired()) {
        if (QQuickItem *item = findIn(window->contentItem(), name)) return item;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
    std::printf("screenshot_tour: %s did not appear\n", qPrintable(name));
    return nullptr;
}

// Scrolls the nearest vertically scrolling ancestor until the item is in the window.
void bringIntoView(QQuickItem *item) {
    for (QQuickItem *p = item->parentItem(); p; p = p->parentItem()) {
        // Having both contentY and contentHeight is what marks an ancestor as scrollable; the
        // others are passed over.
        if (!p->property("contentY").isValid() || !p->property("contentHeight").isValid()) continue;
        // Measured against the viewport, not the scrolled content, so 0 is the upper visible edge
        // whatever the current scroll position.
        const QPointF top = item->mapToItem(p, QPointF(0, 0));
        if (top.y() >= 0 && top.y() + item->height() <= p->height()) return;
        // Puts the item 8 pixels below the upper edge. With contentY 100, the item at 650 and a
        // viewport 600 high, the target is 742. If the content is 1200 high, the furthest scroll
        // is 600 and the target is cut to that.
        const qreal contentY = p->property("contentY").toReal() + top.y() - 8;
        const qreal most = p->property("contentHeight").toReal() - p->height();
        // The inner max keeps the upper bound from falling below 0 when the content is shorter
        // than the viewport; std::clamp requires ordered bounds.
        p->setProperty("contentY", std::clamp(contentY, 0.0, std::max(0.0, most)));
        pause(200);
        return;
    }
}

bool clickItem(QQuickWindow *window, QQuickItem *item) {
    if (!item) return false;
    bringIntoView(item);
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, centre, window->mapToGlobal(centre), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(window, &event);
    }
    return true;
}

bool click(QQuickWindow *window, const QString &name) {
    return clickItem(window, waitFor(window, name));
}

// Types into the focused field, key by key.
void type(QQuickWindow *window, const QString &text) {
    for (const QChar c : text) {
        for (auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            // The character code doubles as the key code. That matches Qt's key values for digits
            // and the full stop, which is what the tour types; lower-case letters would not match,
            // though their text would still be passed.
            QKeyEvent event(type, c.unicode(), Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(window, &event);
        }
    }
}

// The file type follows from the suffix in the path. A picture that cannot be written is reported
// and the tour goes on to the next one.
void shoot(QQuickWindow *window, const QString &path) {
    pause(700);  // let sheets, fades and toasts finish moving
    if (window->grabWindow().save(path))
        std::printf("screenshots: %s\n", qPrintable(path));
    else
        std::printf("screenshot_tour: could not write %s\n", qPrintable(path));
}

// A small venue: stations of every kind, some running (booked and open), members with
// wallets and a menu. "Maya Chen" owes more than her wallet holds on "Pool Table 1".
void seed(AppRepository &repo, StillClock &clock) {
    const QString maya = await(repo.createMember(QStringLiteral("Maya Chen"), 30.0));
    const QString omar = await(repo.createMember(QStringLiteral("Omar Haddad"), 250.0));
    await(repo.createMember(QStringLiteral("Lena Vogel"), 120.0));
    await(repo.createMember(QStringLiteral("Kenji Sato"), -15.0));

    const QString cola = await(repo.createProduct(
        QStringLiteral("Cola"), 3.5, QStringLiteral("Drinks"), QStringLiteral("🥤")));
    await(repo.createProduct(QStringLiteral("Espresso"), 4.0, QStringLiteral("Drinks"),
                             QStringLiteral("☕")));
    const QString nachos = await(repo.createProduct(
        QStringLiteral("Nachos"), 8.5, QStringLiteral("Snacks"), QStringLiteral("🧀")));
    await(repo.createProduct(QStringLiteral("Cheeseburger"), 12.0, QStringLiteral("Food"),
                             QStringLiteral("🍔")));

    struct Seat {
        StationKind kind;
        const char *name;
        double rate;
    };
    const Seat seats[] = {
        {StationKind::playstation, "PS5 Lounge 1", 60},
        {StationKind::playstation, "PS5 Lounge 2", 60},
        {StationKind::playstation, "PS4 Corner", 40},
        {StationKind::xbox, "Xbox Series X", 55},
        {StationKind::nintendo, "Switch Sofa", 35},
        {StationKind::billiards, "Pool Table 1", 50},
        {StationKind::billiards, "Pool Table 2", 50},
        {StationKind::billiards, "Snooker", 70.5},
        {StationKind::other, "VR Booth", 90},
    };
    QHash<QString, QString> ids;
    for (const Seat &seat : seats)
        ids.insert(QLatin1String(seat.name),
                   await(repo.createStation(seat.kind, QLatin1String(seat.name), seat.rate)));

    // A month of afternoons before today, so the reports have history to show: a few sessions
    // a day on changing stations, some with orders, paid by cash, card or wallet.
    const QDateTime today = clock.now();
    for (int day = 30; day >= 1; --day) {
        clock.set(QDateTime(today.date().addDays(-day), QTime(13, 0)));
        const int sessions = 3 + (day * 7) % 5;
        for (int i = 0; i < sessions; ++i) {
            const Seat &seat = seats[(day + i * 4) % std::size(seats)];
            const bool regular = i % 3 == 0 && day % 2 == 0;
            const QString id =
                await(repo.startSession(ids.value(QLatin1String(seat.name)), std::nullopt,
                                        regular ? std::optional(omar) : std::nullopt, false, 0.0));
            if (i % 2 == 0)
                await(repo.addOrderItem(id, QStringLiteral("Cola"), 1 + i % 3, 3.5, cola));
            if (i % 3 == 1) await(repo.addOrderItem(id, QStringLiteral("Nachos"), 1, 8.5, nachos));
            clock.advance(45 * 60 + ((day * 13 + i * 17) % 90) * 60);
            const PaymentMethod method = regular      ? PaymentMethod::wallet
                                         : i % 4 == 3 ? PaymentMethod::card
                                                      : PaymentMethod::cash;
            await(repo.checkout(id, method, std::nullopt));
            clock.advance(10 * 60);
        }
        if (day % 3 == 0) await(repo.adjustWallet(omar, std::nullopt, 200.0));
    }
    clock.set(today);

    // Today's counter is worked in one shift, opened before the first money came in.
    clock.advance(-(3 * 3600));
    await(repo.openShift(Cashier{.name = QStringLiteral("Admin")}, 100.0));
    clock.set(today);
    clock.advance(-(2 * 3600 + 10 * 60));
    const QString pool = await(repo.startSession(ids.value(QStringLiteral("Pool Table 1")),
                                                 std::nullopt, maya, false, 0.0));
    await(repo.addOrderItem(pool, QStringLiteral("Cola"), 2, 3.5, cola));
    await(repo.addOrderItem(pool, QStringLiteral("Nachos"), 1, 8.5, nachos));
    await(repo.addOrderItem(pool, QStringLiteral("Birthday candles"), 1, 2.0));
    clock.advance(35 * 60);
    const QString ps =
        await(repo.startSession(ids.value(QStringLiteral("PS5 Lounge 1")), 120, omar, true, 120.0));
    await(repo.addOrderItem(ps, QStringLiteral("Cola"), 3, 3.5, cola));
    // The pool table's players take a break, so its bill has a pause between two stretches.
    await(repo.pauseSession(pool));
    clock.advance(20 * 60);
    await(repo.resumeSession(pool));
    clock.advance(20 * 60);
    // A console started on the PS4 and moved to the Xbox, paused now: the floor's paused card.
    const QString moved = await(repo.startSession(ids.value(QStringLiteral("PS4 Corner")),
                                                  std::nullopt, std::nullopt, false, 0.0));
    // Booked for half an hour and never extended: past its time when the pictures are taken.
    await(
        repo.startSession(ids.value(QStringLiteral("Switch Sofa")), 30, std::nullopt, false, 0.0));
    clock.advance(15 * 60);
    await(repo.moveSession(moved, ids.value(QStringLiteral("Xbox Series X"))));
    await(repo.extendSession(ps, 30));
    clock.advance(15 * 60);
    await(repo.startSession(ids.value(QStringLiteral("VR Booth")), 30, std::nullopt, false, 45.0));
    clock.advance(15 * 60);
    await(repo.pauseSession(moved));
    clock.advance(10 * 60);

    // Some of today's takings, so the revenue figure is not empty.
    const QString earlier = await(
        repo.startSession(ids.value(QStringLiteral("Snooker")), 60, std::nullopt, false, 70.5));
    await(repo.checkout(earlier, PaymentMethod::cash, std::nullopt));

    // Packages, and a wallet with a history.
    const QString gold = await(repo.createCampaign(QStringLiteral("Gold pack"), 100.0, 20.0));
    await(repo.createCampaign(QStringLiteral("Weekend boost"), 50.0, 10.0, clock.now().addDays(7)));
    await(repo.createCampaign(QStringLiteral("Starter"), 20.0, 0.0));
    await(repo.createCampaign(QStringLiteral("Summer pass"), 200.0, 50.0, std::nullopt, false));
    await(repo.createCampaign(QStringLiteral("Spring deal"), 80.0, 15.0, clock.now().addDays(-3)));
    await(repo.adjustWallet(omar, std::nullopt, 100.0));
    Campaign offer;
    offer.id = gold;
    offer.name = QStringLiteral("Gold pack");
    offer.payAmount = 100.0;
    offer.bonusAmount = 20.0;
    offer.active = true;
    await(repo.purchaseCampaign(offer, std::nullopt, omar, PaymentMethod::card));
    await(repo.adjustWallet(omar, std::nullopt, -12.5));
}

// The disk full while it lasts: no file of this process may hold a byte more (RLIMIT_FSIZE at
// 0), so the next commit fails with the kernel's EFBIG, as it does on a disk with no room
// left. Not the log's end: after the seeding's checkpoints the log starts afresh from its
// beginning.
class FullDisk {
public:
    FullDisk() {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_before);
        const rlimit full{0, m_before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &m_before); }
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

private:
    rlimit m_before{};
};

// Opens a page of the shell from the sidebar, or from the drawer on a handset.
bool openPage(QQuickWindow *window, const QString &titleKey) {
    if (!findIn(window->contentItem(), QStringLiteral("sidebar")) &&
        !click(window, QStringLiteral("menuButton")))
        return false;
    // Lets a drawer finish sliding in, since click() aims at where the entry is at that moment.
    pause(400);
    if (!click(window, QStringLiteral("nav_") + titleKey)) return false;
    pause(400);
    return waitFor(window, QStringLiteral("page_") + titleKey) != nullptr;
}

// Opens the settings overlay on one group: a sidebar item, or a tab on a narrow overlay.
bool openSettingsGroup(QQuickWindow *window, const QString &key) {
    if (!findIn(window->contentItem(), QStringLiteral("sidebar")) &&
        !click(window, QStringLiteral("menuButton")))
        return false;
    pause(400);
    if (!click(window, QStringLiteral("nav_navSettings"))) return false;
    pause(400);
    // Looks once for the sidebar form and otherwise takes the tab, so the overlay has to be built
    // by the end of the pause above. If neither exists, click() waits for the tab, reports it and
    // returns false.
    return click(window, findIn(window->contentItem(), QStringLiteral("settingsGroup_") + key)
                             ? QStringLiteral("settingsGroup_") + key
                             : QStringLiteral("settingsTab_") + key);
}

// The row of the backups list that shows the backup `name`.
QQuickItem *backupRow(QQuickWindow *window, const QString &name) {
    for (int i = 0; i < 50; ++i) {
        QQuickItem *row = findIn(window->contentItem(), QStringLiteral("maintBackupRow_%1").arg(i));
        if (!row) return nullptr;
        for (QQuickItem *child : row->childItems())
            if (child->property("title").toString() == name) return row;
    }
    return nullptr;
}

// Closes a dialog by its button, and lets it fade.
void dismiss(QQuickWindow *window, const QString &button) {
    if (findIn(window->contentItem(), button)) click(window, button);
    pause(400);
}

// A group of the settings overlay, chosen through its model: on a handset the tab may lie
// outside the scrolled tab bar.
bool openSettingsOn(QQuickWindow *window, const QString &key) {
    if (!openSettingsGroup(window, key)) return false;
    if (auto *groups = window->findChild<QObject *>(QStringLiteral("settingsOverlayModel")))
        groups->setProperty("selectedGroup", key);
    pause(400);
    return true;
}

// What the forms and the maintenance say when something is wrong: the backups list with a
// backup of an older release (no checksum beside it), the refusal of a backup changed since
// it was made, the station form's messages under a name typed past its limit and a rate no
// venue charges, and the admin PIN form with its hint. The backups made here go again: they
// are in the real backups folder.
void shootRefusalsAndForms(QQuickWindow *window, AppState &state, StillClock &clock,
                           const std::function<QString(const char *)> &path) {
    AppRepository &repo = state.repository();
    const QString unchecked = await(repo.backupNow());
    clock.advance(90);
    const QString changed = await(repo.backupNow());
    QFile::remove(unchecked + QStringLiteral(".sha256"));
    // One byte changed in the middle of the file: SQLite's own checks would still pass it.
    {
        QFile file(changed);
        if (file.open(QIODevice::ReadWrite)) {
            file.seek(file.size() / 2);
            char byte = 0;
            file.getChar(&byte);
            file.seek(file.size() / 2);
            file.putChar(char(byte ^ 0x5a));
        }
    }
    const QString uncheckedName = QFileInfo(unchecked).fileName();
    const QString changedName = QFileInfo(changed).fileName();
    if (openSettingsOn(window, QStringLiteral("maintenance"))) {
        QDeadlineTimer deadline(8000);
        while (!backupRow(window, uncheckedName) && !deadline.hasExpired()) pause(100);
        // The page scrolls to the list, then the list to the row.
        if (QQuickItem *list = findIn(window->contentItem(), QStringLiteral("maintBackupList")))
            bringIntoView(list);
        if (QQuickItem *row = backupRow(window, uncheckedName)) bringIntoView(row);
        waitFor(window, QStringLiteral("maintBackupUnchecked"));
        shoot(window, path("settings-backups-unchecked"));
        QQuickItem *row = backupRow(window, changedName);
        if (row && clickItem(window, findIn(row, QStringLiteral("maintRestoreButton"))) &&
            click(window, QStringLiteral("maintRestoreConfirm")) &&
            waitFor(window, QStringLiteral("maintRefusedMessage"))) {
            shoot(window, path("restore-refused"));
            // A dialog is a popup, no item: found among the objects.
            if (QObject *dialog = window->contentItem()->findChild<QObject *>(
                    QStringLiteral("maintRefusedDialog")))
                QMetaObject::invokeMethod(dialog, "accept");
            pause(400);
        }
        dismiss(window, QStringLiteral("settingsClose"));
    }
    for (const QString &name : {uncheckedName, changedName}) await(repo.deleteBackup(name));

    // The admin PIN form, with the length it suggests.
    if (openSettingsOn(window, QStringLiteral("security")) &&
        click(window, QStringLiteral("pinSetButton")) &&
        waitFor(window, QStringLiteral("pinNewHint"))) {
        pause(500);  // the field takes the focus once the dialog stands open
        type(window, QStringLiteral("1234"));
        shoot(window, path("pin-dialog"));
        dismiss(window, QStringLiteral("pinCancel"));
    }
    dismiss(window, QStringLiteral("settingsClose"));

    // The station form: a long name stops at its limit, a rate of 1e308 is told too large;
    // then a name of spaces and a rate that is no number.
    if (openPage(window, QStringLiteral("navStations")) &&
        click(window, QStringLiteral("stationAddButton")) &&
        click(window, QStringLiteral("stationFormName"))) {
        type(window, QStringLiteral("Championship Snooker Table by the Window, ").repeated(4));
        if (click(window, QStringLiteral("stationFormRate"))) {
            QKeyEvent all(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
            QCoreApplication::sendEvent(window, &all);
            type(window, QStringLiteral("1e308"));
        }
        click(window, QStringLiteral("stationFormSave"));
        waitFor(window, QStringLiteral("stationFormRateError"));
        shoot(window, path("station-form-long"));
        if (click(window, QStringLiteral("stationFormName"))) {
            QKeyEvent all(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
            QCoreApplication::sendEvent(window, &all);
            type(window, QStringLiteral("   "));
        }
        if (click(window, QStringLiteral("stationFormRate"))) {
            QKeyEvent all(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
            QCoreApplication::sendEvent(window, &all);
            type(window, QStringLiteral("12,5,0"));
        }
        click(window, QStringLiteral("stationFormSave"));
        waitFor(window, QStringLiteral("stationFormNameError"));
        shoot(window, path("station-form-errors"));
        dismiss(window, QStringLiteral("stationFormCancel"));
    }
}

// The database file deleted beneath the running counter: the strip over the screen, then
// with the copy of the file that was made among the backups, which goes again.
void shootDatabaseGone(QQuickWindow *window, AppState &state, const QString &file,
                       const std::function<QString(const char *)> &path) {
    const QString backups = AppRepository::defaultBackupsDir();
    const QStringList before = QDir(backups).entryList(QDir::Files);
    // The floor, without the sheets before it.
    for (int i = 0; i < 3; ++i) {
        for (auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent escape(type, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(window, &escape);
        }
        pause(400);
    }
    for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
        QFile::remove(file + suffix);
    if (!waitFor(window, QStringLiteral("databaseGoneText"))) return;
    shoot(window, path("database-gone"));
    QDeadlineTimer deadline(8000);
    while (!findIn(window->contentItem(), QStringLiteral("databaseGoneCopy")) &&
           !deadline.hasExpired())
        pause(100);
    shoot(window, path("database-gone-copy"));
    for (const QString &name : QDir(backups).entryList(QDir::Files))
        if (!before.contains(name)) QFile::remove(QDir(backups).filePath(name));
}
// The venue of long names and large amounts: station, member and product names that fill a
// handset's card, a bill past 12,000 on the floor, takings and wallets of that size.
const QString longStation = QStringLiteral("Grand Tournament Snooker Table");
const QString longMember = QStringLiteral("Alexandria Konstantinopoulou-Whitfield");

void seedLong(AppRepository &repo, StillClock &clock) {
    const QString alexandria = await(repo.createMember(longMember, 15250.75));
    const QString max =
        await(repo.createMember(QStringLiteral("Maximilian Oberhauser-Delacroix"), 12480.0));
    await(repo.createMember(QStringLiteral("فاطمة الزهراء عبد الرحمن"), 12000.0));
    await(repo.createMember(QStringLiteral("Kenji Sato"), -15.0));

    const QString lemonade =
        await(repo.createProduct(QStringLiteral("Sparkling Elderflower Lemonade (Large)"), 6.5,
                                 QStringLiteral("Drinks"), QStringLiteral("🥤")));
    await(repo.createProduct(QStringLiteral("Triple-Decker Club Sandwich with Fries"), 14.0,
                             QStringLiteral("Food"), QStringLiteral("🥪")));
    const QString platter =
        await(repo.createProduct(QStringLiteral("Championship Catering Platter"), 4100.0,
                                 QStringLiteral("Catering"), QStringLiteral("🍱")));

    struct Seat {
        StationKind kind;
        const char *name;
        double rate;
    };
    const Seat seats[] = {
        {StationKind::playstation, "PlayStation 5 Pro Championship Lounge", 60},
        {StationKind::playstation, "PS5 Lounge 1", 60},
        {StationKind::xbox, "Xbox Series X Racing Simulator Cockpit", 90},
        {StationKind::nintendo, "Switch Sofa", 35},
        {StationKind::billiards, "Grand Tournament Snooker Table", 70},
        {StationKind::billiards, "طاولة البلياردو الكبرى", 50},
        {StationKind::other, "VR Booth", 90},
    };
    QHash<QString, QString> ids;
    for (const Seat &seat : seats)
        ids.insert(QString::fromUtf8(seat.name),
                   await(repo.createStation(seat.kind, QString::fromUtf8(seat.name), seat.rate)));

    // A week of tournament evenings: each day's takings past 12,000.
    const QDateTime today = clock.now();
    for (int day = 7; day >= 1; --day) {
        clock.set(QDateTime(today.date().addDays(-day), QTime(15, 0)));
        for (int i = 0; i < 4; ++i) {
            const Seat &seat = seats[(day + i) % std::size(seats)];
            const bool member = i % 2 == 0;
            const QString id = await(
                repo.startSession(ids.value(QString::fromUtf8(seat.name)), std::nullopt,
                                  member ? std::optional(alexandria) : std::nullopt, false, 0.0));
            await(repo.addOrderItem(id, QStringLiteral("Championship Catering Platter"), 1, 4100.0,
                                    platter));
            await(repo.addOrderItem(id, QStringLiteral("Sparkling Elderflower Lemonade (Large)"), 4,
                                    6.5, lemonade));
            clock.advance(80 * 60 + (day * 11 + i * 7) % 50 * 60);
            await(repo.checkout(id, i == 3 ? PaymentMethod::card : PaymentMethod::cash,
                                std::nullopt));
            clock.advance(5 * 60);
        }
        await(repo.adjustWallet(alexandria, std::nullopt, 4100.0));
    }
    clock.set(today);

    clock.advance(-(3 * 3600));
    await(repo.openShift(Cashier{.name = QStringLiteral("Admin")}, 12000.0));
    clock.set(today);
    clock.advance(-(2 * 3600 + 10 * 60));
    const QString big =
        await(repo.startSession(ids.value(longStation), std::nullopt, alexandria, false, 0.0));
    await(repo.addOrderItem(big, QStringLiteral("Championship Catering Platter"), 3, 4100.0,
                            platter));
    await(repo.addOrderItem(big, QStringLiteral("Sparkling Elderflower Lemonade (Large)"), 6, 6.5,
                            lemonade));
    clock.advance(45 * 60);
    await(repo.startSession(ids.value(QStringLiteral("Xbox Series X Racing Simulator Cockpit")),
                            120, max, true, 180.0));
    clock.advance(30 * 60);
    await(repo.startSession(ids.value(QStringLiteral("VR Booth")), 60, std::nullopt, false, 0.0));
    clock.advance(55 * 60);
    const QString earlier = await(repo.startSession(ids.value(QStringLiteral("PS5 Lounge 1")), 60,
                                                    std::nullopt, false, 60.0));
    await(repo.addOrderItem(earlier, QStringLiteral("Championship Catering Platter"), 3, 4100.0,
                            platter));
    await(repo.checkout(earlier, PaymentMethod::cash, std::nullopt));
}

// The long-name venue's pictures: the floor, a member with a long name and a large wallet and
// its top-up, the reports and transactions of large takings, the settings, the end of the
// shift, the new-session dialog with a large prepayment and the session of a bill past
// 12,000 with its checkout.
void tourLong(QQuickWindow *window, const std::function<QString(const char *)> &path) {
    if (!waitFor(window, QStringLiteral("stationCard_VR Booth"))) return;
    shoot(window, path("long-floor"));
    if (click(window, QStringLiteral("stationCard_Switch Sofa"))) {
        waitFor(window, QStringLiteral("newSessionDialog"));
        // Open-ended and paid up front: the amount is typed.
        if (click(window, QStringLiteral("payUpfront")) &&
            click(window, QStringLiteral("prepaidField"))) {
            type(window, QStringLiteral("12480.5"));
            shoot(window, path("long-new-session"));
        }
        click(window, QStringLiteral("newSessionCancel"));
        pause(400);
    }
    if (openPage(window, QStringLiteral("navMembers")) &&
        click(window, QStringLiteral("memberRow_") + longMember) &&
        click(window, QStringLiteral("tabTransactions"))) {
        waitFor(window, QStringLiteral("ledgerRow_2"));
        shoot(window, path("long-members"));
        if (click(window, QStringLiteral("walletAddButton"))) {
            waitFor(window, QStringLiteral("walletAmount"));
            shoot(window, path("long-wallet-empty"));
            type(window, QStringLiteral("12500"));
            shoot(window, path("long-wallet"));
            click(window, QStringLiteral("walletCancel"));
            pause(400);
        }
        if (findIn(window->contentItem(), QStringLiteral("memberDetailBack"))) {
            click(window, QStringLiteral("memberDetailBack"));
            pause(400);
        }
    }
    if (openPage(window, QStringLiteral("navMenu"))) {
        waitFor(window, QStringLiteral("categorySection_Drinks"));
        shoot(window, path("long-menu"));
    }
    if (openPage(window, QStringLiteral("navReports"))) {
        waitFor(window, QStringLiteral("reportChartPanel"));
        shoot(window, path("long-reports"));
        if (QQuickItem *page = findIn(window->contentItem(), QStringLiteral("reportsPage"))) {
            page->setProperty("keepTop", false);
            QMetaObject::invokeMethod(page, "positionViewAtIndex", Q_ARG(int, 0),
                                      Q_ARG(int, 0 /* ListView.Beginning */));
            pause(300);
            shoot(window, path("long-reports-sessions"));
        }
    }
    if (openPage(window, QStringLiteral("navTransactions"))) {
        waitFor(window, QStringLiteral("txnRow_0"));
        shoot(window, path("long-transactions"));
    }
    if (openSettingsOn(window, QStringLiteral("general"))) {
        pause(300);
        shoot(window, path("long-settings-general"));
        if (auto *groups = window->findChild<QObject *>(QStringLiteral("settingsOverlayModel")))
            groups->setProperty("selectedGroup", QStringLiteral("venue"));
        pause(400);
        shoot(window, path("long-settings-venue"));
        click(window, QStringLiteral("settingsClose"));
        pause(400);
    }
    if (click(window, QStringLiteral("cashierChip")) && (pause(300), true) &&
        click(window, QStringLiteral("endShift")) && (pause(700), true) &&
        click(window, QStringLiteral("shiftCountedField"))) {
        shoot(window, path("long-shift-report-empty"));
        type(window, QStringLiteral("24250.5"));
        shoot(window, path("long-shift-report"));
        click(window, QStringLiteral("shiftCancel"));
        pause(400);
    }
    openPage(window, QStringLiteral("navStations"));
    if (click(window, QStringLiteral("recentCheckoutsButton"))) {
        waitFor(window, QStringLiteral("recentCheckout_0"));
        pause(400);
        shoot(window, path("long-recent-checkouts"));
        click(window, QStringLiteral("recentCheckoutsClose"));
        pause(400);
    }
    if (click(window, QStringLiteral("stationCard_") + longStation)) {
        waitFor(window, QStringLiteral("orderLine_1"));
        shoot(window, path("long-session"));
        if (click(window, QStringLiteral("checkoutButton")) &&
            click(window, QStringLiteral("payCash"))) {
            pause(400);
            shoot(window, path("long-checkout"));
        }
    }
}

}  // namespace

int main(int argc, char **argv) {
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOptions(
        {{"size", "window size", "WxH", "1366x800"},
         {"theme", "light or dark", "theme", "light"},
         {"lang", "language code", "lang", "en"},
         {"form", "name of the form factor in file names", "form", "desktop"},
         {"out", "folder for the pictures", "dir", "."},
         {"venue", "small, or long for long names and large amounts", "venue", "small"}});
    parser.process(app);
    int width = 1366, height = 800;
    std::sscanf(qPrintable(parser.value("size")), "%dx%d", &width, &height);

    QQuickStyle::setStyle(QStringLiteral("Material"));
    loadAppFonts();

    QTemporaryDir dir;
    StillClock clock;
    auto store = await(SettingsStore::load(dir.filePath(QStringLiteral("settings.json"))));
    await(store->setBool(QStringLiteral("start_locked"), false));
    await(store->setString(QStringLiteral("theme_mode"), parser.value("theme")));
    await(store->setString(QStringLiteral("locale"), parser.value("lang")));
    await(store->setString(QStringLiteral("venue_name"), QStringLiteral("Cue Corner")));
    await(store->setString(QStringLiteral("currency_symbol"), QStringLiteral("$")));
    auto state = std::make_unique<AppState>(store, dir.filePath(QStringLiteral("parlorbox.sqlite")),
                                            clock.clock());
    const bool longVenue = parser.value("venue") == QLatin1String("long");
    if (longVenue)
        seedLong(state->repository(), clock);
    else
        seed(state->repository(), clock);

    state->start();
    auto ui = std::make_unique<UiRoot>(*state);
    if (!ui->load()) return 1;
    QQuickWindow *window = ui->window();
    window->resize(width, height);
    window->show();

    const QString out = QDir(parser.value("out")).absolutePath();
    const QString suffix =
        QStringLiteral("-%1-%2-%3.png")
            .arg(parser.value("form"), parser.value("theme"), parser.value("lang"));
    auto path = [&](const char *screen) { return out + QLatin1Char('/') + screen + suffix; };

    if (longVenue) {
        tourLong(window, path);
        ui.reset();
        state.reset();
        return 0;
    }

    if (!waitFor(window, QStringLiteral("stationCard_VR Booth"))) return 1;
    shoot(window, path("floor"));

    if (click(window, QStringLiteral("stationCard_Pool Table 2"))) {
        waitFor(window, QStringLiteral("newSessionDialog"));
        shoot(window, path("new-session"));
        // Timed and prepaid, then Start on a full disk: the dialog says why and keeps it all.
        if (click(window, QStringLiteral("durationTimed")) &&
            click(window, QStringLiteral("durationChip_90")) &&
            click(window, QStringLiteral("payUpfront"))) {
            bool told = false;
            {
                FullDisk full;
                told = click(window, QStringLiteral("newSessionStart")) &&
                       waitFor(window, QStringLiteral("newSessionFailure"));
            }
            // Space is back for the picture's own file.
            if (told) shoot(window, path("new-session-disk-full"));
        }
        click(window, QStringLiteral("newSessionCancel"));
        pause(400);
    }

    // The members page with a member's ledger, and the package sale.
    if (openPage(window, QStringLiteral("navMembers")) &&
        click(window, QStringLiteral("memberRow_Omar Haddad")) &&
        click(window, QStringLiteral("tabTransactions"))) {
        waitFor(window, QStringLiteral("ledgerRow_2"));
        shoot(window, path("members"));
        if (click(window, QStringLiteral("packageBuyButton"))) {
            waitFor(window, QStringLiteral("campaignBuyConfirm"));
            shoot(window, path("package-sale"));
            click(window, QStringLiteral("campaignBuyCancel"));
            pause(400);
        }
        if (findIn(window->contentItem(), QStringLiteral("memberDetailBack"))) {
            click(window, QStringLiteral("memberDetailBack"));
            pause(400);
        }
    }
    if (openPage(window, QStringLiteral("navMenu"))) {
        waitFor(window, QStringLiteral("categorySection_Drinks"));
        shoot(window, path("menu"));
    }
    if (openPage(window, QStringLiteral("navCampaigns"))) {
        waitFor(window, QStringLiteral("campaignCard_Gold pack"));
        shoot(window, path("campaigns"));
    }
    // The reports over the last 7 days (the first range) and 30 days, and today's money.
    if (openPage(window, QStringLiteral("navReports"))) {
        waitFor(window, QStringLiteral("reportChartPanel"));
        shoot(window, path("reports-7d"));
        if (click(window, QStringLiteral("dateRangeBar")) &&
            click(window, QStringLiteral("miniDropdownEntry2"))) {
            pause(400);
            shoot(window, path("reports-30d"));
        }
        // The receipt of the latest session, reprinted from the table. On a narrow page the
        // panels above the table fill several screens, and a row exists only once it is
        // scrolled to.
        if (QQuickItem *page = findIn(window->contentItem(), QStringLiteral("reportsPage"))) {
            page->setProperty("keepTop", false);
            QMetaObject::invokeMethod(page, "positionViewAtIndex", Q_ARG(int, 0),
                                      Q_ARG(int, 0 /* ListView.Beginning */));
            pause(300);
        }
        if (click(window, QStringLiteral("sessionReceipt_0"))) {
            waitFor(window, QStringLiteral("receiptPreview"));
            pause(600);
            shoot(window, path("receipt"));
            click(window, QStringLiteral("receiptClose"));
            pause(400);
        }
    }
    if (openPage(window, QStringLiteral("navTransactions"))) {
        waitFor(window, QStringLiteral("txnRow_0"));
        shoot(window, path("transactions"));
    }
    // The activity log of the seeding, today's entries.
    if (openPage(window, QStringLiteral("navLogs"))) {
        waitFor(window, QStringLiteral("logRow_0"));
        shoot(window, path("logs"));
    }
    // The settings overlay on its first group.
    if (!findIn(window->contentItem(), QStringLiteral("sidebar"))) {
        click(window, QStringLiteral("menuButton"));
        pause(400);
    }
    if (click(window, QStringLiteral("nav_navSettings"))) {
        waitFor(window, QStringLiteral("settingsLanguage"));
        pause(400);
        shoot(window, path("settings-general"));
        click(window, QStringLiteral("settingsClose"));
        pause(400);
    }
    // The database maintenance group with two backups, which go again after the shot: they
    // are made in the real backups folder.
    {
        AppRepository &repo = state->repository();
        QStringList made;
        made << QFileInfo(await(repo.backupNow())).fileName();
        clock.advance(90);
        made << QFileInfo(await(repo.backupNow())).fileName();
        const bool drawer = !findIn(window->contentItem(), QStringLiteral("sidebar"));
        if (drawer) {
            click(window, QStringLiteral("menuButton"));
            pause(400);
        }
        if (click(window, QStringLiteral("nav_navSettings"))) {
            pause(400);
            if (auto *groups = window->findChild<QObject *>(QStringLiteral("settingsOverlayModel")))
                groups->setProperty("selectedGroup", QStringLiteral("maintenance"));
            waitFor(window, QStringLiteral("maintBackupRow_1"));
            pause(300);
            shoot(window, path("settings-maintenance"));
            // The same group on a nearly full disk: the free space in the warning's colour
            // and the warning under it.
            if (auto *section = window->findChild<MaintenanceSectionModel *>(
                    QStringLiteral("maintenanceSectionModel"))) {
                section->setFreeSpaceProbe(
                    [](const QString &) { return std::optional<qint64>(qint64(87) << 20); });
                section->refresh();
                waitFor(window, QStringLiteral("maintFreeSpaceWarning"));
                pause(300);
                shoot(window, path("settings-maintenance-low-space"));
                section->setFreeSpaceProbe(MaintenanceSectionModel::storageFreeSpace);
                section->refresh();
                pause(300);
            }
            // Compaction under way: a long write holds the database, so the note stays up
            // for the picture.
            {
                auto gate = std::make_shared<QSemaphore>();
                QFuture<void> held =
                    state->database().run([gate](Connection &) { gate->acquire(); });
                if (click(window, QStringLiteral("maintJob_vacuum"))) {
                    waitFor(window, QStringLiteral("maintHoldingNote"));
                    pause(300);
                    shoot(window, path("settings-maintenance-compacting"));
                }
                gate->release();
                held.waitForFinished();
                // Its "Done" must not show in the pictures after it.
                QDeadlineTimer toastGone(8000);
                pause(600);
                while (findIn(window->contentItem(), QStringLiteral("toastMessage")) &&
                       !toastGone.hasExpired())
                    pause(100);
            }
            click(window, QStringLiteral("settingsClose"));
            pause(400);
        }
        for (const QString &name : made) await(repo.deleteBackup(name));
    }
    // The cashier accounts in the settings, made here so the log above stays as it was.
    await(state->repository().createCashier(QStringLiteral("Aylin Kaya"), QStringLiteral("1234"),
                                            true));
    const QString ben =
        await(state->repository().createCashier(QStringLiteral("Ben Carter"), std::nullopt));
    await(state->repository().updateCashier(ben, QStringLiteral("Ben Carter"), false));
    await(
        state->repository().createCashier(QStringLiteral("Chloé Martin"), QStringLiteral("5678")));
    if (openSettingsGroup(window, QStringLiteral("cashiers"))) {
        waitFor(window, QStringLiteral("cashierRow_2"));
        shoot(window, path("settings-cashiers"));
        click(window, QStringLiteral("settingsClose"));
        pause(400);
    }
    // The end-of-shift report of the day's shift, counted a little short.
    {
        pause(300);
        // The menu and then the sheet fade in; a click before they stand still goes nowhere.
        const bool opened = click(window, QStringLiteral("cashierChip")) && (pause(300), true) &&
                            click(window, QStringLiteral("endShift")) && (pause(700), true) &&
                            click(window, QStringLiteral("shiftCountedField"));
        if (opened) {
            type(window, QStringLiteral("512.5"));
            shoot(window, path("shift-report"));
            click(window, QStringLiteral("shiftCancel"));
            pause(400);
        }
    }
    shootRefusalsAndForms(window, *state, clock, path);
    openPage(window, QStringLiteral("navStations"));
    // The receipts of the day, to print again from the floor.
    if (click(window, QStringLiteral("recentCheckoutsButton"))) {
        waitFor(window, QStringLiteral("recentCheckout_0"));
        pause(400);
        shoot(window, path("recent-checkouts"));
        click(window, QStringLiteral("recentCheckoutsClose"));
        pause(400);
    }
    // The receipt printer and its paper, chosen once.
    if (openSettingsGroup(window, QStringLiteral("receipts"))) {
        waitFor(window, QStringLiteral("settingsReceiptAutoPrint"));
        pause(300);
        shoot(window, path("settings-receipts"));
        click(window, QStringLiteral("settingsClose"));
        pause(400);
    }

    if (click(window, QStringLiteral("stationCard_Pool Table 1"))) {
        waitFor(window, QStringLiteral("orderLine_2"));
        shoot(window, path("session"));
        if (click(window, QStringLiteral("orderRemove_0"))) {
            waitFor(window, QStringLiteral("confirmQuestion"));
            pause(400);
            shoot(window, path("order-remove-question"));
            click(window, QStringLiteral("confirmCancel"));
            pause(400);
        }
        // Where the session may go on: the idle stations with their rates.
        if (click(window, QStringLiteral("sessionMove"))) {
            waitFor(window, QStringLiteral("moveTargets"));
            pause(400);
            shoot(window, path("move-dialog"));
            click(window, QStringLiteral("moveCancel"));
            pause(400);
        }
        if (click(window, QStringLiteral("checkoutButton")) &&
            click(window, QStringLiteral("payWallet"))) {
            waitFor(window, QStringLiteral("walletShortBanner"));
            shoot(window, path("checkout"));
            // By card on a full disk: the sheet stays, says why, and the session runs on.
            if (click(window, QStringLiteral("payCard"))) {
                bool told = false;
                {
                    FullDisk full;
                    told = click(window, QStringLiteral("checkoutConfirm")) &&
                           waitFor(window, QStringLiteral("checkoutFailure"));
                }
                if (told) shoot(window, path("checkout-disk-full"));
            }
        }
    }
    shootDatabaseGone(window, *state, dir.filePath(QStringLiteral("parlorbox.sqlite")), path);
    ui.reset();
    state.reset();
    return 0;
}
