#include "ui/reports/bar_chart_painter.h"
#include "ui_driver.h"
#include "ui_fixture.h"

#include <QtQuickTest/quicktest.h>
#include <QtTest>

using namespace Qt::StringLiterals;

// Right to left, the screens mirror from their start edge: the first figure of a strip, a
// Latin name in an Arabic row, the chart's amounts and the way to add an order stand where an
// Arabic reader starts, as they stand at the left in English.
namespace {

constexpr int handset = 420;
constexpr int tablet = 900;
constexpr int desktop = 1280;

// A venue "Cue Corner" signed in, in `language`, with a station "PS5 One" running a walk-in
// session, a product "Cola", a member "Ada Lovelace", a package "Gold" and the counter's shift
// open.
struct MirrorVenue {
    UiVenue venue;
    UiDriver ui{venue};
    QString sessionId;

    MirrorVenue(const QString &language, int width)
        : venue(
              [&language](SettingsStore &s) {
                  s.setBool(u"start_locked"_s, false);
                  s.setString(u"locale"_s, language);
                  s.setString(u"venue_name"_s, u"Cue Corner"_s);
              },
              width) {
        AppRepository &repo = venue.repo();
        venue.openShift();
        const QString station =
            await(repo.createStation(StationKind::playstation, u"PS5 One"_s, 60.0));
        await(repo.createMember(u"Ada Lovelace"_s, 30.0));
        await(repo.createProduct(u"Cola"_s, 2.5, u"Drinks"_s, std::nullopt));
        await(repo.createCampaign(u"Gold"_s, 100, 20));
        sessionId = await(repo.startSession(station, std::nullopt, std::nullopt, false, 0.0));
    }

    bool rightToLeft() const { return venue.state->languageProvider()->rightToLeft(); }
};

// The first visible text item under `root` whose text contains `text`.
QQuickItem *textItemIn(QQuickItem *root, const QString &text) {
    if (!root || !root->isVisible()) return nullptr;
    if (root->inherits("QQuickText") && root->property("text").toString().contains(text))
        return root;
    for (QQuickItem *child : root->childItems())
        if (QQuickItem *found = textItemIn(child, text)) return found;
    return nullptr;
}

QQuickItem *flickableAbove(QQuickItem *item) {
    for (QQuickItem *at = item ? item->parentItem() : nullptr; at; at = at->parentItem())
        if (at->inherits("QQuickFlickable")) return at;
    return nullptr;
}

QRectF box(QQuickItem *item, QQuickItem *in) {
    return item->mapRectToItem(in, QRectF(QPointF(), item->size()));
}

QString described(const QRectF &r) {
    return u"%1..%2"_s.arg(r.left()).arg(r.right());
}

}  // namespace

class TstMirroring : public QObject {
    Q_OBJECT
private slots:
    void stripStartsAtTheStartEdge_data();
    void stripStartsAtTheStartEdge();
    void latinTextStandsAtTheStartEdge_data();
    void latinTextStandsAtTheStartEdge();
    void chartAmountsStandAtTheStartEdge_data();
    void chartAmountsStandAtTheStartEdge();
    void addOrderKeepsItsSide_data();
    void addOrderKeepsItsSide();
    void newSessionIconStandsAtTheStartEdge_data();
    void newSessionIconStandsAtTheStartEdge();
};

void TstMirroring::stripStartsAtTheStartEdge_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("card");
    // The figure strips, the floor's filter tabs and the menu's category tabs.
    const QList<std::pair<QString, QString>> strips = {{u"navStations"_s, u"kpi_occupancy"_s},
                                                       {u"navMembers"_s, u"kpi_totalMembers"_s},
                                                       {u"navReports"_s, u"reportKpi_revenue"_s},
                                                       {u"navStations"_s, u"filterTab_all"_s},
                                                       {u"navMenu"_s, u"categoryTab_all"_s}};
    for (const QString &language : {u"ar"_s, u"en"_s})
        for (const int width : {handset, tablet, desktop})
            for (const auto &[page, card] : strips)
                QTest::addRow("%s, %s, %d", qPrintable(language), qPrintable(card), width)
                    << language << width << page << card;
}

// The strips scroll sideways where their cards or tabs do not fit: the first one is where the
// eye starts, whole, before anything is scrolled.
void TstMirroring::stripStartsAtTheStartEdge() {
    QFETCH(QString, language);
    QFETCH(int, width);
    QFETCH(QString, page);
    QFETCH(QString, card);
    MirrorVenue v(language, width);
    QVERIFY(v.ui.openPage(page));
    QQuickItem *first = v.venue.waitFor(card);
    QVERIFY(first);
    QQuickItem *strip = flickableAbove(first);
    QVERIFY(strip);
    QVERIFY(QQuickTest::qWaitForPolish(v.venue.window()));
    QTest::qWait(50);  // a flick's own settling
    const QRectF at = box(first, strip);
    const QString where = u"card at %1 in a strip 0..%2 wide, content %3"_s.arg(described(at))
                              .arg(strip->width())
                              .arg(strip->property("contentWidth").toReal());
    QVERIFY2(at.left() >= -0.5 && at.right() <= strip->width() + 0.5, qPrintable(where));
    if (v.rightToLeft())
        QVERIFY2(qAbs(at.right() - strip->width()) < 1, qPrintable(where));
    else
        QVERIFY2(qAbs(at.left()) < 1, qPrintable(where));
    // And the strip itself is inside the window.
    const QRectF shown = box(strip, v.venue.window()->contentItem());
    QVERIFY2(shown.left() >= -0.5 && shown.right() <= v.venue.window()->width() + 0.5,
             qPrintable(described(shown)));
}

void TstMirroring::latinTextStandsAtTheStartEdge_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("scene");
    QTest::addColumn<QString>("within");
    QTest::addColumn<QString>("text");
    for (const QString &language : {u"ar"_s, u"en"_s}) {
        const QByteArray name = language.toUtf8();
        const char *l = name.constData();
        QTest::addRow("%s, session title, handset", l)
            << language << handset << u"session"_s << u"sessionTitle"_s << u"PS5 One"_s;
        QTest::addRow("%s, session title, dialog", l)
            << language << desktop << u"session"_s << u"sessionTitle"_s << u"PS5 One"_s;
        QTest::addRow("%s, order line", l)
            << language << desktop << u"session"_s << u"orderLine_0"_s << u"Cola"_s;
        QTest::addRow("%s, add-order sheet", l)
            << language << handset << u"addOrder"_s << u"productRow_Cola"_s << u"Cola"_s;
        QTest::addRow("%s, member picker", l)
            << language << desktop << u"memberPicker"_s << u"memberPick_Ada Lovelace"_s << u"Ada"_s;
        QTest::addRow("%s, package offer", l)
            << language << desktop << u"package"_s << u"campaignOffer_Gold"_s << u"Gold"_s;
        QTest::addRow("%s, venue name", l)
            << language << desktop << u"venue"_s << u"settingsBody"_s << u"Cue Corner"_s;
        QTest::addRow("%s, about", l)
            << language << desktop << u"about"_s << u"settingsBody"_s << u"Parlorbox"_s;
    }
}

// A Label with no alignment of its own follows its text: a Latin name sat at the left of an
// Arabic row, far from the right where the row's other texts start.
void TstMirroring::latinTextStandsAtTheStartEdge() {
    QFETCH(QString, language);
    QFETCH(int, width);
    QFETCH(QString, scene);
    QFETCH(QString, within);
    QFETCH(QString, text);
    MirrorVenue v(language, width);
    await(v.venue.repo().addOrderItem(v.sessionId, u"Cola"_s, 2, 2.5));
    if (scene == u"package") {
        QVERIFY(v.ui.openPage(u"navMembers"_s));
        QVERIFY(v.ui.clickWhenShown(u"memberRow_Ada Lovelace"_s));
        QVERIFY(v.ui.clickWhenShown(u"packageBuyButton"_s));
    } else if (scene == u"venue" || scene == u"about") {
        QVERIFY(v.ui.clickWhenShown(u"nav_navSettings"_s));
        QVERIFY(v.ui.clickWhenShown(u"settingsGroup_"_s + scene));
    } else {
        QVERIFY(v.ui.openSession(v.sessionId));
        if (scene == u"addOrder") QVERIFY(v.ui.clickWhenShown(u"orderAddButton"_s));
        if (scene == u"memberPicker") QVERIFY(v.ui.clickWhenShown(u"assignMemberButton"_s));
    }
    QQuickItem *container = v.ui.waitStill(within);
    QVERIFY(container);
    QQuickItem *label = textItemIn(container, text);
    QVERIFY(label);
    QVERIFY(QQuickTest::qWaitForPolish(v.venue.window()));
    QQuickItem *row = label->parentItem();
    const QRectF space = box(label, row);
    const QRectF drawn = label->mapRectToItem(row, label->boundingRect());
    const QString where = u"text at %1 in a label at %2"_s.arg(described(drawn), described(space));
    // Room to spare, or either alignment would pass.
    QVERIFY2(space.width() > drawn.width() + 20, qPrintable(where));
    if (v.rightToLeft())
        QVERIFY2(qAbs(drawn.right() - space.right()) < 1.5, qPrintable(where));
    else
        QVERIFY2(qAbs(drawn.left() - space.left()) < 1.5, qPrintable(where));
}

void TstMirroring::chartAmountsStandAtTheStartEdge_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("width");
    QTest::newRow("ar, desktop") << u"ar"_s << desktop;
    QTest::newRow("ar, handset") << u"ar"_s << handset;
    QTest::newRow("en, desktop") << u"en"_s << desktop;
}

// The revenue chart reads from its amounts outwards, oldest day first: right to left the
// amounts stand at the right and the days run leftwards.
void TstMirroring::chartAmountsStandAtTheStartEdge() {
    QFETCH(QString, language);
    QFETCH(int, width);
    MirrorVenue v(language, width);
    // An hour of play checked out today: the week's chart has its bars.
    v.venue.clock.advance(60 * 60);
    await(v.venue.repo().checkout(v.sessionId, PaymentMethod::cash, std::nullopt));
    QVERIFY(v.ui.openPage(u"navReports"_s));
    auto *chart = qobject_cast<BarChartPainter *>(v.venue.waitFor(u"reportChart"_s));
    QVERIFY(chart);
    QTRY_VERIFY(chart->values().size() >= 2);
    QVERIFY(QQuickTest::qWaitForPolish(v.venue.window()));
    const QRectF axis = chart->axisBand();
    const QList<QRectF> bars = chart->bars();
    const QString where = u"amounts at %1, first bar at %2, last at %3, chart 0..%4"_s
                              .arg(described(axis), described(bars.first()), described(bars.last()))
                              .arg(chart->width());
    QVERIFY2(axis.left() >= 0 && axis.right() <= chart->width(), qPrintable(where));
    for (const QRectF &bar : bars)
        QVERIFY2(!bar.intersects(axis.adjusted(0, -1, 0, 1)) && bar.left() >= 0 &&
                     bar.right() <= chart->width(),
                 qPrintable(where));
    if (v.rightToLeft()) {
        QVERIFY2(axis.right() == chart->width(), qPrintable(where));
        QVERIFY2(bars.first().left() > bars.last().right(), qPrintable(where));
    } else {
        QVERIFY2(axis.left() == 0, qPrintable(where));
        QVERIFY2(bars.first().right() < bars.last().left(), qPrintable(where));
    }
}

void TstMirroring::addOrderKeepsItsSide_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("ordersFirst");
    for (const QString &language : {u"ar"_s, u"en"_s})
        for (const int width : {handset, desktop})
            for (const bool ordersFirst : {false, true})
                QTest::addRow("%s, %d, %s", qPrintable(language), width,
                              ordersFirst ? "orders, then none" : "none, then orders")
                    << language << width << ordersFirst;
}

// "+ Add order" stands at the end of the orders' heading, with orders and without.
void TstMirroring::addOrderKeepsItsSide() {
    QFETCH(QString, language);
    QFETCH(int, width);
    QFETCH(bool, ordersFirst);
    MirrorVenue v(language, width);
    AppRepository &repo = v.venue.repo();
    if (ordersFirst) await(repo.addOrderItem(v.sessionId, u"Cola"_s, 2, 2.5));
    // Opened from its card on the floor, as at the counter.
    QVERIFY(v.ui.clickWhenShown(u"stationCard_PS5 One"_s));
    QQuickItem *page = v.venue.find(u"sessionPage"_s);
    QVERIFY(page);
    QVERIFY(v.venue.waitFor(ordersFirst ? u"orderLine_0"_s : u"ordersEmpty"_s));
    QQuickItem *button = v.ui.waitStill(u"orderAddButton"_s);
    QVERIFY(button);
    const QRectF before = box(button, page);

    if (ordersFirst) {
        const QString line = await(v.venue.state->database().run([](Connection &c) {
            return QString::fromStdString(
                c.database().execAndGet("SELECT id FROM order_items").getString());
        }));
        await(repo.removeOrderItem(line));
        QVERIFY(v.venue.waitFor(u"ordersEmpty"_s));
    } else {
        await(repo.addOrderItem(v.sessionId, u"Cola"_s, 2, 2.5));
        QVERIFY(v.venue.waitFor(u"orderLine_0"_s));
        QTRY_VERIFY(!v.venue.find(u"ordersEmpty"_s));
    }
    QVERIFY(QQuickTest::qWaitForPolish(v.venue.window()));
    button = v.venue.find(u"orderAddButton"_s);
    QVERIFY(button);
    const QRectF after = box(button, page);
    const QString where =
        u"first at %1, then at %2, page 0..%3"_s.arg(described(before), described(after))
            .arg(page->width());
    QVERIFY2(qAbs(after.left() - before.left()) < 1, qPrintable(where));
    // At the end of the heading: the left right to left.
    for (const QRectF &at : {before, after}) {
        if (v.rightToLeft())
            QVERIFY2(at.right() < page->width() / 2, qPrintable(where));
        else
            QVERIFY2(at.left() > page->width() / 2, qPrintable(where));
    }
}

void TstMirroring::newSessionIconStandsAtTheStartEdge_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("width");
    for (const QString &language : {u"ar"_s, u"en"_s})
        for (const int width : {handset, desktop})
            QTest::addRow("%s, %d", qPrintable(language), width) << language << width;
}

// The new-session sheet's head: the station's icon first, then the title beside it.
void TstMirroring::newSessionIconStandsAtTheStartEdge() {
    QFETCH(QString, language);
    QFETCH(int, width);
    MirrorVenue v(language, width);
    await(v.venue.repo().createStation(StationKind::billiards, u"Pool 2"_s, 40.0));
    QVERIFY(v.ui.clickWhenShown(u"stationCard_Pool 2"_s));
    QQuickItem *dialog = v.ui.waitStill(u"newSessionDialog"_s);
    QVERIFY(dialog);
    QQuickItem *icon = v.venue.find(u"newSessionIcon"_s);
    QQuickItem *title = v.venue.find(u"newSessionTitle"_s);
    QVERIFY(icon && title);
    const QRectF iconAt = box(icon, dialog);
    const QRectF titleAt = box(title, dialog);
    const QString where =
        u"icon at %1, title at %2, sheet 0..%3"_s.arg(described(iconAt), described(titleAt))
            .arg(dialog->width());
    if (v.rightToLeft()) {
        QVERIFY2(iconAt.left() > titleAt.right(), qPrintable(where));
        QVERIFY2(qAbs(iconAt.right() - (dialog->width() - 20)) < 1, qPrintable(where));
    } else {
        QVERIFY2(iconAt.right() < titleAt.left(), qPrintable(where));
        QVERIFY2(qAbs(iconAt.left() - 20) < 1, qPrintable(where));
    }
}

QTEST_MAIN(TstMirroring)
#include "tst_mirroring.moc"
