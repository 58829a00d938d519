#include "providers/app_state.h"
#include "providers/settings_store.h"
#include "test_support.h"
#include "ui/base/app_scope.h"
#include "ui/base/app_theme.h"
#include "ui/common/app_logo.h"

#include <QtQml/qqmlextensionplugin.h>
#include <QJSValue>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

// Static QML plugins are linked in only when something refers to them; without these two lines the
// imports of Parlorbox.Base and Parlorbox.Common in the bench QML could not be resolved.
Q_IMPORT_QML_PLUGIN(ParlorboxBasePlugin)
Q_IMPORT_QML_PLUGIN(ParlorboxCommonPlugin)

namespace {

// A window of the module's own making holding one small QML item (`bench`), over a fresh
// state container on a fake clock. It leaves the application's screens out, so the widgets
// are tried on their own. `prepare` may fill the settings first.
struct Bench {
    // Members are destroyed in reverse order of declaration, so the directory stays first: the
    // settings file and the database inside it must outlast the store and the state that use them.
    QTemporaryDir dir;
    FakeClock clock;
    std::shared_ptr<SettingsStore> store;
    std::unique_ptr<AppState> state;
    std::unique_ptr<AppScope> scope;
    std::unique_ptr<QQmlApplicationEngine> engine;
    // Owned by the engine as its root object, so it is valid only while the engine lives. Null
    // when the QML failed to load.
    QQuickWindow *window = nullptr;
    // The outermost item of the body. It stays null when loading failed or the window was not
    // exposed in time, so a test checks it before anything else; find() and click() use the window
    // without a check of their own.
    QQuickItem *item = nullptr;

    // The body must hold exactly one outer Item, since the bench property takes the first child of
    // the content item. The steps run in order: settings, prepare, state, scope, engine, QML. A
    // setting written by prepare is therefore already in the store when the state is created from
    // it.
    explicit Bench(const QByteArray &body, int width = 1280, int height = 800,
                   const std::function<void(SettingsStore &)> &prepare = {}) {
        store = await(SettingsStore::load(dir.filePath(QStringLiteral("settings.json"))));
        if (prepare) prepare(*store);
        state = std::make_unique<AppState>(store, dir.filePath(QStringLiteral("parlorbox.sqlite")),
                                           clock.clock());
        scope = std::make_unique<AppScope>(*state);
        engine = std::make_unique<QQmlApplicationEngine>();
        // The modules' QML types are found through their qmldir files in the resources.
        engine->addImportPath(QStringLiteral("qrc:/"));
        const QByteArray qml =
            "import QtQuick\nimport QtQuick.Controls\n"
            "import QtQuick.Controls.Material\nimport Parlorbox.Base\nimport Parlorbox.Common\n"
            "ApplicationWindow {\n"
            "    visible: true\n"
            "    width: " +
            QByteArray::number(width) +
            "\n"
            "    height: " +
            QByteArray::number(height) +
            "\n"
            "    Material.theme: AppTheme.dark ? Material.Dark : Material.Light\n"
            "    property Item bench: contentItem.children[0]\n"
            "    property Item overlayItem: Overlay.overlay\n" +
            body + "\n}\n";
        // The QML is loaded from memory; the qrc URL only gives it a base address for relative
        // lookups and a name in error messages.
        engine->loadData(qml, QUrl(QStringLiteral("qrc:/bench/Bench.qml")));
        const auto roots = engine->rootObjects();
        window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.first());
        if (!window) return;
        item = window->property("bench").value<QQuickItem *>();
        // Synthetic mouse and key events and popup transitions need a window that is really on
        // screen, so an unexposed window counts as a failed bench and the item is cleared.
        if (!QTest::qWaitForWindowExposed(window)) item = nullptr;
    }
    // The engine goes first because it owns the window, whose bindings read the theme. The scope
    // was built on a reference to the state, so it has to go before the state does.
    ~Bench() {
        engine.reset();
        scope.reset();
        state.reset();
    }
    Bench(const Bench &) = delete;
    Bench &operator=(const Bench &) = delete;

    // The first visible item with this object name anywhere in the window, or null.
    QQuickItem *find(const QString &name) const { return findIn(window->contentItem(), name); }
    // Polls find() for up to five seconds, processing events meanwhile, for items that appear only
    // after a popup opens. Returns null on timeout, so the caller has to check the result.
    QQuickItem *waitFor(const QString &name) const {
        QQuickItem *found = nullptr;
        (void)QTest::qWaitFor([&] { return (found = find(name)) != nullptr; }, 5000);
        return found;
    }
    // Clicks the middle of the item in window coordinates. The mapping takes position and scale of
    // the parents into account, so an item of 100 x 40 at scene position (40, 40) is clicked at
    // (90, 60).
    void click(QQuickItem *target) const {
        const QPointF centre =
            target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    }
    // Searches depth first, a parent before its children. An invisible item ends the search of its
    // whole branch, so a null result means either absent or hidden; several tests rely on that to
    // check that something is not shown.
    static QQuickItem *findIn(QQuickItem *root, const QString &name) {
        if (!root || !root->isVisible()) return nullptr;
        if (root->objectName() == name) return root;
        for (QQuickItem *child : root->childItems())
            if (QQuickItem *found = findIn(child, name)) return found;
        return nullptr;
    }
};

// Invokes a QML function by name. Functions with untyped parameters are seen by the meta-object
// system as taking and returning QVariant, hence the argument types. The number of arguments has
// to match the declaration, and two is the most that are passed on. An unknown method logs a
// warning and gives an invalid QVariant.
QVariant call(QObject *object, const char *method, const QVariantList &args = {}) {
    QVariant result;
    bool ok = false;
    switch (args.size()) {
        case 0:
            ok = QMetaObject::invokeMethod(object, method, Q_RETURN_ARG(QVariant, result));
            break;
        case 1:
            ok = QMetaObject::invokeMethod(object, method, Q_RETURN_ARG(QVariant, result),
                                           Q_ARG(QVariant, args[0]));
            break;
        default:
            ok = QMetaObject::invokeMethod(object, method, Q_RETURN_ARG(QVariant, result),
                                           Q_ARG(QVariant, args[0]), Q_ARG(QVariant, args[1]));
    }
    if (!ok) qWarning() << "no method" << method;
    return result;
}

// Turns the result of call() into an object pointer. A JavaScript null, an invalid result and an
// object of another type all come out as nullptr.
template <class T>
T *returned(const QVariant &value) {
    return qobject_cast<T *>(value.value<QObject *>());
}

// Reads the overlayItem property that the Bench window declares, so it works only for windows made
// there. Popups and toasts are parented to this overlay rather than to the content.
QQuickItem *overlayOf(QQuickWindow *window) {
    return window->property("overlayItem").value<QQuickItem *>();
}

// Looks at direct children of the overlay only and, unlike find(), counts invisible toasts too, so
// an empty list means that none is left at all.
QList<QQuickItem *> toastsIn(QQuickWindow *window) {
    QList<QQuickItem *> toasts;
    for (QQuickItem *child : overlayOf(window)->childItems())
        if (child->objectName() == QLatin1String("toast")) toasts.append(child);
    return toasts;
}

QColor colorOf(QObject *object) {
    return object->property("color").value<QColor>();
}

// Compares channel by channel, alpha included, with the tolerance itself still allowed: with the
// default of 2, an alpha of 249 matches 247 but 250 does not. Drawn pixels and fractional
// opacities may be rounded by a step or so.
bool near(const QColor &a, const QColor &b, int tolerance = 2) {
    return std::abs(a.red() - b.red()) <= tolerance &&
           std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance &&
           std::abs(a.alpha() - b.alpha()) <= tolerance;
}

// Meant for the prepare callback of Bench, which runs before the state exists. A test that changes
// the theme of a running bench goes through themeModeProvider() instead.
void useTheme(SettingsStore &store, const char *mode) {
    store.setString(QStringLiteral("theme_mode"), QString::fromLatin1(mode));
}

// The screen item stands for the page that shows a toast and can be deleted separately from the
// bench. The loose component creates an item without a parent, which therefore belongs to no
// window.
const QByteArray kToastBench = R"(
Item {
    id: bench
    anchors.fill: parent
    Item { id: screen; objectName: "screen" }
    function shorten(hold, fade) { Toast.holdMs = hold; Toast.fadeMs = fade }
    function durations() { return [Toast.holdMs, Toast.fadeMs] }
    function toast(message) { return Toast.show(screen, message, "") }
    function toastFromNothing() { return Toast.show(null, "lost", "") }
    Component { id: loose; Item {} }
    function toastOutsideWindow() { return Toast.show(loose.createObject(null), "lost", "") }
}
)";

// The starting value "not closed" differs from "undefined", so a sheet still open can be told from
// one dismissed without a value, and closings reveals a callback that runs twice. The content
// stores itself in bench.content once completed, which gives the C++ side access to it. open()
// sets contentHeight before showing, so the sheet is measured with the requested height.
const QByteArray kSheetBench = R"(
Item {
    id: bench
    anchors.fill: parent
    property string closedWith: "not closed"
    property int closings: 0
    property Item content: null
    property real contentHeight: 1000
    Component {
        id: sheetContent
        Rectangle {
            property var sheet
            objectName: "sheetContent"
            implicitWidth: 1000
            implicitHeight: bench.contentHeight
            color: "#3B82F6"
            Component.onCompleted: bench.content = this
        }
    }
    function open(height) {
        contentHeight = height
        return AdaptiveSheet.show(bench, sheetContent, value => {
            closedWith = value === undefined ? "undefined" : String(value)
            closings++
        })
    }
}
)";

}  // namespace

class TstCommonWidgets : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QQuickStyle::setStyle(QStringLiteral("Material")); }
    void avatarColorIsFixedPerText_data();
    void avatarColorIsFixedPerText();
    void logoPaintsItsGeometry_data();
    void logoPaintsItsGeometry();
    void logoItemIsAsLargeAsItsSize();
    void toastDefaultsToItsTiming();
    void toastOutlivesTheScreenThatShowedIt();
    void toastSitsAtTheTopInTheMiddle_data();
    void toastSitsAtTheTopInTheMiddle();
    void toastWithoutAWindowShowsNothing();
    void toastKeepsTheThemeOfItsMoment();
    void emptyStateButtonNeedsLabelAndAction_data();
    void emptyStateButtonNeedsLabelAndAction();
    void adaptiveSheetFollowsTheWindowWidth_data();
    void adaptiveSheetFollowsTheWindowWidth();
    void adaptiveSheetReportsHowItClosed_data();
    void adaptiveSheetReportsHowItClosed();
    void bottomSheetTakesTheContentHeight_data();
    void bottomSheetTakesTheContentHeight();
    void miniDropdownShowsTheChosenItemAndReportsChoices();
    void hoverZoomEnlargesUnderTheMouse();
    void kpiCardColours_data();
    void kpiCardColours();
};

void TstCommonWidgets::avatarColorIsFixedPerText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("expected");
    // hash = (hash * 31 + code unit) & 0x7FFFFFFF, colour = list[hash % 10]
    QTest::newRow("empty: hash 0") << QString() << QColor(0x22C55E);
    // The steps are 97, then 97 * 31 + 98 = 3105, then 3105 * 31 + 99 = 96354. The last digit
    // picks the colour, here entry 4 of the list.
    QTest::newRow("abc: 97, 3105, 96354") << QStringLiteral("abc") << QColor(0xF59E0B);
    QTest::newRow("a: 97") << QStringLiteral("a") << QColor(0x6366F1);
    QTest::newRow("ab: 3105") << QStringLiteral("ab") << QColor(0x14B8A6);
    QTest::newRow("Zoë: 90, 2901, 90166") << QStringLiteral("Zo\u00EB") << QColor(0xEF4444);
    // Two UTF-16 units, 0xD83D then 0xDE00: 55357, 1772899 (the code point would give 2).
    QTest::newRow("emoji counts code units") << QStringLiteral("\U0001F600") << QColor(0x84CC16);
    // Long enough to pass 31 bits: 1716781005 with the mask, #6366F1 without it.
    QTest::newRow("member id wraps at 31 bits")
        << QStringLiteral("550e8400-e29b-41d4-a716-446655440000") << QColor(0x14B8A6);
}

// Needs no Bench, as avatarColor is a static function of the text alone. The second comparison
// passes a separate QString with the same content, so the colour may depend on nothing but the
// characters.
void TstCommonWidgets::avatarColorIsFixedPerText() {
    QFETCH(QString, text);
    QFETCH(QColor, expected);
    QCOMPARE(AppTheme::avatarColor(text), expected);
    QCOMPARE(AppTheme::avatarColor(QString(text)), AppTheme::avatarColor(text));
}

void TstCommonWidgets::logoPaintsItsGeometry_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<QPointF>("point");  // on the 1024 grid, after the cup's 1.25 scaling
    QTest::addColumn<QColor>("expected");
    // Pixels outside the rounded square stay fully transparent. With a corner radius of 225, the
    // point (80, 80) lies about 205 from the arc's centre (225, 225) and is inside, while (8, 8)
    // lies about 307 away and is outside.
    const QColor clear(0, 0, 0, 0);
    const QColor teal(0x0D9488);
    const QColor white(Qt::white);
    // The cup maps (x, y) to (512 + 1.25 (x - 512), 536 + 1.25 (y - 536)); the handle's
    // centre is (620 - sqrt(86^2 - 75^2), 500) = (577.9, 500), its stroke 640.9 to 686.9.
    const struct {
        const char *name;
        QPointF point;
        QColor expected;
    } points[] = {
        {"corner outside the rounded square", {8, 8}, clear},
        {"square near its corner, inside r 225", {80, 80}, teal},
        {"square left of the cup", {100, 512}, teal},
        {"cup body (370, 600)", {334.5, 616}, white},
        {"play triangle centroid (462, 502)", {449.5, 493.5}, teal},
        {"handle stroke middle (663.9, 500)", {701.9, 491}, white},
        {"inside the handle loop (630, 500)", {659.5, 491}, teal},
        {"right of the handle (700, 500)", {747, 491}, teal},
        {"saucer (480, 692)", {472, 731}, white},
        {"between cup and saucer (480, 658)", {472, 688.5}, teal},
    };
    // Each of the ten points is tried at both sizes, which gives 20 rows. The smaller size shows
    // that the drawing scales as a whole instead of using fixed pixel positions.
    for (const int size : {1024, 256}) {
        for (const auto &p : points) {
            QTest::addRow("%d: %s", size, p.name) << size << p.point << p.expected;
        }
    }
}

void TstCommonWidgets::logoPaintsItsGeometry() {
    QFETCH(int, size);
    QFETCH(QPointF, point);
    QFETCH(QColor, expected);
    const QImage image = AppLogo::render(size);
    QCOMPARE(image.size(), QSize(size, size));
    // Scales the point from the 1024 grid to the image and rounds it: at size 256 the cup body
    // point (334.5, 616) becomes (83.6, 154) and pixel (84, 154) is read. The points keep away
    // from edges, so rounding and antialiasing do not change the colour found.
    const QPoint pixel = (point * size / 1024.0).toPoint();
    const QColor actual = image.pixelColor(pixel);
    QVERIFY2(near(actual, expected), qPrintable(QStringLiteral("%1 at (%2, %3) instead of %4")
                                                    .arg(actual.name(QColor::HexArgb))
                                                    .arg(pixel.x())
                                                    .arg(pixel.y())
                                                    .arg(expected.name(QColor::HexArgb))));
}

// The implicit size has to follow both the size set in QML and a later setSize(), and at once,
// since nothing here waits for an event or a layout pass.
void TstCommonWidgets::logoItemIsAsLargeAsItsSize() {
    Bench bench("Item { AppLogo { objectName: \"logo\"; size: 40 } }");
    QVERIFY(bench.item);
    auto *logo = qobject_cast<AppLogo *>(bench.find(QStringLiteral("logo")));
    QVERIFY(logo);
    QCOMPARE(logo->implicitWidth(), 40.0);
    QCOMPARE(logo->implicitHeight(), 40.0);
    logo->setSize(96);
    QCOMPARE(logo->implicitWidth(), 96.0);
    QCOMPARE(logo->implicitHeight(), 96.0);
}

// The times are in milliseconds. They are read before any test helper changes them, so shorten()
// must not be called in this test.
void TstCommonWidgets::toastDefaultsToItsTiming() {
    Bench bench(kToastBench);
    QVERIFY(bench.item);
    QCOMPARE(call(bench.item, "durations").toList(), (QVariantList{2600, 220}));
}

void TstCommonWidgets::toastOutlivesTheScreenThatShowedIt() {
    Bench bench(kToastBench);
    QVERIFY(bench.item);
    // A short hold and fade keep the test quick, yet 600 ms is long enough for the polling below
    // to catch the toast at full opacity before it goes.
    call(bench.item, "shorten", {600, 40});
    QPointer<QQuickItem> toast = returned<QQuickItem>(call(bench.item, "toast", {"Saved"}));
    QVERIFY(toast);
    QCOMPARE(toast->parentItem(), overlayOf(bench.window));

    // Deleting the screen at once imitates leaving a page right after saving. The toast hangs on
    // the overlay, so it must still be there, fade in fully and later destroy itself, which clears
    // the QPointer.
    delete bench.item->findChild<QQuickItem *>(QStringLiteral("screen"));
    QCOMPARE(toastsIn(bench.window).size(), 1);
    QTRY_COMPARE(toast->property("shown").toReal(), 1.0);
    QTRY_VERIFY(!toast);
    QVERIFY(toastsIn(bench.window).isEmpty());
}

void TstCommonWidgets::toastSitsAtTheTopInTheMiddle_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("wraps");
    QTest::newRow("short") << QStringLiteral("Saved") << false;
    QTest::newRow("long") << QStringLiteral(
                                 "Session closed: 2 h 15 min, three orders, paid in "
                                 "cash, change given, receipt printed")
                          << true;
}

// Over the middle of the top panel, where it covers neither the status bar nor a list's last
// rows (the shell's own check is in the home shell's tests).
void TstCommonWidgets::toastSitsAtTheTopInTheMiddle() {
    QFETCH(QString, message);
    QFETCH(bool, wraps);
    Bench bench(kToastBench);
    QVERIFY(bench.item);
    auto *toast = returned<QQuickItem>(call(bench.item, "toast", {message}));
    QVERIFY(toast);
    QQuickItem *overlay = toast->parentItem();
    QCOMPARE(toast->x() + toast->width() / 2, overlay->width() / 2);
    QCOMPARE(toast->y(), 4.0);
    QVERIFY(toast->width() <= 420);
    if (!wraps) QVERIFY(toast->height() <= 46);  // within the top panel

    auto *text = toast->findChild<QQuickItem *>(QStringLiteral("toastMessage"));
    QVERIFY(text);
    QCOMPARE(text->property("text").toString(), message);
    QCOMPARE(text->property("lineCount").toInt() > 1, wraps);
    if (wraps) QCOMPARE(toast->width(), 420.0);
    auto *icon = toast->findChild<QQuickItem *>(QStringLiteral("toastIcon"));
    QVERIFY(icon);
    QCOMPARE(icon->property("text").toString(), QStringLiteral("\ue86c"));
    QCOMPARE(colorOf(icon), AppTheme::lightTheme().status.accent);
}

// An item that is null or belongs to no window offers no overlay to attach to. The call must then
// return null and leave the overlay of the bench window untouched.
void TstCommonWidgets::toastWithoutAWindowShowsNothing() {
    Bench bench(kToastBench);
    QVERIFY(bench.item);
    QVERIFY(!returned<QObject>(call(bench.item, "toastFromNothing")));
    QVERIFY(!returned<QObject>(call(bench.item, "toastOutsideWindow")));
    QVERIFY(toastsIn(bench.window).isEmpty());
}

void TstCommonWidgets::toastKeepsTheThemeOfItsMoment() {
    Bench bench(kToastBench, 1280, 800, [](SettingsStore &s) { useTheme(s, "light"); });
    QVERIFY(bench.item);
    auto *light = returned<QQuickItem>(call(bench.item, "toast", {"One"}));
    QVERIFY(light);
    auto *lightBox = light->findChild<QQuickItem *>(QStringLiteral("toastBox"));
    QVERIFY(near(colorOf(lightBox), QColor(255, 255, 255, 247)));

    // Switches the theme while the first toast is still showing. A colour bound to the current
    // theme would change in that toast as well, which the repeated check of lightBox would reveal.
    bench.state->themeModeProvider()->set(ThemeModeSetting::ThemeMode::dark);
    auto *dark = returned<QQuickItem>(call(bench.item, "toast", {"Two"}));
    QVERIFY(dark);
    QVERIFY(near(colorOf(dark->findChild<QQuickItem *>(QStringLiteral("toastBox"))),
                 QColor(0, 0, 0, 247)));
    QCOMPARE(colorOf(dark->findChild<QQuickItem *>(QStringLiteral("toastMessage"))),
             QColor(Qt::white));
    // The first one keeps its light look, and both lie on top of each other.
    QVERIFY(near(colorOf(lightBox), QColor(255, 255, 255, 247)));
    QCOMPARE(colorOf(light->findChild<QQuickItem *>(QStringLiteral("toastMessage"))),
             QColor(0x18181B));
    QCOMPARE(toastsIn(bench.window).size(), 2);
    QCOMPARE(dark->y() + dark->height(), light->y() + light->height());
}

void TstCommonWidgets::emptyStateButtonNeedsLabelAndAction_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("withAction");
    QTest::addColumn<bool>("button");
    QTest::newRow("label and action") << QStringLiteral("Add station") << true << true;
    QTest::newRow("action without label") << QString() << true << false;
    QTest::newRow("label without action") << QStringLiteral("Add station") << false << false;
    QTest::newRow("neither") << QString() << false << false;
}

// Label and action are set after loading, so the button has to follow changes of both properties.
// The message is never given, hence its item must not be visible.
void TstCommonWidgets::emptyStateButtonNeedsLabelAndAction() {
    QFETCH(QString, label);
    QFETCH(bool, withAction);
    QFETCH(bool, button);
    Bench bench(R"(
Item {
    id: bench
    anchors.fill: parent
    property int runs: 0
    property string label
    property bool withAction
    function count() { runs++ }
    EmptyState {
        anchors.fill: parent
        icon: "\ue7fd"
        title: "No members yet"
        actionLabel: bench.label
        action: bench.withAction ? bench.count : null
    }
}
)");
    QVERIFY(bench.item);
    bench.item->setProperty("label", label);
    bench.item->setProperty("withAction", withAction);
    QCOMPARE(bench.find(QStringLiteral("emptyStateTitle"))->property("text").toString(),
             QStringLiteral("No members yet"));
    QVERIFY(!bench.find(QStringLiteral("emptyStateMessage")));
    QQuickItem *action = bench.find(QStringLiteral("emptyStateAction"));
    QCOMPARE(action != nullptr, button);
    if (!action) return;
    bench.click(action);
    QTRY_COMPARE(bench.item->property("runs").toInt(), 1);
}

void TstCommonWidgets::adaptiveSheetFollowsTheWindowWidth_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("bottomSheet");
    QTest::newRow("handset, 639") << 639 << true;
    QTest::newRow("tablet, 640") << 640 << false;
    QTest::newRow("desktop, 1280") << 1280 << false;
}

// The limit lies between 639 and 640 pixels: below it the content appears in a drawer from the
// bottom, from 640 on in a centred dialog.
void TstCommonWidgets::adaptiveSheetFollowsTheWindowWidth() {
    QFETCH(int, width);
    QFETCH(bool, bottomSheet);
    Bench bench(kSheetBench, width, 800);
    QVERIFY(bench.item);
    // Makes sure that the window system granted the requested width; otherwise the rows next to
    // the limit would test the wrong side of it.
    QCOMPARE(bench.window->width(), width);
    QPointer<QObject> sheet = returned<QObject>(call(bench.item, "open", {1000}));
    QVERIFY(sheet);
    // The C++ classes behind Drawer and Dialog are private to Qt, so they are told apart by class
    // name instead of by a cast.
    QCOMPARE(sheet->inherits("QQuickDrawer"), bottomSheet);
    QCOMPARE(sheet->inherits("QQuickDialog"), !bottomSheet);
    // A popup reports opened only once its enter transition has ended, so the sizes read below are
    // the final ones.
    QTRY_VERIFY(sheet->property("opened").toBool());
    QVERIFY(sheet->property("modal").toBool());

    auto *content = bench.item->property("content").value<QQuickItem *>();
    QVERIFY(content);
    const qreal sheetWidth = sheet->property("width").toReal();
    const qreal sheetHeight = sheet->property("height").toReal();
    if (bottomSheet) {
        QCOMPARE(sheetWidth, qreal(width));
        QCOMPARE(sheetHeight, 720.0);  // 90 % of the window
        // The window is 800 high, so the sheet stops at 720 and the content of 1000 is squeezed
        // below that, as the handle takes some of the height.
        QVERIFY(content->height() < sheetHeight);
    } else {
        // A 1000 x 1000 content is held to 420 x 560.
        QCOMPARE(sheetWidth, 420.0);
        QCOMPARE(sheetHeight, 560.0);
        QCOMPARE(content->width(), 420.0);
        QCOMPARE(content->height(), 560.0);
    }
}

void TstCommonWidgets::adaptiveSheetReportsHowItClosed_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("dismiss");
    QTest::addColumn<QString>("closedWith");
    QTest::newRow("dialog closed with a value") << 1024 << false << QStringLiteral("42");
    QTest::newRow("dialog dismissed") << 1024 << true << QStringLiteral("undefined");
    QTest::newRow("bottom sheet closed with a value") << 400 << false << QStringLiteral("42");
    QTest::newRow("bottom sheet dismissed") << 400 << true << QStringLiteral("undefined");
}

// Covers both forms of the sheet and both ways out of it. The callback must run exactly once, with
// the value given to close() or with undefined after a dismissal, and afterwards the sheet and its
// content must be destroyed, which the two QPointers show.
void TstCommonWidgets::adaptiveSheetReportsHowItClosed() {
    QFETCH(int, width);
    QFETCH(bool, dismiss);
    QFETCH(QString, closedWith);
    Bench bench(kSheetBench, width, 800);
    QVERIFY(bench.item);
    QPointer<QObject> sheet = returned<QObject>(call(bench.item, "open", {300}));
    QVERIFY(sheet);
    QTRY_VERIFY(sheet->property("opened").toBool());
    QPointer<QQuickItem> content = bench.item->property("content").value<QQuickItem *>();
    QVERIFY(content);

    if (dismiss) {
        QTest::keyClick(bench.window, Qt::Key_Escape);
    } else {
        // The content closes its sheet through the object it receives in its sheet property, so
        // the test takes the same path.
        auto *handle = content->property("sheet").value<QObject *>();
        QVERIFY(handle);
        call(handle, "close", {42});
    }
    QTRY_COMPARE(bench.item->property("closedWith").toString(), closedWith);
    QCOMPARE(bench.item->property("closings").toInt(), 1);
    QTRY_VERIFY(!sheet);
    QVERIFY(!content);
}

void TstCommonWidgets::bottomSheetTakesTheContentHeight_data() {
    QTest::addColumn<int>("contentHeight");
    QTest::addColumn<bool>("capped");
    QTest::newRow("short content") << 300 << false;
    QTest::newRow("content taller than the window") << 2000 << true;
}

// A content of 300 gets its full height, with the sheet somewhat taller to make room for the
// handle. A content of 2000 would not fit, so the sheet stops at 720, 90 % of the window's 800.
void TstCommonWidgets::bottomSheetTakesTheContentHeight() {
    QFETCH(int, contentHeight);
    QFETCH(bool, capped);
    Bench bench(kSheetBench, 400, 800);
    QVERIFY(bench.item);
    QObject *sheet = returned<QObject>(call(bench.item, "open", {contentHeight}));
    QVERIFY(sheet);
    QTRY_VERIFY(sheet->property("opened").toBool());
    auto *content = bench.item->property("content").value<QQuickItem *>();
    QVERIFY(content);
    const qreal height = sheet->property("height").toReal();
    QVERIFY(bench.find(QStringLiteral("adaptiveSheetHandle")));
    if (capped) {
        QCOMPARE(height, 720.0);
        QVERIFY(content->height() < contentHeight);
    } else {
        QCOMPARE(content->height(), qreal(contentHeight));
        QVERIFY(height > contentHeight);
        QVERIFY(height < 720.0);
    }
}

void TstCommonWidgets::miniDropdownShowsTheChosenItemAndReportsChoices() {
    Bench bench(R"(
Item {
    property alias dropdown: dropdown
    anchors.fill: parent
    MiniDropdown {
        id: dropdown
        x: 40; y: 40
        value: "nothing"
        items: [
            { value: "day", label: "Today" },
            { value: "week", label: "This week", icon: "\ue916" },
            { value: "month", label: "This month" }
        ]
    }
}
)");
    QVERIFY(bench.item);
    auto *dropdown = bench.item->property("dropdown").value<QQuickItem *>();
    QVERIFY(dropdown);
    const auto shown = [&] {
        return bench.find(QStringLiteral("miniDropdownLabel"))->property("text").toString();
    };
    // The value "nothing" matches no item, so the label falls back to the first entry.
    QCOMPARE(shown(), QStringLiteral("Today"));
    dropdown->setProperty("value", QStringLiteral("month"));
    QCOMPARE(shown(), QStringLiteral("This month"));

    // The signal is declared in QML and has no C++ member pointer, so it is connected by its
    // signature as text.
    QSignalSpy activated(dropdown, SIGNAL(activated(QVariant)));
    bench.click(dropdown);
    QQuickItem *entry = bench.waitFor(QStringLiteral("miniDropdownEntry1"));
    QVERIFY(entry);
    QCOMPARE(entry->height(), 40.0);
    QVERIFY(bench.find(QStringLiteral("miniDropdownEntry2")));
    // Right below the drop-down (the menu's own top padding aside).
    QQuickItem *first = bench.find(QStringLiteral("miniDropdownEntry0"));
    QVERIFY(first);
    QTRY_VERIFY(std::abs(first->mapToScene({0, 0}).y() -
                         dropdown->mapToScene({0, dropdown->height()}).y()) <= 16);

    bench.click(entry);
    QTRY_COMPARE(activated.size(), 1);
    QCOMPARE(activated.first().first().toString(), QStringLiteral("week"));
    // The owner decides: the value stays until it is set.
    QCOMPARE(shown(), QStringLiteral("This month"));
    // The entry counts as gone once it is hidden, because find() skips invisible items; this shows
    // that the menu closed after the choice.
    QTRY_VERIFY(!bench.find(QStringLiteral("miniDropdownEntry1")));
}

void TstCommonWidgets::hoverZoomEnlargesUnderTheMouse() {
    Bench bench(R"(
Item {
    anchors.fill: parent
    HoverZoom {
        x: 100; y: 100
        Rectangle { implicitWidth: 200; implicitHeight: 120; color: "#0D9488" }
    }
}
)");
    QVERIFY(bench.item);
    QQuickItem *frame = bench.find(QStringLiteral("hoverZoomFrame"));
    QVERIFY(frame);
    QCOMPARE(frame->width(), 200.0);
    QCOMPARE(frame->scale(), 1.0);
    // The frame covers x from 100 to 300 and y from 100 to 220, so this is its centre and the
    // later point (600, 600) is well outside. The scale is awaited because it need not change in
    // the same instant; at 1.03 the width of 200 is drawn as 206.
    QTest::mouseMove(bench.window, QPoint(200, 160));
    QTRY_COMPARE(frame->scale(), 1.03);
    QTest::mouseMove(bench.window, QPoint(600, 600));
    QTRY_COMPARE(frame->scale(), 1.0);
}

void TstCommonWidgets::kpiCardColours_data() {
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("valueColor");
    QTest::addColumn<QColor>("expectedValue");
    QTest::newRow("light, plain value") << false << QString() << QColor(0x18181B);
    QTest::newRow("light, danger value") << false << QStringLiteral("#DC2626") << QColor(0xDC2626);
    QTest::newRow("dark, plain value") << true << QString() << QColor(0xF4F4F5);
    QTest::newRow("dark, success value") << true << QStringLiteral("#4ADE80") << QColor(0x4ADE80);
}

void TstCommonWidgets::kpiCardColours() {
    QFETCH(bool, dark);
    QFETCH(QString, valueColor);
    QFETCH(QColor, expectedValue);
    Bench bench(R"(
Item {
    property alias card: card
    anchors.fill: parent
    KpiCard {
        id: card
        x: 20; y: 20; width: 240
        label: "Revenue today"
        value: "$ 1.250,00"
        icon: "\ue227"
        color: "#3B82F6"
    }
}
)",
                1280, 800, [dark](SettingsStore &s) { useTheme(s, dark ? "dark" : "light"); });
    QVERIFY(bench.item);
    auto *card = bench.item->property("card").value<QQuickItem *>();
    QVERIFY(card);
    // An empty text in the table means that the property is left alone, so the card must choose
    // the value colour by theme.
    if (!valueColor.isEmpty()) card->setProperty("valueColor", QColor(valueColor));
    QQuickItem *value = bench.find(QStringLiteral("kpiCardValue"));
    QVERIFY(value);
    QCOMPARE(colorOf(value), expectedValue);
    QCOMPARE(value->property("text").toString(), QStringLiteral("$ 1.250,00"));
    QCOMPARE(bench.find(QStringLiteral("kpiCardLabel"))->property("text").toString(),
             QStringLiteral("Revenue today"));
    const QColor icon = colorOf(bench.find(QStringLiteral("kpiCardIcon")));
    // QColor::rgb() reports full opacity whatever the alpha is, so this compares the hue only and
    // the 12 % opacity is checked separately on the next line.
    QCOMPARE(icon.rgb(), QColor(0x3B82F6).rgb());
    QVERIFY(std::abs(icon.alphaF() - 0.12) < 0.01);
    // The shadow belongs to the light theme; in the dark one the item must be hidden or absent,
    // both of which find() reports as null.
    QCOMPARE(bench.find(QStringLiteral("kpiCardShadow")) != nullptr, !dark);
}

// Supplies main() with a GUI application object. The moc file has to be included below because the
// class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TstCommonWidgets)
#include "tst_common_widgets.moc"
