// The reconciliation day as the owner reads it: the reports page, the transactions' footer and
// CSV, and the shift report on screen and on paper, each figure in the texts they show.

#include "live_settle.h"
#include "providers/derived/members_by_id.h"
#include "providers/models/cashiers_model.h"
#include "providers/models/stations_model.h"
#include "providers/ranges/report_summary_value.h"
#include "providers/ranges/sessions_of_range.h"
#include "providers/ranges/transactions_of_range.h"
#include "providers/settings.h"
#include "providers/venue_clock.h"
#include "reconciliation_day.h"
#include "screen_venue.h"
#include "ui/receipts/shift_report_document.h"
#include "ui/reports/report_rows.h"
#include "ui/reports/reports_page_model.h"
#include "ui/shell/shift_report_lines.h"
#include "ui/transactions/transactions_page_model.h"
#include "util/formatting.h"
#include "view_model_inputs.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// The venue with the lists and values the three screens read, before the day is run on it.
struct Screens : ScreenVenue {
    ReportRange reportRange{clock.clock()};
    ReportSummaryValue summary{*repo, reportRange};
    SessionsOfRange sessions{reportRange, *repo, 100};
    StationsModel stations{repo->watchStations()};
    CashiersModel cashiers{repo->watchCashiers()};
    MembersById membersById{repo->watchMembers()};
    TxnRange txnRange{clock.clock()};
    TransactionsOfRange transactions{txnRange, *repo, 200};
    CurrencySetting currency{store, settings::keys::currency};
    VenueClock venueClock{clock.clock()};
};

QStringList field(const QList<ReportRow> &rows, QString ReportRow::*member) {
    QStringList out;
    for (const ReportRow &row : rows) out << row.*member;
    return out;
}

QStringList moneyList(std::initializer_list<double> amounts) {
    QStringList out;
    for (double amount : amounts) out << money(amount);
    return out;
}

}  // namespace

class TestReconciliationScreens : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        m_venue = std::make_unique<Screens>();
        m_day = std::make_unique<ReconciliationDay>(*m_venue);
        QVERIFY(settle(*m_venue->db));
    }
    void cleanupTestCase() {
        m_day.reset();
        m_venue.reset();
    }
    void reportsPage();
    void transactionsFooterAndCsv();
    void shiftReportOnScreenAndOnPaper();

private:
    std::unique_ptr<Screens> m_venue;
    std::unique_ptr<ReconciliationDay> m_day;
};

void TestReconciliationScreens::reportsPage() {
    Screens &v = *m_venue;
    ReportsPageModel page;
    withInputs(page, {{"summaryValue", &v.summary},
                      {"sessionsOfRange", &v.sessions},
                      {"stationList", &v.stations},
                      {"cashierList", &v.cashiers},
                      {"membersById", &v.membersById},
                      {"language", &v.language}});
    QTRY_COMPARE(page.sessionsText(), u"5"_s);
    QTRY_COMPARE(page.moneyTakenText(), money(214.75));
    // Sales, and money taken beside them.
    QCOMPARE(page.revenueText(), money(200.75));
    QCOMPARE(page.packagesText(), money(50.0));
    // Settled: the cash prepayment under cash, the rest of its bill under card.
    QCOMPARE(field(page.methods()->rows(), &ReportRow::key),
             (QStringList{u"cash"_s, u"card"_s, u"wallet"_s}));
    QCOMPARE(field(page.methods()->rows(), &ReportRow::amountText), moneyList({55.0, 51.75, 94.0}));
    QCOMPARE(field(page.methods()->rows(), &ReportRow::countText),
             (QStringList{u"2×  "_s, u"2×  "_s, u"2×  "_s}));
    QCOMPARE(field(page.moneyTaken()->rows(), &ReportRow::key),
             (QStringList{u"play"_s, u"topUps"_s, u"refunds"_s, u"packages"_s, u"paidIn"_s,
                          u"paidOut"_s, u"cash"_s, u"card"_s}));
    QCOMPARE(field(page.moneyTaken()->rows(), &ReportRow::amountText),
             moneyList({106.75, 65.0, -15.0, 50.0, 20.0, -12.0, 123.0, 91.75}));
    // One cashier: her money taken holds the package once.
    QCOMPARE(page.cashiers()->rows().size(), 1);
    const ReportRow aylin = page.cashiers()->rows().first();
    QCOMPARE(aylin.name, u"Aylin"_s);
    QCOMPARE(aylin.sessionsText, money(200.75));
    QCOMPARE(aylin.packagesText, money(50.0));
    QCOMPARE(aylin.amountText, money(214.75));
}

void TestReconciliationScreens::transactionsFooterAndCsv() {
    Screens &v = *m_venue;
    TransactionsPageModel page;
    QTemporaryDir folder;
    page.setExportFolder(folder.path());
    withInputs(page, {{"transactions", &v.transactions},
                      {"repository", v.repo.get()},
                      {"language", &v.language},
                      {"currency", &v.currency},
                      {"clock", &v.venueClock}});
    QVERIFY(settle(*v.db));
    // Not the sum of the entries, which holds the wallet checkouts' bills: the money taken.
    QTRY_COMPARE(page.totalText(), u"Money taken: "_s + money(214.75));
    QCOMPARE(page.takenByMethodText(), u"Cash: "_s + money(123.0) + u" · Card: "_s + money(91.75));

    QSignalSpy exported(&page, &TransactionsPageModel::exported);
    const QString path = folder.filePath(u"day.csv"_s);
    page.exportCsv(QUrl::fromLocalFile(path));
    QTRY_COMPARE(exported.count(), 1);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u"\r\n"_s);
    const QStringList expected{
        u",Money taken,Play and orders,106.75"_s,
        u",Money taken,Wallet top-ups,65.00"_s,
        u",Money taken,Wallet refunds,-15.00"_s,
        u",Money taken,Package sales,50.00"_s,
        u",Money taken,Cash paid in,20.00"_s,
        u",Money taken,Cash paid out,-12.00"_s,
        u",Money taken,Cash,123.00"_s,
        u",Money taken,Card,91.75"_s,
        u",Money taken,Total,214.75"_s,
    };
    const qsizetype at = lines.indexOf(expected.first());
    QVERIFY2(at > 0, qPrintable(lines.join(u'\n')));
    QCOMPARE(lines.mid(at, expected.size()), expected);
    QCOMPARE(lines.at(at - 1), u",,,"_s);
}

void TestReconciliationScreens::shiftReportOnScreenAndOnPaper() {
    Screens &v = *m_venue;
    const ShiftReport report = await(v.repo->shiftReportFor(m_day->shift));
    QList<ShiftReportLine> money;
    for (const ShiftReportLine &line : shiftReportLines(report)) {
        if (line.label.startsWith(u"Money taken"_s) || line.label.startsWith(u"Sales"_s) ||
            line.label.startsWith(u"Expected cash"_s) || line.label.startsWith(u"Opening float"_s))
            money.append(line);
    }
    const QList<ShiftReportLine> expected{
        {u"Money taken"_s, ::money(214.75)},
        {u"Money taken · Play and orders"_s, ::money(106.75)},
        {u"Money taken · Wallet top-ups"_s, ::money(65.0)},
        {u"Money taken · Package sales"_s, ::money(50.0)},
        {u"Money taken · Wallet refunds"_s, ::money(-15.0)},
        {u"Money taken · Cash paid in"_s, ::money(20.0)},
        {u"Money taken · Cash paid out"_s, ::money(-12.0)},
        {u"Money taken · Cash"_s, ::money(123.0)},
        {u"Money taken · Card"_s, ::money(91.75)},
        {u"Sales"_s, u"5 · "_s + ::money(200.75)},
        {u"Sales · Cash"_s, ::money(55.0)},
        {u"Sales · Card"_s, ::money(51.75)},
        {u"Sales · Wallet"_s, ::money(94.0)},
        {u"Opening float"_s, ::money(100.0)},
        {u"Expected cash"_s, ::money(223.0), true},
    };
    QCOMPARE(money, expected);

    // On paper the same lines, each label beside its amount.
    const ShiftReportDocument document(report, std::nullopt, u"Parlor"_s,
                                       lookupAppLocalizations(u"en"_s));
    const QString html = document.html(PaperLayout::sheet);
    for (const ShiftMoneyLine &line :
         shiftMoneyLines(report, [](const char *key) { return qtTrId(key); })) {
        QVERIFY2(html.contains(line.label.toHtmlEscaped()), qPrintable(line.label));
        QVERIFY2(html.contains(line.value.toHtmlEscaped()), qPrintable(line.value));
    }
}

QTEST_MAIN(TestReconciliationScreens)
#include "tst_reconciliation_screens.moc"
