#include "l10n/app_localizations.h"
#include "l10n/log_detail_text.h"
#include "l10n/sentence.h"
#include "util/formatting.h"

#include <QFont>
#include <QTextLayout>
#include <QtTest>

#include <algorithm>
#include <limits>

namespace {

// A sentence as the screens show it: the text and, in reading order, the pieces a reader must
// meet in that order (inserted values and words of the sentence itself).
struct Expected {
    QString text;
    QStringList pieces;
};

bool isBidiControl(QChar c) {
    const char16_t u = c.unicode();
    return u == 0x200E || u == 0x200F || (u >= 0x202A && u <= 0x202E) ||
           (u >= 0x2066 && u <= 0x2069);
}

// The direction a piece reads in on its own: that of its first strong letter, left to right
// for figures alone.
bool readsRightToLeft(const QString &piece) {
    for (const QChar c : piece) {
        switch (c.direction()) {
            case QChar::DirL:
                return false;
            case QChar::DirR:
            case QChar::DirAL:
                return true;
            default:
                break;
        }
    }
    return false;
}

// One line laid out as a Text item lays out a plain string: its direction taken from the
// text itself, no direction imposed from outside. What a reader sees is the characters from
// left to right; each character's place in that order is its rank.
class Laid {
public:
    explicit Laid(const QString &text) : m_ranks(text.size(), -1) {
        QTextLayout layout(text, QFont(QStringLiteral("Noto Sans"), 12));
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(100000);
        layout.endLayout();
        int rank = 0;
        int last = -1;
        for (qreal x = 0.125; x < line.naturalTextWidth(); x += 0.25) {
            const int at = line.xToCursor(x, QTextLine::CursorOnCharacter);
            if (at == last || at < 0 || at >= text.size()) continue;
            last = at;
            if (m_ranks[at] < 0) m_ranks[at] = rank++;
        }
    }

    // -1 for a character drawn as no glyph of its own (a control, one of a ligature's).
    int rank(qsizetype at) const { return m_ranks.at(at); }

    // The leftmost and rightmost ranks of the characters of [from, from + length).
    std::pair<int, int> extent(qsizetype from, qsizetype length) const {
        int left = std::numeric_limits<int>::max();
        int right = -1;
        for (qsizetype at = from; at < from + length; ++at) {
            if (m_ranks.at(at) < 0) continue;
            left = std::min(left, m_ranks.at(at));
            right = std::max(right, m_ranks.at(at));
        }
        return {left, right};
    }

private:
    QList<int> m_ranks;
};

// Each piece's characters in its own reading order, and the pieces in the sentence's.
void checkVisualOrder(const Expected &expected, bool rightToLeft) {
    const Laid laid(expected.text);
    const QString &text = expected.text;
    qsizetype from = 0;
    std::optional<std::pair<int, int>> previous;
    for (const QString &piece : expected.pieces) {
        const qsizetype at = text.indexOf(piece, from);
        QVERIFY2(at >= 0, qPrintable(u"\"%1\" not in \"%2\""_qs.arg(piece, text)));
        from = at + piece.size();

        // Inside the piece: one character after the other in the piece's own direction.
        const bool pieceRtl = readsRightToLeft(piece);
        int last = -1;
        for (qsizetype i = at; i < at + piece.size(); ++i) {
            const int rank = laid.rank(i);
            if (rank < 0 || isBidiControl(text.at(i))) continue;
            if (last >= 0) {
                QVERIFY2(pieceRtl ? rank < last : rank > last,
                         qPrintable(u"\"%1\" is broken up at \"%2\" in \"%3\""_qs.arg(
                             piece, text.at(i), text)));
            }
            last = rank;
        }

        // Between pieces: the sentence's direction, each piece whole on its side.
        const auto extent = laid.extent(at, piece.size());
        QVERIFY2(extent.second >= 0, qPrintable(u"\"%1\" is not drawn"_qs.arg(piece)));
        if (previous) {
            const bool inOrder =
                rightToLeft ? extent.second < previous->first : extent.first > previous->second;
            QVERIFY2(inOrder, qPrintable(u"\"%1\" is on the wrong side of the piece before it "
                                         u"in \"%2\""_qs.arg(piece, text)));
        }
        previous = extent;
    }
}

}  // namespace

class TstSentence : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setCurrencySymbol(QStringLiteral("$")); }
    void valuesKeepTheirPlaceInTheSentence_data();
    void valuesKeepTheirPlaceInTheSentence();
    void standaloneAmountReadsAsOneUnit_data();
    void standaloneAmountReadsAsOneUnit();
    void valuesAreIsolatedOnce();
    void labelFollowsTheLanguage_data();
    void labelFollowsTheLanguage();
    void upperCaseFollowsTheLanguage_data();
    void upperCaseFollowsTheLanguage();
    void checkoutDetailNamesTheMethodInTheLanguage_data();
    void checkoutDetailNamesTheMethodInTheLanguage();
};

void TstSentence::valuesKeepTheirPlaceInTheSentence_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QStringList>("pieces");

    const QString negative = money(-97.08);
    const QString large = money(12560.30);
    const QString total = money(127.08);
    const QString latinName = QStringLiteral("Maya Chen");
    const QString arabicName = QStringLiteral("ليلى حداد");
    const QString date = QStringLiteral("07.03.2026 12:00");
    const QString path = QStringLiteral("/home/maya/Documents/parlorbox.sqlite");

    // The checkout warning of a wallet going below zero.
    QTest::newRow("ar negative balance")
        << u"ar"_qs << u"checkoutWalletNegative"_qs << QStringList{money(-97.08)}
        << QStringList{u"الدفع"_qs, negative};
    QTest::newRow("fa negative balance")
        << u"fa"_qs << u"checkoutWalletNegative"_qs << QStringList{money(-97.08)}
        << QStringList{u"پرداخت"_qs, negative};
    QTest::newRow("en negative balance")
        << u"en"_qs << u"checkoutWalletNegative"_qs << QStringList{money(-97.08)}
        << QStringList{u"Paying"_qs, negative};
    // The insufficient-balance dialog: two amounts in their order.
    QTest::newRow("ar balance and due")
        << u"ar"_qs << u"checkoutInsufficientBody"_qs << QStringList{money(12560.30), money(127.08)}
        << QStringList{u"الرصيد"_qs, large, u"والمستحق"_qs, total};
    QTest::newRow("fa balance and due")
        << u"fa"_qs << u"checkoutInsufficientBody"_qs << QStringList{money(12560.30), money(127.08)}
        << QStringList{u"موجودی"_qs, large, total};
    // A Latin name first in a right-to-left sentence, and the other way round.
    QTest::newRow("fa Latin name first")
        << u"fa"_qs << u"memberDeleteConfirm"_qs << QStringList{latinName}
        << QStringList{latinName, u"حذف"_qs};
    QTest::newRow("ar Latin name") << u"ar"_qs << u"memberDeleteConfirm"_qs
                                   << QStringList{latinName} << QStringList{u"حذف"_qs, latinName};
    QTest::newRow("en Arabic name")
        << u"en"_qs << u"memberDeleteConfirm"_qs << QStringList{arabicName}
        << QStringList{u"Delete"_qs, arabicName};
    QTest::newRow("fa Arabic name")
        << u"fa"_qs << u"memberDeleteConfirm"_qs << QStringList{arabicName}
        << QStringList{arabicName, u"حذف"_qs};
    // The shift difference on screen and in print, and a top-up's credit.
    QTest::newRow("ar over") << u"ar"_qs << u"shiftOver"_qs << QStringList{money(12.0)}
                             << QStringList{u"زيادة"_qs, money(12.0)};
    QTest::newRow("fa short") << u"fa"_qs << u"shiftShort"_qs << QStringList{money(1230.5)}
                              << QStringList{money(1230.5), u"کسری"_qs};
    QTest::newRow("ar credit") << u"ar"_qs << u"campaignPurchased"_qs << QStringList{money(230.68)}
                               << QStringList{u"الباقة"_qs, money(230.68)};
    // An amount glued to a word: the hourly rate of a card, a package's bonus.
    QTest::newRow("ar hourly rate") << u"ar"_qs << u"ratePerHour"_qs << QStringList{money(35)}
                                    << QStringList{money(35), u"ساعة"_qs};
    QTest::newRow("fa hourly rate") << u"fa"_qs << u"ratePerHour"_qs << QStringList{money(-2.5)}
                                    << QStringList{money(-2.5), u"ساعت"_qs};
    QTest::newRow("ar bonus") << u"ar"_qs << u"campaignBonusAmount"_qs << QStringList{money(200)}
                              << QStringList{money(200), u"مكافأة"_qs};
    // A date and a file name.
    QTest::newRow("ar since date") << u"ar"_qs << u"recentCheckoutsSince"_qs << QStringList{date}
                                   << QStringList{u"منذ"_qs, date};
    QTest::newRow("fa database file")
        << u"fa"_qs << u"startupFile"_qs << QStringList{isolatedLeftToRight(path)}
        << QStringList{u"فایل"_qs, path};
    // A sentence that begins with the product's name is still a right-to-left one.
    QTest::newRow("fa product name first") << u"fa"_qs << u"startupUnchanged"_qs << QStringList{}
                                           << QStringList{u"Parlorbox"_qs, u"فایل"_qs};
    QTest::newRow("en database file")
        << u"en"_qs << u"startupFile"_qs << QStringList{isolatedLeftToRight(path)}
        << QStringList{u"File"_qs, path};
}

// Laid out with nothing but the text to go by, as a label lays it out.
void TstSentence::valuesKeepTheirPlaceInTheSentence() {
    QFETCH(QString, language);
    QFETCH(QString, key);
    QFETCH(QStringList, values);
    QFETCH(QStringList, pieces);
    const AppLocalizations l10n = lookupAppLocalizations(language);
    const QString text = l10n.text(key.toLatin1().constData(), values);
    checkVisualOrder({text, pieces}, l10n.isRightToLeft());
}

void TstSentence::standaloneAmountReadsAsOneUnit_data() {
    QTest::addColumn<double>("amount");
    QTest::newRow("negative") << -98.33;
    QTest::newRow("large") << 12401.98;
    QTest::newRow("zero") << 0.0;
}

// An amount on its own (a total under a heading) and as a sentence's value read the same.
void TstSentence::standaloneAmountReadsAsOneUnit() {
    QFETCH(double, amount);
    checkVisualOrder({money(amount), {money(amount)}}, false);
    // In a right-to-left sentence made of nothing but the amount.
    setInterfaceLanguage(u"ar"_qs);
    checkVisualOrder({sentence(u"%1"_qs, {money(amount)}), {money(amount)}}, true);
    setInterfaceLanguage(u"en"_qs);
}

void TstSentence::valuesAreIsolatedOnce() {
    // In a right-to-left sentence every value gets an isolate, one already isolated keeps its
    // own; in a left-to-right one only a value with right-to-left letters needs one.
    QCOMPARE(
        sentence(u"%1 · %2 · %3"_qs, {money(5), u"Cola"_qs, isolatedLeftToRight(u"/tmp"_qs)}, true),
        u"\u200F\u2068$5,00\u2069 · \u2068Cola\u2069 · \u2066/tmp\u2069"_qs);
    QCOMPARE(sentence(u"%1 · %2 · %3"_qs, {money(5), u"كولا"_qs, isolatedLeftToRight(u"/tmp"_qs)},
                      false),
             u"$5,00 · \u2068كولا\u2069 · \u2066/tmp\u2069"_qs);
    // Two isolates side by side are not one: the pair is isolated as a whole.
    const QString two = isolated(u"a"_qs) + u" "_qs + isolated(u"b"_qs);
    QVERIFY(!isIsolated(two));
    QCOMPARE(sentence(u"%1"_qs, {two}, false), isolated(two));
    QCOMPARE(sentence(u"%1"_qs, {two}, true), u"\u200F"_qs + isolated(two));
    // Substitution stays one pass: a value holding "%2" is kept as it is.
    QCOMPARE(sentence(u"%1 %2"_qs, {u"50%2"_qs, u"x"_qs}, false), u"50%2 x"_qs);
    // A right-to-left sentence is marked once, at its start.
    QCOMPARE(sentence(u"\u200F%1 نقدًا"_qs, {u"7"_qs}, true), u"\u200F\u20687\u2069 نقدًا"_qs);
}

void TstSentence::labelFollowsTheLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("expected");
    QTest::newRow("en") << u"en"_qs << u"Total: $127,08"_qs;
    QTest::newRow("fr") << u"fr"_qs << u"Total : $127,08"_qs;
    QTest::newRow("zh") << u"zh"_qs << u"合计：$127,08"_qs;
    QTest::newRow("ar") << u"ar"_qs << u"\u200F\u2068الإجمالي\u2069: \u2068$127,08\u2069"_qs;
}

void TstSentence::labelFollowsTheLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, expected);
    const AppLocalizations l10n = lookupAppLocalizations(language);
    const QString text = l10n.labelled(l10n.text("labelTotal"), money(127.08));
    QCOMPARE(text, expected);
    checkVisualOrder({text, {l10n.text("labelTotal"), money(127.08)}}, l10n.isRightToLeft());
}

void TstSentence::upperCaseFollowsTheLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("tr") << u"tr"_qs << u"Siparişler"_qs << u"SİPARİŞLER"_qs;
    QTest::newRow("en") << u"en"_qs << u"Orders"_qs << u"ORDERS"_qs;
    QTest::newRow("de") << u"de"_qs << u"Bestellungen"_qs << u"BESTELLUNGEN"_qs;
}

void TstSentence::upperCaseFollowsTheLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    setInterfaceLanguage(language);
    QCOMPARE(upperCased(text), expected);
    setInterfaceLanguage(u"en"_qs);
}

void TstSentence::checkoutDetailNamesTheMethodInTheLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("method");
    QTest::newRow("ar cash") << u"ar"_qs << u"PS5 #1 · cash"_qs << u"payCash"_qs;
    QTest::newRow("fa card") << u"fa"_qs << u"Table 2 · card"_qs << u"payCard"_qs;
    QTest::newRow("en wallet") << u"en"_qs << u"PS5 #1 · wallet"_qs << u"payWallet"_qs;
}

void TstSentence::checkoutDetailNamesTheMethodInTheLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, stored);
    QFETCH(QString, method);
    const AppLocalizations l10n = lookupAppLocalizations(language);
    const ActivityLog entry{.type = LogType::sessionCheckout, .detail = stored};
    const QString shown = logDetailText(l10n, entry);
    const QString station = stored.section(u" · "_qs, 0, 0);
    const QString name = l10n.text(method.toLatin1().constData());
    QVERIFY2(!shown.contains(stored.section(u" · "_qs, 1)) || language == u"en", qPrintable(shown));
    checkVisualOrder({shown, {station, name}}, l10n.isRightToLeft());

    // Other entries, and a method this release does not know, keep their stored text.
    const ActivityLog other{.type = LogType::memberCreate, .detail = u"cash · card"_qs};
    QCOMPARE(logDetailText(l10n, other), other.detail);
    const ActivityLog unknown{.type = LogType::sessionCheckout, .detail = u"PS5 · cheque"_qs};
    QCOMPARE(logDetailText(l10n, unknown), unknown.detail);
}

QTEST_MAIN(TstSentence)
#include "tst_sentence.moc"
