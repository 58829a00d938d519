#include "l10n/log_type_label.h"
#include "live_settle.h"
#include "providers/ranges/transactions_of_range.h"
#include "providers/settings.h"
#include "providers/venue_clock.h"
#include "screen_venue.h"
#include "ui/transactions/transaction_rows.h"
#include "ui/transactions/transactions_page_model.h"
#include "util/formatting.h"
#include "view_model_inputs.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The rows a page of the list holds.
constexpr qint64 kPage = 200;

// A member whose wallet moves, and the transactions of today's range as the page reads them.
struct Counter : ScreenVenue {
    TxnRange range{clock.clock()};
    TransactionsOfRange transactions{range, *repo, kPage};
    CurrencySetting currency{store, settings::keys::currency};
    VenueClock venueClock{clock.clock()};
    QString member;

    Counter() { member = await(repo->createMember(u"Ada"_qs, 0)); }
    void adjust(double amount) {
        clock.advance(1);
        // Paid in or handed back in cash: money taken.
        await(repo->adjustWallet(member, std::nullopt, amount, Tender::cash));
    }
    // The page, handed what the transactions page hands it.
    TransactionsPageModel &open(TransactionsPageModel &page) {
        return withInputs(page, {{"transactions", &transactions},
                                 {"repository", repo.get()},
                                 {"language", &language},
                                 {"currency", &currency},
                                 {"clock", &venueClock}});
    }
};

QString rowText(TransactionsPageModel &page, int row, int role) {
    TransactionRowsModel *rows = page.rows();
    return rows->data(rows->index(row, 0), role).toString();
}

}  // namespace

class TstTransactionsModels : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setCurrencySymbol(u"$"_qs); }
    void typesFoundByLabel_data();
    void typesFoundByLabel();
    void csvAmounts_data();
    void csvAmounts();
    void csvRowOfAnEntry();
    void searchCountAndTotal();
    void totalsCoverRowsNotLoadedYet();
    void labelsFollowTheLanguage();
    void checkoutRowsShowTheirReceipt();
};

void TstTransactionsModels::typesFoundByLabel_data() {
    QTest::addColumn<QString>("query");
    QTest::addColumn<QList<LogType>>("types");
    QTest::newRow("wallet") << u"wallet"_qs << QList<LogType>{LogType::walletAdjust};
    QTest::newRow("any case, trimmed") << u" CHECK "_qs << QList<LogType>{LogType::sessionCheckout};
    // QCOMPARE compares lists element by element, so the order of the types counts too.
    QTest::newRow("in two labels")
        << u"a"_qs << QList<LogType>{LogType::walletAdjust, LogType::campaignPurchase};
    QTest::newRow("label of no transaction type") << u"started"_qs << QList<LogType>{};
    // Every label contains the empty string, so a plain substring test would find all types here;
    // a blank query needs its own case.
    QTest::newRow("empty finds no type") << u"  "_qs << QList<LogType>{};
}

void TstTransactionsModels::typesFoundByLabel() {
    QFETCH(QString, query);
    QFETCH(QList<LogType>, types);
    QCOMPARE(transactionTypesLabelled(lookupAppLocalizations(u"en"_qs), query), types);
}

void TstTransactionsModels::csvAmounts_data() {
    QTest::addColumn<std::optional<double>>("amount");
    QTest::addColumn<QString>("text");
    QTest::newRow("absent") << std::optional<double>() << u"0.00"_qs;
    QTest::newRow("negative") << std::optional<double>(-12.5) << u"-12.50"_qs;
    // Grouping or a decimal comma would put a comma inside a CSV field.
    QTest::newRow("not grouped, point") << std::optional<double>(1234.5) << u"1234.50"_qs;
    // 0.125 is exact in binary, so this is a true tie: it goes to 0.13, where rounding half to
    // even would give 0.12.
    QTest::newRow("rounded to cents") << std::optional<double>(0.125) << u"0.13"_qs;
}

void TstTransactionsModels::csvAmounts() {
    QFETCH(std::optional<double>, amount);
    QFETCH(QString, text);
    QCOMPARE(transactionAmountCsv(amount), text);
}

void TstTransactionsModels::csvRowOfAnEntry() {
    const QDateTime ts(QDate(2025, 3, 9), QTime(14, 5, 7));
    const ActivityLog entry{u"id"_qs, ts, LogType::walletAdjust, u"Ada"_qs, -3.0};
    // The type label is passed in, so the caller decides the language of the row.
    QCOMPARE(transactionCsvRow(u"Wallet adjustment"_qs, entry),
             (QStringList{formatDateTime(ts), u"Wallet adjustment"_qs, u"Ada"_qs, u"-3.00"_qs}));
    QCOMPARE(transactionCsvHeader(lookupAppLocalizations(u"en"_qs)),
             (QStringList{u"Date"_qs, u"Type"_qs, u"Detail"_qs, u"Amount"_qs}));
}

void TstTransactionsModels::searchCountAndTotal() {
    Counter venue;
    venue.adjust(20);
    venue.adjust(-7.5);
    const QString other = await(venue.repo->createMember(u"Bo"_qs, 0));
    await(venue.repo->updateMember(other, u"Bo wallet"_qs, std::nullopt));  // no transaction

    TransactionsPageModel page;
    venue.open(page);
    QAbstractItemModelTester tester(page.rows());
    QVERIFY(settle(*venue.db));
    QCOMPARE(page.rows()->rowCount(), 2);
    QCOMPARE(page.countText(), u"2"_qs);
    QCOMPARE(page.totalText(), u"Money taken: "_qs + money(12.5));
    QCOMPARE(page.takenByMethodText(), u"Cash: "_qs + money(12.5) + u" · Card: "_qs + money(0));
    QCOMPARE(rowText(page, 0, TransactionRowsModel::AmountTextRole), money(-7.5));
    QCOMPARE(page.rows()->data(page.rows()->index(0, 0), TransactionRowsModel::NegativeRole),
             QVariant(true));
    QCOMPARE(rowText(page, 1, TransactionRowsModel::TypeLabelRole), u"Wallet adjustment"_qs);

    page.setQuery(u"nobody"_qs);
    QVERIFY(settle(*venue.db));
    QVERIFY(page.empty());
    QCOMPARE(page.countText(), u"0"_qs);
    // The money taken is the range's: a search finds entries, not money.
    QCOMPARE(page.totalText(), u"Money taken: "_qs + money(12.5));

    page.setQuery(u"WALLET"_qs);
    QVERIFY(settle(*venue.db));
    QCOMPARE(page.rows()->rowCount(), 2);
    QCOMPARE(page.countText(), u"2"_qs);

    // A new transaction shows up with the search kept.
    venue.adjust(5);
    QVERIFY(settle(*venue.db));
    QCOMPARE(page.countText(), u"3"_qs);
    QCOMPARE(page.totalText(), u"Money taken: "_qs + money(17.5));
}

void TstTransactionsModels::totalsCoverRowsNotLoadedYet() {
    Counter venue;
    const int many = int(kPage) + 30;
    for (int i = 0; i < many; ++i) venue.adjust(1.5);

    TransactionsPageModel page;
    venue.open(page);
    QVERIFY(settle(*venue.db));
    QCOMPARE(page.rows()->rowCount(), int(kPage));
    QCOMPARE(page.countText(), QString::number(many));
    QCOMPARE(page.totalText(), u"Money taken: "_qs + money(many * 1.5));

    page.rows()->loadMore();
    QVERIFY(settle(*venue.db));
    QCOMPARE(page.rows()->rowCount(), many);
}

void TstTransactionsModels::labelsFollowTheLanguage() {
    Counter venue;
    venue.adjust(4);
    TransactionsPageModel page;
    venue.open(page);
    QVERIFY(settle(*venue.db));
    QSignalSpy redrawn(page.rows(), &QAbstractItemModel::dataChanged);

    venue.language.setLanguage(u"de"_qs);
    const AppLocalizations german = lookupAppLocalizations(u"de"_qs);
    QVERIFY(logTypeLabel(german, LogType::walletAdjust) != u"Wallet adjustment"_qs);
    QVERIFY(redrawn.count() > 0);
    QCOMPARE(rowText(page, 0, TransactionRowsModel::TypeLabelRole),
             logTypeLabel(german, LogType::walletAdjust));
    QVERIFY(page.totalText().startsWith(german.text("moneyTaken") + u": "_qs));
    venue.language.setLanguage(u"en"_qs);
}

void TstTransactionsModels::checkoutRowsShowTheirReceipt() {
    Counter venue;
    const QString station =
        await(venue.repo->createStation(StationKind::billiards, u"Table 1"_qs, 60.0));
    for (int i = 0; i < 2; ++i) {
        const QString session =
            await(venue.repo->startSession(station, std::nullopt, std::nullopt, false, 0.0));
        venue.clock.advance(600);
        await(venue.repo->checkout(session, PaymentMethod::cash, std::nullopt));
    }
    venue.adjust(4);

    TransactionsPageModel page;
    venue.open(page);
    QVERIFY(settle(*venue.db));
    QCOMPARE(page.rows()->rowCount(), 3);
    QCOMPARE(page.rows()->roleNames().value(TransactionRowsModel::ReceiptTextRole),
             QByteArray("receiptText"));
    // Newest first: the adjustment has no receipt.
    QCOMPARE(rowText(page, 0, TransactionRowsModel::ReceiptTextRole), QString());
    QCOMPARE(rowText(page, 1, TransactionRowsModel::ReceiptTextRole), u"No. 000002"_qs);
    QCOMPARE(rowText(page, 2, TransactionRowsModel::ReceiptTextRole), u"No. 000001"_qs);
    venue.language.setLanguage(u"de"_qs);
    QCOMPARE(rowText(page, 1, TransactionRowsModel::ReceiptTextRole), u"Nr. 000002"_qs);
    venue.language.setLanguage(u"en"_qs);
}

QTEST_MAIN(TstTransactionsModels)
#include "tst_transactions_models.moc"
