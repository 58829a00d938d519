#include "data/table_ops.h"
#include "l10n/app_localizations.h"
#include "l10n/log_type_label.h"
#include "live_settle.h"
#include "providers/models/cashiers_model.h"
#include "providers/ranges/logs_of_range.h"
#include "providers/settings.h"
#include "providers/venue_clock.h"
#include "screen_venue.h"
#include "stdout_capture.h"
#include "ui/logs/log_page_model.h"
#include "ui/logs/log_presentation.h"
#include "ui/logs/log_rows.h"
#include "util/csv_export.h"
#include "util/formatting.h"
#include "view_model_inputs.h"

#include <QAbstractItemModelTester>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <set>

using namespace Qt::StringLiterals;

namespace {

// Default time of an entry. The entries of aDay() all share it, so the order expected from
// filterLogs is that of the input list, not one sorted by time.
const QDateTime noon(QDate(2026, 3, 7), QTime(12, 0, 0));

// Puts the time last so that tests can leave it out; ActivityLog itself takes it second, right
// after the id.
ActivityLog entry(const QString &id, LogType type, const QString &detail,
                  std::optional<double> amount = std::nullopt, QDateTime ts = noon) {
    return ActivityLog{id, std::move(ts), type, detail, amount};
}

// A little of everything a day at the counter writes, newest first.
QList<ActivityLog> aDay() {
    using enum LogType;
    // The details overlap on purpose of the searches: "PS5 #1" occurs in an order, a checkout, a
    // station and a session start, and "Mia" in shift and cashier entries. Changing a text here
    // changes the expected ids in filter_data().
    return {
        entry(u"shift-close"_s, shiftClose, u"Mia"_s),
        entry(u"checkout-2"_s, sessionCheckout, u"Table 2 · card"_s, 40.0),
        entry(u"wallet"_s, walletAdjust, u"Ada · top-up"_s, 15.0),
        entry(u"member-del"_s, memberDelete, u"Bob"_s),
        entry(u"order-add"_s, orderAdd, u"Cola x2 · PS5 #1"_s, 6.0),
        entry(u"checkout-1"_s, sessionCheckout, u"PS5 #1 · cash"_s, 22.5),
        entry(u"package"_s, campaignPurchase, u"Gold → Ada"_s, 100.0),
        entry(u"product-upd"_s, productUpdate, u"Cola"_s),
        entry(u"station-add"_s, stationCreate, u"PS5 #1"_s),
        entry(u"start"_s, sessionStart, u"PS5 #1"_s),
        entry(u"member-add"_s, memberCreate, u"Ada"_s),
        entry(u"cashier-add"_s, cashierCreate, u"Mia"_s),
        entry(u"shift-open"_s, shiftOpen, u"Mia"_s),
    };
}

QStringList idsOf(const QList<ActivityLog> &entries) {
    QStringList ids;
    for (const ActivityLog &e : entries) ids << e.id;
    return ids;
}

// Reads the ids through data() and a role, as a view would, so both the row order and the role are
// covered.
QStringList shownIds(LogRowsModel &rows) {
    QStringList ids;
    for (int i = 0; i < rows.rowCount(); ++i)
        ids << rows.data(rows.index(i), LogRowsModel::EntryIdRole).toString();
    return ids;
}

// A role without a value gives an empty string here, so a comparison with an empty text does not
// tell a missing value from an empty one.
QString rowText(LogRowsModel &rows, int row, int role) {
    return rows.data(rows.index(row), role).toString();
}

// The log's range and its entries as the application makes them, and what else the page reads.
struct LogVenue : ScreenVenue {
    LogRange range{clock.clock()};
    LogsOfRange logs{range, *repo};
    CurrencySetting currency{store, settings::keys::currency};
    VenueClock venueClock{clock.clock()};
    CashiersModel cashiers{repo->watchCashiers()};

    // The page, handed what the log page hands it; it leaves the range as it is.
    LogPageModel &open(LogPageModel &page) {
        return withInputs(page, {{"logs", &logs},
                                 {"range", &range},
                                 {"language", &language},
                                 {"currency", &currency},
                                 {"clock", &venueClock},
                                 {"cashiers", &cashiers}});
    }
};

void writeLog(TestVenue &venue, const ActivityLog &log) {
    await(venue.db->run([log](Connection &c) { sql::insertRecord(c, tables::activityLogs, log); }));
}

// The bytes of a file, byte order mark included.
QByteArray readFile(const QString &path) {
    QFile file(path);
    // A marker instead of empty bytes, so a file that cannot be opened is told apart from an empty
    // one when a comparison fails.
    if (!file.open(QIODevice::ReadOnly)) return "<unreadable>";
    return file.readAll();
}

}  // namespace

class TstLogModels : public QObject {
    Q_OBJECT
public slots:
    // QDesktopServices calls the handler by its name with the URL, so it has to be a slot with
    // this signature. It stays out of the private slots because those are the tests.
    void fileOpened(const QUrl &) {}

private slots:
    void initTestCase() {
        setCurrencySymbol(u"₺"_s);
        // Written files are not handed to the desktop.
        QDesktopServices::setUrlHandler(u"file"_s, this, "fileOpened");
    }
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler(u"file"_s); }
    void typeLooks_data();
    void typeLooks();
    void everyTypeHasItsOwnLabel_data();
    void everyTypeHasItsOwnLabel();
    void groups_data();
    void groups();
    void filter_data();
    void filter();
    void amountTexts_data();
    void amountTexts();
    void csvRowsAsShown();
    void cashierColumnNamesWhoWasSignedIn_data();
    void cashierColumnNamesWhoWasSignedIn();
    void cashierNamesFollowTheCashiers();
    void newEntriesAreExportedWithTheLanguagesLabels_data();
    void newEntriesAreExportedWithTheLanguagesLabels();
    void pageFollowsTheRangeGroupAndSearch();
    void exportWritesTheRowsShown();
    void exportWithNothingShownWritesNothing();
    void exportFailureGoesToTheErrorOutput();
    void labelsFollowTheLanguage();
    void onlyTheNewestThousandAreListedAndSearched();
};

void TstLogModels::typeLooks_data() {
    QTest::addColumn<LogType>("type");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("symbol");
    QTest::addColumn<QString>("tone");
    using enum LogType;
    const struct {
        LogType type;
        const char *label;
        int symbol;
        const char *tone;
    } table[] = {
        {sessionStart, "Session started", 0xe1c4, "success"},
        {sessionCheckout, "Checkout", 0xf17e, "accent"},
        {orderAdd, "Order added", 0xe854, "accent"},
        {orderRemove, "Order removed", 0xe928, "danger"},
        {stationCreate, "Station added", 0xe05c, "accent"},
        {stationUpdate, "Station updated", 0xe429, "muted"},
        {stationDelete, "Station deleted", 0xe067, "danger"},
        {memberCreate, "Member added", 0xe7fe, "accent"},
        {memberUpdate, "Member updated", 0xf02e, "muted"},
        {memberDelete, "Member deleted", 0xef66, "danger"},
        {walletAdjust, "Wallet adjustment", 0xe850, "warning"},
        {productCreate, "Product added", 0xea20, "accent"},
        {productUpdate, "Product updated", 0xe745, "muted"},
        {productDelete, "Product deleted", 0xe872, "danger"},
        {campaignCreate, "Campaign added", 0xe8f6, "accent"},
        {campaignUpdate, "Campaign updated", 0xe8f6, "muted"},
        {campaignDelete, "Campaign deleted", 0xe8f6, "danger"},
        {campaignPurchase, "Package sold", 0xe8b1, "success"},
        {cashierCreate, "Cashier added", 0xe7fe, "accent"},
        {cashierUpdate, "Cashier updated", 0xf02e, "muted"},
        {cashierDelete, "Cashier deleted", 0xef66, "danger"},
        {shiftOpen, "Shift opened", 0xe037, "success"},
        {shiftClose, "Shift closed", 0xe047, "warning"},
        {settingChange, "Setting changed", 0xe8b8, "muted"},
        {adminPinSet, "Admin PIN set", 0xe897, "accent"},
        {adminPinChange, "Admin PIN changed", 0xeade, "muted"},
        {adminPinRemove, "Admin PIN removed", 0xe898, "danger"},
        {cashierPinSet, "Cashier PIN set", 0xf042, "accent"},
        {cashierPinChange, "Cashier PIN changed", 0xf042, "muted"},
        {backupRestore, "Backup restored", 0xe8ba, "warning"},
        {cashPaidIn, "Cash paid in", 0xe890, "success"},
        {cashPaidOut, "Cash paid out", 0xebbe, "warning"},
        {sessionPause, "Session paused", 0xe034, "warning"},
        {sessionResume, "Session resumed", 0xe037, "success"},
        {sessionMove, "Session moved", 0xe8d4, "accent"},
        {sessionExtend, "Session extended", 0xea5d, "accent"},
        {sessionAdjust, "Session time adjusted", 0xe889, "warning"},
        {clockJump, "Computer clock changed", 0xe923, "danger"},
    };
    static_assert(std::size(table) == EnumNames<LogType>::names.size());
    for (const auto &row : table) {
        QTest::newRow(enumName(row.type).data()) << row.type << QString::fromUtf8(row.label)
                                                 << row.symbol << QString::fromUtf8(row.tone);
    }
}

// Checks a type's label, symbol and tone twice: from the free functions, then through the roles of
// a one-row model, so a role wired to the wrong value fails even if the functions are right.
void TstLogModels::typeLooks() {
    QFETCH(LogType, type);
    QFETCH(QString, label);
    QFETCH(int, symbol);
    QFETCH(QString, tone);
    const AppLocalizations en = lookupAppLocalizations(u"en"_s);
    QCOMPARE(logTypeLabel(en, type), label);
    // The look must carry the type that was asked for. The symbol alone would not show a mix-up,
    // since the campaign add, update and delete entries share 0xe8f6.
    QCOMPARE(logTypeLook(type).type, type);
    QCOMPARE(int(logTypeLook(type).symbol), symbol);
    QCOMPARE(logToneName(logTypeLook(type).tone), tone);

    LogRowsModel rows;
    // The model is given a pointer, so the localizations are declared before it and outlive it.
    rows.setLocalizations(&en);
    rows.setEntries({entry(u"e"_s, type, u"x"_s)});
    QCOMPARE(rowText(rows, 0, LogRowsModel::LabelRole), label);
    // The symbols in the table fit into one UTF-16 unit, so a single QChar makes the whole
    // expected string.
    QCOMPARE(rowText(rows, 0, LogRowsModel::SymbolRole), QString(QChar(symbol)));
    QCOMPARE(rowText(rows, 0, LogRowsModel::ToneRole), tone);
}

void TstLogModels::everyTypeHasItsOwnLabel_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << u"en"_s;
    QTest::newRow("German") << u"de"_s;
    QTest::newRow("Arabic") << u"ar"_s;
}

void TstLogModels::everyTypeHasItsOwnLabel() {
    QFETCH(QString, language);
    const AppLocalizations l10n = lookupAppLocalizations(language);
    std::set<QString> labels;
    for (std::size_t i = 0; i < EnumNames<LogType>::names.size(); ++i) {
        // Relies on the enum values running from 0 without gaps, in step with the names array.
        const auto type = static_cast<LogType>(i);
        const QString label = logTypeLabel(l10n, type);
        QVERIFY2(!label.isEmpty(), enumName(type).data());
        // A label equal to its own lookup key is not a translated text, so it counts as missing.
        QVERIFY2(label != QLatin1String(logTypeLabelKey(type)), enumName(type).data());
        // insert() reports false for a text already in the set, so two types with the same label
        // in one language fail, and the message names that label. The set starts empty for each
        // language.
        QVERIFY2(labels.insert(label).second, qPrintable(label));
    }
}

void TstLogModels::groups_data() {
    QTest::addColumn<QString>("group");
    QTest::addColumn<QList<LogType>>("types");
    using enum LogType;
    QList<LogType> every;
    for (std::size_t i = 0; i < EnumNames<LogType>::names.size(); ++i)
        every << static_cast<LogType>(i);
    QTest::newRow("all: every type, shifts, cashiers, settings, PINs and restores too")
        << u"all"_s << every;
    QTest::newRow("sessions: their pauses, moves and changes of time too")
        << u"sessions"_s << QList{sessionStart, sessionCheckout, sessionPause, sessionResume,
                                  sessionMove,  sessionExtend,   sessionAdjust};
    QTest::newRow("orders") << u"orders"_s << QList{orderAdd, orderRemove};
    QTest::newRow("members: wallet adjustments too")
        << u"members"_s << QList{memberCreate, memberUpdate, memberDelete, walletAdjust};
    QTest::newRow("campaigns: package sales too")
        << u"campaigns"_s
        << QList{campaignCreate, campaignUpdate, campaignDelete, campaignPurchase};
    QTest::newRow("stations") << u"stations"_s
                              << QList{stationCreate, stationUpdate, stationDelete};
    QTest::newRow("products") << u"products"_s
                              << QList{productCreate, productUpdate, productDelete};
}

void TstLogModels::groups() {
    QFETCH(QString, group);
    QFETCH(QList<LogType>, types);
    const std::optional<LogGroup> named = logGroupNamed(group);
    // QVERIFY leaves the test on failure, so the optional is not dereferenced when the name is
    // unknown.
    QVERIFY(named);
    for (std::size_t i = 0; i < EnumNames<LogType>::names.size(); ++i) {
        const auto type = static_cast<LogType>(i);
        // Compares membership both ways: a type missing from the group fails, and so does one that
        // should not be in it.
        QVERIFY2(logGroupHolds(*named, type) == types.contains(type), enumName(type).data());
    }
    // Offered in this order, by their labels.
    const auto &offered = logGroups();
    const QStringList order{u"all"_s,       u"sessions"_s, u"orders"_s,  u"members"_s,
                            u"campaigns"_s, u"stations"_s, u"products"_s};
    // The sizes are compared first, which keeps order.at() in range in the loop below.
    QCOMPARE(int(offered.size()), order.size());
    for (std::size_t i = 0; i < offered.size(); ++i)
        QCOMPARE(QString::fromLatin1(offered[i].value), order.at(int(i)));
    // An unknown name gives an empty optional. Cashier entries have no group of their own and are
    // found under "all".
    QVERIFY(!logGroupNamed(u"cashiers"_s));
}

void TstLogModels::filter_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("ids");
    const QStringList everything = idsOf(aDay());
    QTest::newRow("all, no search: everything in order")
        << u"en"_s << u"all"_s << u""_s << everything;
    QTest::newRow("a blank search is none") << u"en"_s << u"all"_s << u"   "_s << everything;
    QTest::newRow("members: member changes and the wallet adjustment")
        << u"en"_s << u"members"_s << u""_s
        << QStringList{u"wallet"_s, u"member-del"_s, u"member-add"_s};
    QTest::newRow("sessions: shift openings are not sessions")
        << u"en"_s << u"sessions"_s << u""_s
        << QStringList{u"checkout-2"_s, u"checkout-1"_s, u"start"_s};
    QTest::newRow("no group but all holds the shift and cashier entries")
        << u"en"_s << u"all"_s << u"mia"_s
        << QStringList{u"shift-close"_s, u"cashier-add"_s, u"shift-open"_s};
    QTest::newRow("the label finds every checkout, whatever its detail")
        << u"en"_s << u"all"_s << u"checkout"_s << QStringList{u"checkout-2"_s, u"checkout-1"_s};
    QTest::newRow("the detail, case and outer spaces ignored")
        << u"en"_s << u"all"_s << u"  ps5 #1 "_s
        << QStringList{u"order-add"_s, u"checkout-1"_s, u"station-add"_s, u"start"_s};
    QTest::newRow("group and search together")
        << u"en"_s << u"orders"_s << u"ps5"_s << QStringList{u"order-add"_s};
    QTest::newRow("the label in the page's language")
        << u"de"_s << u"all"_s << u"abrechnung"_s << QStringList{u"checkout-2"_s, u"checkout-1"_s};
    QTest::newRow("the English label is not searched in German")
        << u"de"_s << u"all"_s << u"checkout"_s << QStringList{};
    QTest::newRow("a checkout by its method as shown")
        << u"ar"_s << u"all"_s << u"نقدًا"_s << QStringList{u"checkout-1"_s};
    QTest::newRow("and by its stored name")
        << u"ar"_s << u"all"_s << u"card"_s << QStringList{u"checkout-2"_s};
    QTest::newRow("nothing matches") << u"en"_s << u"products"_s << u"ada"_s << QStringList{};
}

void TstLogModels::filter() {
    QFETCH(QString, language);
    QFETCH(QString, group);
    QFETCH(QString, query);
    QFETCH(QStringList, ids);
    const AppLocalizations l10n = lookupAppLocalizations(language);
    // The group names in the table must be known ones, since the optional is dereferenced
    // unchecked. Comparing lists also checks that filtering keeps the input order.
    QCOMPARE(idsOf(filterLogs(aDay(), *logGroupNamed(group), query, l10n)), ids);
}

void TstLogModels::amountTexts_data() {
    QTest::addColumn<std::optional<double>>("amount");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("exported");
    // No amount and an amount of zero differ: the first gives empty texts, the second "0.00" in
    // the file and money(0) on screen.
    QTest::newRow("none: empty cell and empty field") << std::optional<double>() << u""_s << u""_s;
    QTest::newRow("zero is an amount") << std::optional<double>(0.0) << money(0) << u"0.00"_s;
    QTest::newRow("cents") << std::optional<double>(22.5) << money(22.5) << u"22.50"_s;
    QTest::newRow("thousands are not grouped in the file")
        << std::optional<double>(1234.5) << money(1234.5) << u"1234.50"_s;
    QTest::newRow("negative with a minus")
        << std::optional<double>(-12.5) << money(-12.5) << u"-12.50"_s;
}

void TstLogModels::amountTexts() {
    QFETCH(std::optional<double>, amount);
    QFETCH(QString, shown);
    QFETCH(QString, exported);
    QCOMPARE(logAmountText(amount), shown);
    const AppLocalizations en = lookupAppLocalizations(u"en"_s);
    const ActivityLog log = entry(u"e"_s, LogType::walletAdjust, u"Ada"_s, amount);
    QCOMPARE(logCsvRows({log}, {}, en).value(0).value(3, u"<missing>"_s), exported);

    LogRowsModel rows;
    rows.setLocalizations(&en);
    rows.setEntries({log});
    QCOMPARE(rowText(rows, 0, LogRowsModel::AmountRole), shown);
}

void TstLogModels::csvRowsAsShown() {
    const AppLocalizations en = lookupAppLocalizations(u"en"_s);
    const QList<ActivityLog> entries{
        entry(u"a"_s, LogType::sessionCheckout, u"Table, \"VIP\""_s, 40.0,
              QDateTime(QDate(2025, 3, 9), QTime(14, 5, 7))),
        entry(u"b"_s, LogType::memberUpdate, u"=Ada"_s, std::nullopt,
              QDateTime(QDate(2025, 3, 9), QTime(9, 0))),
    };
    QCOMPARE(logCsvHeader(en),
             (QStringList{u"Date"_s, u"Type"_s, u"Detail"_s, u"Amount"_s, u"Cashier"_s}));
    const QList<QStringList> rows = logCsvRows(entries, {}, en);
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(0), (QStringList{u"09.03.2025 14:05"_s, u"Checkout"_s, u"Table, \"VIP\""_s,
                                      u"40.00"_s, u""_s}));
    QCOMPARE(rows.at(1),
             (QStringList{u"09.03.2025 09:00"_s, u"Member updated"_s, u"=Ada"_s, u""_s, u""_s}));

    const QString csv = buildCsv(logCsvHeader(en), rows, {kLogCsvAmountColumn});
    QCOMPARE(csv,
             u"\uFEFFsep=,\r\n"
             "Date,Type,Detail,Amount,Cashier\r\n"
             "09.03.2025 14:05,Checkout,\"Table, \"\"VIP\"\"\",40.00,\r\n"
             "09.03.2025 09:00,Member updated,'=Ada,,\r\n"_s);
}

void TstLogModels::cashierColumnNamesWhoWasSignedIn_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<std::optional<QString>>("cashierId");
    QTest::addColumn<QString>("shown");
    const auto none = std::optional<QString>();
    QTest::newRow("a cashier") << u"en"_s << std::optional(u"c-mia"_s) << u"Mia"_s;
    QTest::newRow("the admin") << u"en"_s << std::optional(QString()) << u"Admin"_s;
    QTest::newRow("the admin, in German")
        << u"de"_s << std::optional(QString()) << u"Administrator"_s;
    QTest::newRow("a removed cashier")
        << u"en"_s << std::optional(u"c-gone"_s) << u"Removed cashier"_s;
    QTest::newRow("a removed cashier, in Turkish")
        << u"tr"_s << std::optional(u"c-gone"_s) << u"Silinmiş kasiyer"_s;
    QTest::newRow("nobody signed in") << u"en"_s << none << QString();
}

// The page and the export name the same one, by the name the cashier has now.
void TstLogModels::cashierColumnNamesWhoWasSignedIn() {
    QFETCH(QString, language);
    QFETCH(std::optional<QString>, cashierId);
    QFETCH(QString, shown);
    const AppLocalizations l10n = lookupAppLocalizations(language);
    ActivityLog log = entry(u"e"_s, LogType::memberCreate, u"Ada"_s);
    log.cashierId = cashierId;
    const CashierNames names{{u"c-mia"_s, u"Mia"_s}, {u"c-ali"_s, u"Ali"_s}};

    LogRowsModel rows;
    rows.setLocalizations(&l10n);
    rows.setCashierNames(names);
    rows.setEntries({log});
    QCOMPARE(rowText(rows, 0, LogRowsModel::CashierRole), shown);
    QCOMPARE(logCsvRows({log}, names, l10n).value(0).value(4, u"<missing>"_s), shown);
}

void TstLogModels::cashierNamesFollowTheCashiers() {
    LogVenue venue;
    LogPageModel page;
    venue.open(page);
    const QString mia = await(venue.repo->createCashier(u"Mia"_s, std::nullopt));
    venue.repo->setActor(mia);
    await(venue.repo->createMember(u"Ada"_s, 0.0));
    venue.repo->setActor(std::nullopt, true);
    await(venue.repo->createMember(u"Bea"_s, 0.0));
    QTRY_COMPARE(page.rows()->count(), 3);
    const auto cashierOf = [&page](const QString &detail) {
        for (int i = 0; i < page.rows()->count(); ++i) {
            if (rowText(*page.rows(), i, LogRowsModel::DetailRole) == detail)
                return rowText(*page.rows(), i, LogRowsModel::CashierRole);
        }
        return u"<no entry>"_s;
    };
    QTRY_COMPARE(cashierOf(u"Ada"_s), u"Mia"_s);
    QCOMPARE(cashierOf(u"Bea"_s), u"Admin"_s);

    await(venue.repo->updateCashier(mia, u"Mia K."_s));
    QTRY_COMPARE(cashierOf(u"Ada"_s), u"Mia K."_s);
    await(venue.repo->deleteCashier(mia));
    QTRY_COMPARE(cashierOf(u"Ada"_s), u"Removed cashier"_s);
}

void TstLogModels::newEntriesAreExportedWithTheLanguagesLabels_data() {
    QTest::addColumn<QString>("language");
    for (const QString &code : AppLocalizations::supportedLanguages())
        QTest::newRow(qPrintable(code)) << code;
}

// The setting, PIN and restore entries read in each of the fifteen languages, on the page and
// in the export, with their details as stored.
void TstLogModels::newEntriesAreExportedWithTheLanguagesLabels() {
    QFETCH(QString, language);
    const AppLocalizations l10n = lookupAppLocalizations(language);
    const AppLocalizations en = lookupAppLocalizations(u"en"_s);
    using enum LogType;
    const QList<ActivityLog> entries{
        entry(u"s"_s, settingChange, u"theme_mode: light → dark"_s),
        entry(u"a1"_s, adminPinSet, QString()),
        entry(u"a2"_s, adminPinChange, QString()),
        entry(u"a3"_s, adminPinRemove, QString()),
        entry(u"c1"_s, cashierPinSet, u"Mia"_s),
        entry(u"c2"_s, cashierPinChange, u"Mia"_s),
        entry(u"r"_s, backupRestore, u"parlorbox_20260301_120000.sqlite"_s),
    };
    LogRowsModel rows;
    rows.setLocalizations(&l10n);
    rows.setEntries(entries);
    const QList<QStringList> csv = logCsvRows(entries, {}, l10n);
    QCOMPARE(csv.size(), entries.size());
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const ActivityLog &e = entries[i];
        const QString label = logTypeLabel(l10n, e.type);
        QVERIFY2(!label.isEmpty() && label != QLatin1String(logTypeLabelKey(e.type)),
                 enumName(e.type).data());
        if (language != u"en"_s) QVERIFY2(label != logTypeLabel(en, e.type), qPrintable(label));
        QCOMPARE(rowText(rows, int(i), LogRowsModel::LabelRole), label);
        QCOMPARE(rowText(rows, int(i), LogRowsModel::DetailRole), e.detail);
        QCOMPARE(csv[i],
                 (QStringList{formatDateTime(e.ts), label, e.detail, QString(), QString()}));
    }
}

void TstLogModels::pageFollowsTheRangeGroupAndSearch() {
    LogVenue venue;
    LogPageModel page;
    venue.open(page);
    QAbstractItemModelTester tester(page.rows(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy status(&page, &LogPageModel::statusChanged);
    QTRY_VERIFY(!page.loading());
    QCOMPARE(page.rows()->count(), 0);
    QCOMPARE(page.errorText(), QString());

    const QDateTime now = venue.clock.now();
    writeLog(venue, entry(u"old"_s, LogType::memberCreate, u"Ada"_s, {}, now.addDays(-3)));
    writeLog(venue, entry(u"top-up"_s, LogType::walletAdjust, u"Ada"_s, 15.0, now.addSecs(-60)));
    writeLog(venue, entry(u"shift"_s, LogType::shiftOpen, u"Mia"_s, {}, now.addSecs(-30)));
    writeLog(venue, entry(u"checkout"_s, LogType::sessionCheckout, u"PS5"_s, 20.0, now));
    QTRY_COMPARE(shownIds(*page.rows()),
                 (QStringList{u"checkout"_s, u"shift"_s, u"top-up"_s, u"old"_s}));
    QCOMPARE(rowText(*page.rows(), 0, LogRowsModel::DateRole), formatDateTime(now));
    QCOMPARE(rowText(*page.rows(), 1, LogRowsModel::AmountRole), QString());

    page.setGroup(u"members"_s);
    QCOMPARE(page.group(), u"members"_s);
    QCOMPARE(shownIds(*page.rows()), (QStringList{u"top-up"_s, u"old"_s}));
    page.setQuery(u"WALLET"_s);
    QCOMPARE(shownIds(*page.rows()), QStringList{u"top-up"_s});

    // A new range makes a new list; the group and the search stay.
    status.clear();
    venue.range.choosePreset(u"today"_s);
    QVERIFY(status.count() > 0);
    QTRY_VERIFY(!page.loading());
    QTRY_COMPARE(shownIds(*page.rows()), QStringList{u"top-up"_s});
    page.setQuery(QString());
    QCOMPARE(shownIds(*page.rows()), QStringList{u"top-up"_s});
    page.setGroup(u"no such group"_s);
    QCOMPARE(page.group(), u"all"_s);
    QCOMPARE(shownIds(*page.rows()), (QStringList{u"checkout"_s, u"shift"_s, u"top-up"_s}));

    // New entries of the range show as they are written.
    writeLog(venue, entry(u"later"_s, LogType::orderAdd, u"Cola"_s, 3.0, now.addSecs(10)));
    QTRY_COMPARE(shownIds(*page.rows()).value(0), u"later"_s);

    // The groups offered, by their labels.
    const QVariantList groups = page.groups();
    QCOMPARE(groups.size(), 7);
    QCOMPARE(groups.at(0).toMap().value(u"label"_s).toString(), u"All"_s);
    QCOMPARE(groups.at(3).toMap().value(u"value"_s).toString(), u"members"_s);
    QCOMPARE(groups.at(3).toMap().value(u"label"_s).toString(), u"Members"_s);
}

void TstLogModels::exportWritesTheRowsShown() {
    LogVenue venue;
    QTemporaryDir folder;
    LogPageModel page;
    venue.open(page);
    page.setExportFolder(folder.path());
    const QDateTime now = venue.clock.now();
    writeLog(venue, entry(u"a"_s, LogType::walletAdjust, u"Ada"_s, -12.5, now.addSecs(-60)));
    writeLog(venue, entry(u"b"_s, LogType::memberUpdate, u"Ada"_s, {}, now.addSecs(-30)));
    writeLog(venue, entry(u"c"_s, LogType::sessionCheckout, u"PS5"_s, 20.0, now));
    QTRY_COMPARE(page.rows()->count(), 3);
    page.setGroup(u"members"_s);

    QSignalSpy notice(&page, &LogPageModel::notice);
    const QString path = page.exportCsv();
    QCOMPARE(path, QDir(folder.path()).filePath(csvFileName(u"parlorbox_logs"_s, now)));
    QCOMPARE(readFile(path), u"\uFEFFsep=,\r\nDate,Type,Detail,Amount,Cashier\r\n"_s +
                                 formatDateTime(now.addSecs(-30)) + u",Member updated,Ada,,\r\n"_s +
                                 formatDateTime(now.addSecs(-60)) +
                                 u",Wallet adjustment,Ada,-12.50,\r\n"_s);
    QCOMPARE(notice.count(), 1);
    QCOMPARE(notice.at(0).at(0).toString(), u"Exported: "_s + path);
    QCOMPARE(notice.at(0).at(1).toString(), u"\uf091"_s);
}

void TstLogModels::exportWithNothingShownWritesNothing() {
    LogVenue venue;
    QTemporaryDir folder;
    LogPageModel page;
    venue.open(page);
    page.setExportFolder(folder.path());
    writeLog(venue, entry(u"a"_s, LogType::shiftOpen, u"Mia"_s, {}, venue.clock.now()));
    QTRY_COMPARE(page.rows()->count(), 1);
    page.setGroup(u"sessions"_s);  // shift entries are in no group
    QCOMPARE(page.rows()->count(), 0);

    QSignalSpy notice(&page, &LogPageModel::notice);
    QCOMPARE(page.exportCsv(), QString());
    QCOMPARE(notice.count(), 1);
    QCOMPARE(notice.at(0).at(0).toString(), u"No records yet."_s);
    QCOMPARE(notice.at(0).at(1).toString(), QString());
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList());
}

void TstLogModels::exportFailureGoesToTheErrorOutput() {
    LogVenue venue;
    QTemporaryDir folder;
    // A file where the folder should be: the folder cannot be made.
    const QString blocked = folder.filePath(u"blocked"_s);
    QFile file(blocked);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    LogPageModel page;
    venue.open(page);
    page.setExportFolder(blocked + u"/exports"_s);
    writeLog(venue, entry(u"a"_s, LogType::orderAdd, u"Cola"_s, 3.0, venue.clock.now()));
    QTRY_COMPARE(page.rows()->count(), 1);

    QSignalSpy notice(&page, &LogPageModel::notice);
    StdoutCapture output;
    QCOMPARE(page.exportCsv(), QString());
    const QString written = output.finish();
    QVERIFY2(written.startsWith(u"log_page: "_s) && written.contains(blocked), qPrintable(written));
    QCOMPARE(notice.count(), 0);
}

void TstLogModels::labelsFollowTheLanguage() {
    LogVenue venue;
    LanguageManager *language = &venue.language;
    language->setLanguage(u"en"_s);
    LogPageModel page;
    venue.open(page);
    writeLog(venue, entry(u"a"_s, LogType::sessionCheckout, u"PS5"_s, 20.0, venue.clock.now()));
    QTRY_COMPARE(page.rows()->count(), 1);
    page.setQuery(u"abrechnung"_s);
    QCOMPARE(page.rows()->count(), 0);

    QSignalSpy texts(&page, &LogPageModel::textsChanged);
    QSignalSpy changed(page.rows(), &QAbstractItemModel::dataChanged);
    language->setLanguage(u"de"_s);
    QCOMPARE(texts.count(), 1);
    // The search now matches the German label.
    QCOMPARE(page.rows()->count(), 1);
    QCOMPARE(rowText(*page.rows(), 0, LogRowsModel::LabelRole), u"Abrechnung"_s);
    QCOMPARE(page.groups().at(0).toMap().value(u"label"_s).toString(),
             lookupAppLocalizations(u"de"_s).text("filterAll"));
}

void TstLogModels::onlyTheNewestThousandAreListedAndSearched() {
    LogVenue venue;
    LogPageModel page;
    venue.open(page);
    const QDateTime start = venue.clock.now().addSecs(-2000);
    // 1001 entries of one day, a second apart; the first is the oldest.
    await(venue.db->run([start](Connection &c) {
        for (int i = 0; i <= 1000; ++i) {
            sql::insertRecord(c, tables::activityLogs,
                              entry(u"e%1"_s.arg(i), LogType::orderAdd, u"Order %1"_s.arg(i), 1.0,
                                    start.addSecs(i)));
        }
    }));
    QTRY_COMPARE(page.rows()->count(), 1000);
    QCOMPARE(page.rows()->entries().first().id, u"e1000"_s);
    QCOMPARE(page.rows()->entries().last().id, u"e1"_s);
    page.setQuery(u"order 0"_s);
    QCOMPARE(page.rows()->count(), 0);
    page.setQuery(u"order 1"_s);
    QVERIFY(page.rows()->count() > 0);
    QCOMPARE(page.rows()->entries().last().id, u"e1"_s);
}

// Supplies main(). The class with Q_OBJECT is declared in this source file rather than a header,
// so its moc output has to be included after it.
QTEST_MAIN(TstLogModels)
#include "tst_log_models.moc"
