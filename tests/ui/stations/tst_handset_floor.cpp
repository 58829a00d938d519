// The floor of a venue with long names and large amounts on a handset, by the real root in
// English and Arabic: every station's name shows whole, the figures beside it give way first
// and nothing draws over anything; the session's checkout button stays inside the window with
// a large bill; an amount field keeps its currency symbol beside the number at the field's
// start edge.

#include "ui/base/second_ticker.h"
#include "ui_driver.h"
#include "ui_fixture.h"

#include <QtQuickTest/quicktest.h>
#include <QtTest>

namespace {

const QString longIdle = QStringLiteral("PlayStation 5 Pro Championship Lounge");
const QString longRunning = QStringLiteral("Grand Tournament Snooker Table");
const QString longMember = QStringLiteral("Alexandria Konstantinopoulou-Whitfield");
const QString arabicIdle = QStringLiteral("طاولة البلياردو الكبرى");
const QStringList shortNames = {QStringLiteral("PS5 Lounge 1"), QStringLiteral("Xbox Series X"),
                                QStringLiteral("VR Booth")};

QStringList allNames() {
    return shortNames + QStringList{longIdle, longRunning, arabicIdle};
}

QRectF sceneRect(const QQuickItem *item) {
    return QRectF(item->mapToScene(QPointF(0, 0)), item->size());
}

QString describe(const QRectF &r) {
    return QStringLiteral("[%1..%2 x %3..%4]")
        .arg(r.left())
        .arg(r.right())
        .arg(r.top())
        .arg(r.bottom());
}

bool inside(const QRectF &inner, const QRectF &outer) {
    return inner.left() >= outer.left() - 0.5 && inner.right() <= outer.right() + 0.5 &&
           inner.top() >= outer.top() - 0.5 && inner.bottom() <= outer.bottom() + 0.5;
}

// The station card's visible frame: the one child the hover zoom holds.
QQuickItem *cardBody(QQuickItem *card) {
    QQuickItem *frame = UiVenue::findIn(card, QStringLiteral("hoverZoomFrame"));
    return frame && !frame->childItems().isEmpty() ? frame->childItems().constFirst() : nullptr;
}

struct Floor {
    QString bigSession;
};

// Stations of short and long names, one running with a member's long name and a bill past
// 100,000, one booked (its progress bar), the rest idle.
Floor seed(UiVenue &venue) {
    AppRepository &repo = venue.repo();
    QHash<QString, QString> ids;
    for (const QString &name : allNames())
        ids.insert(name, await(repo.createStation(StationKind::billiards, name, 35.0)));
    const QString member = await(repo.createMember(longMember, 0.0));
    const QString big =
        await(repo.startSession(ids.value(longRunning), std::nullopt, member, false, 0.0));
    await(repo.addOrderItem(big, QStringLiteral("Tournament entry"), 3, 41000.0));
    await(repo.startSession(ids.value(QStringLiteral("VR Booth")), 60, std::nullopt, false, 0.0));
    venue.clock.advance(40 * 60);
    venue.ui->scope().ticker()->tick();  // the cards read the time at once, not a second later
    return Floor{big};
}

void unlockedIn(SettingsStore &s, const QString &language) {
    s.setBool(QStringLiteral("start_locked"), false);
    s.setString(QStringLiteral("locale"), language);
    s.setString(QStringLiteral("currency_symbol"), QStringLiteral("$"));
}

void handsetTable() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("width");
    QTest::newRow("en, 420") << QStringLiteral("en") << 420;
    QTest::newRow("ar, 420") << QStringLiteral("ar") << 420;
    QTest::newRow("en, 360") << QStringLiteral("en") << 360;
    QTest::newRow("ar, 360") << QStringLiteral("ar") << 360;
}

}  // namespace

class TstHandsetFloor : public QObject {
    Q_OBJECT
private slots:
    void everyNameShowsWhole_data() { handsetTable(); }
    void everyNameShowsWhole();
    void stripeAndProgressStartAtTheStartEdge_data();
    void stripeAndProgressStartAtTheStartEdge();
    void checkoutButtonStaysInTheWindow_data() { handsetTable(); }
    void checkoutButtonStaysInTheWindow();
    void amountSymbolStaysBesideTheNumber_data();
    void amountSymbolStaysBesideTheNumber();
};

void TstHandsetFloor::everyNameShowsWhole() {
    QFETCH(QString, language);
    QFETCH(int, width);
    UiVenue venue([&](SettingsStore &s) { unlockedIn(s, language); }, width, 820);
    seed(venue);
    for (const QString &name : allNames()) {
        QQuickItem *card = venue.waitFor("stationCard_" + name);
        QVERIFY2(card, qPrintable(name));
    }
    QVERIFY(QQuickTest::qWaitForPolish(venue.window()));
    const QRectF window(QPointF(0, 0), venue.window()->size());

    for (const QString &name : allNames()) {
        QQuickItem *card = venue.find("stationCard_" + name);
        QQuickItem *body = cardBody(card);
        QVERIFY(body);
        const QRectF cardRect = sceneRect(body);
        QVERIFY2(cardRect.left() >= -0.5 && cardRect.right() <= window.right() + 0.5,
                 qPrintable(name + " card at " + describe(cardRect)));

        QQuickItem *label = UiVenue::findIn(card, "stationName_" + name);
        QVERIFY2(label, qPrintable(name));
        const qreal implicit = label->implicitWidth();
        const int lines = label->property("lineCount").toInt();
        const QString state = QStringLiteral("%1: width %2, implicit %3, %4 line(s)%5")
                                  .arg(name)
                                  .arg(label->width())
                                  .arg(implicit)
                                  .arg(lines)
                                  .arg(label->property("truncated").toBool() ? ", cut" : "");
        QVERIFY2(!label->property("truncated").toBool(), qPrintable(state));
        QVERIFY2(implicit <= label->width() + 0.5 || lines > 1, qPrintable(state));
        QVERIFY2(inside(sceneRect(label), cardRect), qPrintable(state));

        // The rate or the charge is there too, whole, and apart from the name.
        QQuickItem *figure = UiVenue::findIn(card, "stationFigure_" + name);
        QVERIFY2(figure, qPrintable(name));
        QVERIFY2(!figure->property("truncated").toBool(), qPrintable(name));
        QVERIFY2(figure->implicitWidth() <= figure->width() + 0.5, qPrintable(name));
        QVERIFY2(inside(sceneRect(figure), cardRect),
                 qPrintable(name + " figure at " + describe(sceneRect(figure))));
        QVERIFY2(!sceneRect(figure).intersects(sceneRect(label)),
                 qPrintable(name + ": figure " + describe(sceneRect(figure)) + ", name " +
                            describe(sceneRect(label))));

        // No value of a row draws over its label; one too long is cut with an ellipsis.
        for (QQuickItem *value : UiVenue::findAllIn(card, QStringLiteral("stationRowValue"))) {
            QQuickItem *rowLabel = UiVenue::findIn(value->parentItem(), "stationRowLabel");
            QVERIFY(rowLabel);
            const QString row = name + ": " + rowLabel->property("text").toString() + " / " +
                                value->property("text").toString();
            QVERIFY2(!sceneRect(value).intersects(sceneRect(rowLabel)), qPrintable(row));
            QVERIFY2(inside(sceneRect(value), cardRect), qPrintable(row));
            QVERIFY2(value->implicitWidth() <= value->width() + 0.5 ||
                         value->property("truncated").toBool(),
                     qPrintable(row));
        }
    }
    // The member's long name is among those rows, cut rather than drawn over "Member".
    QQuickItem *running = venue.find("stationCard_" + longRunning);
    bool memberShown = false;
    for (QQuickItem *value : UiVenue::findAllIn(running, QStringLiteral("stationRowValue")))
        memberShown |= value->property("text").toString() == longMember;
    QVERIFY(memberShown);
}

void TstHandsetFloor::stripeAndProgressStartAtTheStartEdge_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("en") << QStringLiteral("en") << false;
    QTest::newRow("ar") << QStringLiteral("ar") << true;
}

// The status stripe and the filled part of the progress bar stand at the card's start edge:
// the right one in Arabic.
void TstHandsetFloor::stripeAndProgressStartAtTheStartEdge() {
    QFETCH(QString, language);
    QFETCH(bool, rightToLeft);
    UiVenue venue([&](SettingsStore &s) { unlockedIn(s, language); }, 420, 820);
    seed(venue);
    QQuickItem *card = venue.waitFor(QStringLiteral("stationCard_VR Booth"));
    QVERIFY(card);
    QVERIFY(QQuickTest::qWaitForPolish(venue.window()));
    const QRectF body = sceneRect(cardBody(card));
    QQuickItem *stripe = UiVenue::findIn(card, QStringLiteral("stationStripe"));
    QQuickItem *track = UiVenue::findIn(card, QStringLiteral("stationProgress"));
    QQuickItem *fill = UiVenue::findIn(card, QStringLiteral("stationProgressFill"));
    QVERIFY(stripe && track && fill);
    const QRectF s = sceneRect(stripe), t = sceneRect(track), f = sceneRect(fill);
    // Forty minutes of sixty: partly filled.
    QVERIFY2(f.width() > t.width() * 0.2 && f.width() < t.width() * 0.8,
             qPrintable(describe(f) + " in " + describe(t)));
    if (rightToLeft) {
        QVERIFY2(qAbs(s.right() - body.right()) <= 0.5,
                 qPrintable(describe(s) + " in " + describe(body)));
        QVERIFY2(qAbs(f.right() - t.right()) <= 0.5,
                 qPrintable(describe(f) + " in " + describe(t)));
    } else {
        QVERIFY2(qAbs(s.left() - body.left()) <= 0.5,
                 qPrintable(describe(s) + " in " + describe(body)));
        QVERIFY2(qAbs(f.left() - t.left()) <= 0.5, qPrintable(describe(f) + " in " + describe(t)));
    }
}

// A bill past 100,000 makes the amounts of the checkout bar long; its button stays whole inside
// the window, and so does what is left to collect.
void TstHandsetFloor::checkoutButtonStaysInTheWindow() {
    QFETCH(QString, language);
    QFETCH(int, width);
    UiVenue venue([&](SettingsStore &s) { unlockedIn(s, language); }, width, 820);
    const Floor floor = seed(venue);
    QVERIFY(venue.waitFor("stationCard_" + longRunning));
    UiDriver driver{venue};
    QVERIFY(driver.openSession(floor.bigSession));
    QQuickItem *button = driver.waitStill(QStringLiteral("checkoutButton"));
    QVERIFY(button);
    QVERIFY(QQuickTest::qWaitForPolish(venue.window()));
    const QRectF window(QPointF(0, 0), venue.window()->size());
    QQuickItem *due = venue.find(QStringLiteral("checkoutBarToCollect"));
    QVERIFY(due);
    QVERIFY2(due->property("text").toString().contains(QStringLiteral("123.0")),
             qPrintable(due->property("text").toString()));
    QVERIFY2(inside(sceneRect(button), window), qPrintable(describe(sceneRect(button))));
    QVERIFY2(inside(sceneRect(due), window), qPrintable(describe(sceneRect(due))));
    QQuickItem *text = venue.find(QStringLiteral("checkoutButtonText"));
    QVERIFY(text);
    QVERIFY2(inside(sceneRect(text), sceneRect(button)), qPrintable(describe(sceneRect(text))));
    QVERIFY(!sceneRect(due).intersects(sceneRect(button)));
}

void TstHandsetFloor::amountSymbolStaysBesideTheNumber_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("en") << QStringLiteral("en") << false;
    QTest::newRow("ar") << QStringLiteral("ar") << true;
}

// The station form's rate: the number from the field's start edge with its currency symbol
// just before it (to its left in both directions, as money is written), and the cursor of the
// emptied field at the start edge.
void TstHandsetFloor::amountSymbolStaysBesideTheNumber() {
    QFETCH(QString, language);
    QFETCH(bool, rightToLeft);
    UiVenue venue([&](SettingsStore &s) { unlockedIn(s, language); }, 420, 820);
    seed(venue);
    UiDriver driver{venue};
    QVERIFY(driver.clickWhenShown(QStringLiteral("stationAddButton")));
    QVERIFY(driver.typeInto(QStringLiteral("stationFormRate"), QStringLiteral("12401.98")));
    QQuickItem *field = venue.find(QStringLiteral("stationFormRate"));
    QQuickItem *symbol = UiVenue::findIn(field, QStringLiteral("amountSymbol"));
    QVERIFY(symbol);
    QCOMPARE(symbol->property("text").toString(), QStringLiteral("$"));
    QVERIFY(QQuickTest::qWaitForPolish(venue.window()));

    // positionToRectangle() measures from the text's area, inside the field's padding.
    auto caretAt = [&](int position) {
        QRectF r;
        QMetaObject::invokeMethod(field, "positionToRectangle", Q_RETURN_ARG(QRectF, r),
                                  Q_ARG(int, position));
        return field->mapToScene(r.topLeft()).x() + field->property("leftPadding").toReal();
    };
    const QString text = field->property("text").toString();
    const qreal first = caretAt(0), last = caretAt(int(text.size()));
    const qreal numberLeft = std::min(first, last), numberRight = std::max(first, last);
    const QRectF f = sceneRect(field), s = sceneRect(symbol);
    const QString where = QStringLiteral("field %1, symbol %2, number %3..%4")
                              .arg(describe(f), describe(s))
                              .arg(numberLeft)
                              .arg(numberRight);
    // The digits read left to right in both languages.
    QVERIFY2(last > first, qPrintable(where));
    // The symbol just before the number.
    QVERIFY2(s.right() <= numberLeft + 0.5 && numberLeft - s.right() <= 12, qPrintable(where));
    if (rightToLeft) {
        QVERIFY2(f.right() - numberRight <= 16, qPrintable(where));
        QVERIFY2(numberLeft - f.left() > f.width() / 2, qPrintable(where));
    } else {
        QVERIFY2(s.left() - f.left() <= 16, qPrintable(where));
        QVERIFY2(f.right() - numberRight > f.width() / 2, qPrintable(where));
    }

    // Emptied, the cursor waits at the start edge.
    QTest::keySequence(venue.window(), QKeySequence::SelectAll);
    QTest::keyClick(venue.window(), Qt::Key_Backspace);
    QTRY_COMPARE(field->property("text").toString(), QString());
    QVERIFY(QQuickTest::qWaitForPolish(venue.window()));
    const QRectF cursor = field->property("cursorRectangle").toRectF();
    const qreal at = field->mapToScene(cursor.topLeft()).x();
    const QString empty = QStringLiteral("cursor at %1 in %2").arg(at).arg(describe(f));
    if (rightToLeft)
        QVERIFY2(f.right() - at <= 16, qPrintable(empty));
    else
        QVERIFY2(at - f.left() <= s.width() + 24, qPrintable(empty));
    const QRectF emptySymbol = sceneRect(symbol);
    QVERIFY2(emptySymbol.left() >= f.left() && emptySymbol.right() <= f.right(),
             qPrintable(describe(emptySymbol)));
}

QTEST_MAIN(TstHandsetFloor)
#include "tst_handset_floor.moc"
