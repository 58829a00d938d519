#include "data/table_ops.h"
#include "database_gates.h"
#include "field_messages.h"
#include "l10n/app_localizations.h"
#include "l10n/elapsed_text.h"
#include "live_settle.h"
#include "live_venue.h"
#include "played_sessions.h"
#include "ui/members/member_detail_model.h"
#include "ui/members/member_form_model.h"
#include "ui/members/member_history.h"
#include "ui/members/member_list.h"
#include "ui/members/members_page_model.h"
#include "ui/members/wallet_dialog_model.h"
#include "util/formatting.h"

#include <QSignalSpy>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// The id is the lower-cased name plus "-id", so "Ada" becomes "ada-id". Sessions built by hand
// name their member by that rule.
Member member(const QString &name, double balance, std::optional<QString> phone = std::nullopt) {
    Member m;
    m.id = name.toLower() + u"-id"_s;
    m.name = name;
    m.phone = std::move(phone);
    m.walletBalance = balance;
    return m;
}

// Keeps the order of the list, so a comparison with the result checks the order as well as the
// selection.
QStringList namesOf(const QList<Member> &members) {
    QStringList names;
    for (const Member &m : members) names << m.name;
    return names;
}

// Without a memberId the session belongs to no member. It still counts as active.
Session running(const QString &id, std::optional<QString> memberId, const QDateTime &startedAt) {
    Session s;
    s.id = id;
    s.memberId = std::move(memberId);
    s.startedAt = startedAt;
    s.status = SessionStatus::active;
    return s;
}

// A venue with the translations in place, as the screens see it.
struct MembersVenue : LiveVenue {
    MembersVenue() {
        language();
        members();
    }
    void settle() { QVERIFY(settled()); }

    MembersPageModel &page() {
        return viewModel<MembersPageModel>({{"allMembers", members()},
                                            {"activeSessions", activeSessions()},
                                            {"todayRevenue", todayRevenue()},
                                            {"currency", currency()},
                                            {"language", language()},
                                            {"clock", venueClock()}});
    }
    MemberDetailModel &detail(const QString &memberId) {
        return viewModel<MemberDetailModel>({{"families", families()},
                                             {"membersById", membersById()},
                                             {"stations", stations()},
                                             {"currency", currency()},
                                             {"language", language()},
                                             {"memberId", memberId}});
    }
    MemberFormModel &form(const QString &memberId) {
        return viewModel<MemberFormModel>(
            {{"repository", repository()}, {"membersById", membersById()}, {"memberId", memberId}});
    }
    WalletDialogModel &wallet(const QString &memberId, bool adding) {
        return viewModel<WalletDialogModel>({{"repository", repository()},
                                             {"currentCashier", currentCashier()},
                                             {"memberId", memberId},
                                             {"adding", adding}});
    }
};

}  // namespace

Q_DECLARE_METATYPE(PlayedCase)

class TstMembersModels : public QObject {
    Q_OBJECT
private slots:
    void search_data();
    void search();
    void balanceFilter_data();
    void balanceFilter();
    void figuresCountEachPlayingMemberOnce();
    void sideBySideFrom820();
    void initials_data();
    void initials();
    void walletAmount_data();
    void walletAmount();
    void initialBalance_data();
    void initialBalance();
    void memberFormSaysWhatIsWrong_data();
    void memberFormSaysWhatIsWrong();
    void deleteQuestionWarnsOfMoneyLeft_data();
    void deleteQuestionWarnsOfMoneyLeft();
    void ledgerTexts();
    void pageListFollowsWritesAndSelection();
    void formRegistersAndEdits();
    void walletSaveTwiceWhileWaitingBooksOnce();
    void walletRecordsHowTheMoneyMoved_data();
    void walletRecordsHowTheMoneyMoved();
    void detailFollowsItsMemberAndPagesTheLedger();
    void detailSessionShowsTheTimePlayed_data();
    void detailSessionShowsTheTimePlayed();
};

void TstMembersModels::search_data() {
    QTest::addColumn<QString>("search");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("empty") << "" << QStringList{"Ada Lovelace", "Bob", "Carla"};
    QTest::newRow("inside a name, any case") << "LOVE" << QStringList{"Ada Lovelace"};
    QTest::newRow("outer spaces ignored") << "  bob " << QStringList{"Bob"};
    QTest::newRow("phone digits") << "555" << QStringList{"Bob", "Carla"};
    QTest::newRow("phone only in one") << "0199" << QStringList{"Carla"};
    QTest::newRow("nothing") << "zzz" << QStringList{};
}

// The balance filter is "all", so the search text alone decides. Ada has no phone, which makes the
// phone rows cover a missing number too: "555" finds "+90 555 1234" and "5550199" but not her.
void TstMembersModels::search() {
    QFETCH(QString, search);
    QFETCH(QStringList, expected);
    const QList<Member> members{member(u"Ada Lovelace"_s, 0),
                                member(u"Bob"_s, 5, u"+90 555 1234"_s),
                                member(u"Carla"_s, -2, u"5550199"_s)};
    QCOMPARE(namesOf(filterMembers(members, search, u"all"_s)), expected);
}

// The two narrower filters split the list with nothing lost or doubled: a single cent is a
// balance, while exactly 0 falls on the "noBalance" side with the debts.
void TstMembersModels::balanceFilter_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("all") << "all" << QStringList{"Plus", "Zero", "Minus", "Cent"};
    QTest::newRow("with balance: above 0 only") << "withBalance" << QStringList{"Plus", "Cent"};
    QTest::newRow("no balance: 0 and negative") << "noBalance" << QStringList{"Zero", "Minus"};
}

void TstMembersModels::balanceFilter() {
    QFETCH(QString, filter);
    QFETCH(QStringList, expected);
    const QList<Member> members{member(u"Plus"_s, 20), member(u"Zero"_s, 0), member(u"Minus"_s, -5),
                                member(u"Cent"_s, 0.01)};
    QCOMPARE(namesOf(filterMembers(members, QString(), filter)), expected);
}

// Ada plays in two sessions but is one active member, and the session without a member adds none.
// The total nets debts against credit: 30 - 10.5 + 0 = 19.5, although only Ada counts as having a
// balance.
void TstMembersModels::figuresCountEachPlayingMemberOnce() {
    const QDateTime now = QDateTime::fromString(u"2026-03-01T20:00:00"_s, Qt::ISODate);
    const QList<Member> members{member(u"Ada"_s, 30), member(u"Bob"_s, -10.5), member(u"Cy"_s, 0)};
    const QList<Session> active{running(u"s1"_s, u"ada-id"_s, now.addSecs(-3600)),
                                running(u"s2"_s, u"ada-id"_s, now.addSecs(-1800)),
                                running(u"s3"_s, std::nullopt, now.addSecs(-600))};
    const MemberFigures f = MembersPageModel::figures(members, active, now);
    QCOMPARE(f.members, 3);
    QCOMPARE(f.activeMembers, 1);
    QCOMPARE(f.withBalance, 1);
    QCOMPARE(f.totalBalance, 19.5);
    // Playtime is summed by session, not by member: Ada's overlapping hour and half hour both
    // count, and so do the ten minutes without a member, 6000 seconds in all.
    QCOMPARE(f.activePlaytime, std::chrono::microseconds(std::chrono::seconds(3600 + 1800 + 600)));
}

void TstMembersModels::sideBySideFrom820() {
    QVERIFY(!MembersPageModel::sideBySide(819));
    QVERIFY(MembersPageModel::sideBySide(820));
}

void TstMembersModels::initials_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("initial");
    QTest::newRow("letter") << "ada"
                            << "A";
    QTest::newRow("empty") << ""
                           << "?";
    // This letter takes two UTF-16 units in a QString. Cutting after the first QChar would leave
    // half a character, so the initial has to be taken by code point.
    QTest::newRow("outside the basic plane") << "𝒜lice"
                                             << "𝒜";
}

void TstMembersModels::initials() {
    QFETCH(QString, name);
    QFETCH(QString, initial);
    QCOMPARE(memberInitial(name), initial);
}

void TstMembersModels::walletAmount_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error");
    QTest::addColumn<double>("amount");
    QTest::newRow("comma") << "12,5" << QString() << 12.5;
    QTest::newRow("the ceiling") << "10000000" << QString() << 10'000'000.0;
    QTest::newRow("zero refused") << "0" << fieldText::aboveZero << 0.0;
    QTest::newRow("negative refused") << "-4" << fieldText::notNegative << 0.0;
    QTest::newRow("letters") << "abc" << fieldText::notNumber << 0.0;
    QTest::newRow("empty") << "" << fieldText::required << 0.0;
    QTest::newRow("infinity") << "inf" << fieldText::notNumber << 0.0;
    QTest::newRow("too large") << "1e999" << fieldText::tooLargeAmount() << 0.0;
    QTest::newRow("1e308") << "1e308" << fieldText::tooLargeAmount() << 0.0;
    QTest::newRow("not a number") << "nan" << fieldText::notNumber << 0.0;
}

void TstMembersModels::walletAmount() {
    QFETCH(QString, text);
    QFETCH(QString, error);
    QFETCH(double, amount);
    // The venue brings the language the messages are in.
    MembersVenue venue;
    const fieldCheck::Amount parsed = WalletDialogModel::walletAmount(text);
    QCOMPARE(parsed.error, error);
    QCOMPARE(parsed.value.has_value(), error.isEmpty());
    if (parsed.value) QCOMPARE(*parsed.value, amount);

    // The dialog says what is wrong and books nothing for a refused amount.
    const QString id = await(venue.repo().createMember(u"Ada"_s, 10));
    WalletDialogModel &dialog = venue.wallet(id, true);
    QSignalSpy saved(&dialog, &WalletDialogModel::saved);
    dialog.setAmountText(text);
    dialog.save();
    QCOMPARE(dialog.amountError(), error);
    if (error.isEmpty()) QVERIFY(saved.wait());
    venue.settle();
    QCOMPARE(venue.count("SELECT COUNT(*) FROM wallet_transactions"), error.isEmpty() ? 1 : 0);
}

void TstMembersModels::initialBalance_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error");
    QTest::addColumn<double>("balance");
    QTest::newRow("number") << "25" << QString() << 25.0;
    QTest::newRow("comma") << "7,5" << QString() << 7.5;
    QTest::newRow("negative kept") << "-3" << QString() << -3.0;
    QTest::newRow("empty") << "" << QString() << 0.0;
    QTest::newRow("no number") << "abc" << fieldText::notNumber << 0.0;
    QTest::newRow("infinity") << "inf" << fieldText::notNumber << 0.0;
    QTest::newRow("1e308") << "1e308" << fieldText::tooLargeAmount() << 0.0;
    QTest::newRow("-1e308") << "-1e308" << fieldText::tooLargeAmount() << 0.0;
}

void TstMembersModels::initialBalance() {
    QFETCH(QString, text);
    QFETCH(QString, error);
    QFETCH(double, balance);
    MembersVenue venue;  // the language the messages are in
    const fieldCheck::Amount read = MemberFormModel::initialBalance(text);
    QCOMPARE(read.error, error);
    QCOMPARE(read.value, error.isEmpty() ? std::optional(balance) : std::nullopt);
}

// Each field says what is wrong with it; nothing is registered until all are fine.
void TstMembersModels::memberFormSaysWhatIsWrong_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("phone");
    QTest::addColumn<QString>("balance");
    QTest::addColumn<QStringList>("errors");  // name, phone, balance
    QTest::newRow("spaces only") << u"   "_s << QString() << QString()
                                 << QStringList{fieldText::required, {}, {}};
    QTest::newRow("name too long") << QString(121, u'a') << QString() << QString()
                                   << QStringList{fieldText::tooLong(120), {}, {}};
    QTest::newRow("name with a NUL") << u"Ada"_s + QChar(0) << QString() << QString()
                                     << QStringList{fieldText::badCharacters, {}, {}};
    QTest::newRow("phone too long") << u"Ada"_s << QString(41, u'5') << QString()
                                    << QStringList{{}, fieldText::tooLong(40), {}};
    QTest::newRow("balance no number")
        << u"Ada"_s << QString() << u"abc"_s << QStringList{{}, {}, fieldText::notNumber};
    QTest::newRow("balance 1e308")
        << u"Ada"_s << QString() << u"1e308"_s << QStringList{{}, {}, fieldText::tooLargeAmount()};
}

void TstMembersModels::memberFormSaysWhatIsWrong() {
    QFETCH(QString, name);
    QFETCH(QString, phone);
    QFETCH(QString, balance);
    QFETCH(QStringList, errors);
    MembersVenue venue;
    MemberFormModel &form = venue.form(QString());
    QSignalSpy saved(&form, &MemberFormModel::saved);
    form.setName(name);
    form.setPhone(phone);
    form.setInitialBalanceText(balance);
    form.save();
    QCOMPARE((QStringList{form.nameError(), form.phoneError(), form.balanceError()}), errors);
    QVERIFY(!form.busy());
    venue.settle();
    QCOMPARE(saved.count(), 0);
    QCOMPARE(venue.count("SELECT COUNT(*) FROM members"), 0);
}

void TstMembersModels::deleteQuestionWarnsOfMoneyLeft_data() {
    QTest::addColumn<double>("balance");
    QTest::addColumn<bool>("warns");
    QTest::newRow("nothing") << 0.0 << false;
    QTest::newRow("a twentieth of a cent") << 0.0005 << false;
    QTest::newRow("owes money") << -5.0 << true;
    QTest::newRow("has money") << 12.0 << true;
}

void TstMembersModels::deleteQuestionWarnsOfMoneyLeft() {
    QFETCH(double, balance);
    QFETCH(bool, warns);
    MembersVenue venue;
    const QString id = await(venue.repo().createMember(u"Ada"_s, balance));
    venue.settle();
    MemberFormModel &form = venue.form(id);
    QString expected = u"Delete Ada? This can't be undone."_s;
    if (warns) {
        expected += u"\n\nThis member has a wallet balance of %1. Deleting discards it."_s.arg(
            money(balance));
    }
    QCOMPARE(form.deleteQuestion(), expected);
}

// The first row has neither a description nor a balance afterwards, so the title is the bare kind
// and the subtitle the bare date.
void TstMembersModels::ledgerTexts() {
    MembersVenue venue;
    const AppLocalizations l10n = lookupAppLocalizations(u"en"_s);
    WalletTransaction row;
    row.kind = WalletTxnKind::sessionCharge;
    row.amount = -12.5;
    row.createdAt = QDateTime::fromString(u"2026-03-09T14:05:00"_s, Qt::ISODate);
    QCOMPARE(ledgerTitle(l10n, row), u"Session payment"_s);
    QCOMPARE(ledgerSubtitle(l10n, row), formatDateTime(row.createdAt));
    QCOMPARE(ledgerAmount(row.amount), money(-12.5));
    QCOMPARE(ledgerKindLook(row.kind).tone, u"danger"_s);

    // The same row is reused and keeps its date. With a description and a balance set, each is
    // appended behind a dot separator.
    row.kind = WalletTxnKind::campaign;
    row.amount = 120;
    row.description = u"Gold"_s;
    row.balanceAfter = 150;
    QCOMPARE(ledgerTitle(l10n, row), u"Package sale  ·  Gold"_s);
    QCOMPARE(ledgerSubtitle(l10n, row),
             formatDateTime(row.createdAt) + u"  ·  Balance: "_s + money(150));
    QCOMPARE(ledgerAmount(row.amount), u"+"_s + money(120));
    // Zero takes the plus sign too; only negative amounts go without it.
    QCOMPARE(ledgerAmount(0), u"+"_s + money(0));
    QCOMPARE(ledgerKindLook(row.kind).tone, u"success"_s);
}

void TstMembersModels::pageListFollowsWritesAndSelection() {
    MembersVenue venue;
    const QString ada = await(venue.repo().createMember(u"Ada"_s, 10, u"0555"_s));
    await(venue.repo().createMember(u"Bob"_s, 0));
    MembersPageModel &page = venue.page();
    QTRY_COMPARE(page.members()->count(), 2);
    QCOMPARE(page.totalMembersText(), u"2"_s);
    QCOMPARE(page.withBalanceText(), u"1"_s);

    page.setSearchText(u" 055 "_s);
    QCOMPARE(namesOf(page.members()->members()), QStringList{u"Ada"_s});
    page.setSearchText(QString());
    page.setBalanceFilter(u"noBalance"_s);
    QCOMPARE(namesOf(page.members()->members()), QStringList{u"Bob"_s});
    page.setBalanceFilter(QString());  // no choice counts as all
    QCOMPARE(page.balanceFilter(), u"all"_s);

    page.setSelectedMemberId(ada);
    const QModelIndex first = page.members()->index(0);
    QCOMPARE(first.data(MemberRowsModel::SelectedRole).toBool(), true);
    QCOMPARE(first.data(MemberRowsModel::BalanceRole).toString(), money(10));

    // A wallet change reaches the row and the figures together.
    await(venue.repo().adjustWallet(ada, std::nullopt, -25));
    QTRY_COMPARE(first.data(MemberRowsModel::BalanceRole).toString(), money(-15));
    QCOMPARE(page.totalBalanceText(), money(-15));
    QCOMPARE(page.withBalanceText(), u"0"_s);

    // Deleting the chosen member keeps the choice; the detail then shows the empty state.
    await(venue.repo().deleteMember(ada));
    QTRY_COMPARE(page.members()->count(), 1);
    QCOMPARE(page.selectedMemberId(), ada);
}

void TstMembersModels::formRegistersAndEdits() {
    MembersVenue venue;
    MemberFormModel &form = venue.form(QString());
    QVERIFY(!form.editing());
    QSignalSpy saved(&form, &MemberFormModel::saved);
    form.setName(u"   "_s);
    form.save();
    QCOMPARE(form.nameError(), u"Required"_s);
    QCOMPARE(saved.count(), 0);

    // An opening balance that is no number is said, not taken for 0.
    form.setName(u"  Deniz  "_s);
    form.setPhone(u"  "_s);
    form.setInitialBalanceText(u"abc"_s);
    form.save();
    QCOMPARE(form.nameError(), QString());
    QCOMPARE(form.balanceError(), fieldText::notNumber);
    venue.settle();
    QCOMPARE(saved.count(), 0);
    QCOMPARE(venue.count("SELECT COUNT(*) FROM members"), 0);

    form.setInitialBalanceText(QString());
    form.save();
    QCOMPARE(form.balanceError(), QString());
    QVERIFY(saved.wait());
    venue.settle();
    const QList<Member> members = venue.members()->items();
    QCOMPARE(members.size(), 1);
    QCOMPARE(members.at(0).name, u"Deniz"_s);
    QCOMPARE(members.at(0).phone, std::nullopt);
    QCOMPARE(members.at(0).walletBalance, 0.0);

    MemberFormModel &edit = venue.form(members.at(0).id);
    QVERIFY(edit.editing());
    QCOMPARE(edit.name(), u"Deniz"_s);
    QSignalSpy edited(&edit, &MemberFormModel::saved);
    edit.setPhone(u" 0555 12 "_s);
    edit.save();
    QVERIFY(edited.wait());
    venue.settle();
    QCOMPARE(venue.members()->items().at(0).phone, std::optional<QString>(u"0555 12"_s));

    QSignalSpy deleted(&edit, &MemberFormModel::deleted);
    edit.deleteMember();
    QVERIFY(deleted.wait());
    QCOMPARE(venue.count("SELECT COUNT(*) FROM members"), 0);
}

void TstMembersModels::walletSaveTwiceWhileWaitingBooksOnce() {
    MembersVenue venue;
    const QString id = await(venue.repo().createMember(u"Ada"_s, 10));
    WalletDialogModel &dialog = venue.wallet(id, false);
    QSignalSpy saved(&dialog, &WalletDialogModel::saved);
    dialog.setAmountText(u"25"_s);
    {
        // The database is busy (a compaction, say) while the button is pressed twice.
        DatabaseGate gate(venue.database());
        dialog.save();
        QVERIFY(dialog.busy());
        dialog.save();
    }
    QVERIFY(saved.wait());
    QVERIFY(!dialog.busy());
    venue.settle();
    QCOMPARE(venue.count("SELECT COUNT(*) FROM wallet_transactions"), 1);
    QCOMPARE(venue.members()->items().at(0).walletBalance, -15.0);
}

void TstMembersModels::walletRecordsHowTheMoneyMoved_data() {
    QTest::addColumn<bool>("adding");
    QTest::addColumn<QString>("tender");
    // The payment the shift's drawer or terminal sees: "purpose method amount", or none.
    QTest::addColumn<QString>("payment");
    QTest::newRow("top-up in cash") << true << u"cash"_s << u"top-up cash 40"_s;
    QTest::newRow("top-up by card") << true << u"card"_s << u"top-up card 40"_s;
    QTest::newRow("bonus") << true << u"none"_s << QString();
    QTest::newRow("refund in cash") << false << u"cash"_s << u"refund cash -40"_s;
    QTest::newRow("refund to the card") << false << u"card"_s << u"refund card -40"_s;
    QTest::newRow("correction") << false << u"none"_s << QString();
}

void TstMembersModels::walletRecordsHowTheMoneyMoved() {
    QFETCH(bool, adding);
    QFETCH(QString, tender);
    QFETCH(QString, payment);
    MembersVenue venue;
    const QString id = await(venue.repo().createMember(u"Ada"_s, 100));
    WalletDialogModel &dialog = venue.wallet(id, adding);
    // Unless the cashier says otherwise: cash in, nothing out of the drawer.
    const QString byDefault = adding ? u"cash"_s : u"none"_s;
    QCOMPARE(dialog.tender(), byDefault);
    QSignalSpy tenderChanged(&dialog, &WalletDialogModel::tenderChanged);
    dialog.setTender(tender);
    QCOMPARE(tenderChanged.count(), tender == byDefault ? 0 : 1);
    QCOMPARE(dialog.tender(), tender);
    QSignalSpy saved(&dialog, &WalletDialogModel::saved);
    dialog.setAmountText(u"40"_s);
    dialog.save();
    QVERIFY(saved.wait());
    venue.settle();
    QCOMPARE(venue.members()->items().at(0).walletBalance, adding ? 140.0 : 60.0);
    const QStringList payments = await(venue.database().run([](Connection &c) {
        QStringList rows;
        for (const Payment &row : sql::select(c, tables::payments, ""))
            rows << enumNameString(row.purpose) + u' ' + enumNameString(row.method) + u' ' +
                        QString::number(row.amount);
        return rows;
    }));
    QCOMPARE(payments, payment.isEmpty() ? QStringList() : QStringList{payment});
}

void TstMembersModels::detailFollowsItsMemberAndPagesTheLedger() {
    MembersVenue venue;
    const QString id = await(venue.repo().createMember(u"Regular"_s, 0));
    const qint64 moves = LiveFamilies::kMemberHistoryPage + 10;
    for (qint64 i = 1; i <= moves; ++i) {
        venue.clock.advance(60);
        await(venue.repo().adjustWallet(id, std::nullopt, 1));
    }
    MemberDetailModel &detail = venue.detail(id);
    QTRY_VERIFY(detail.found());
    QCOMPARE(detail.balanceText(), money(double(moves)));
    // The newest page first; the rest as the list is scrolled.
    QTRY_COMPARE(detail.ledger()->count(), int(LiveFamilies::kMemberHistoryPage));
    QVERIFY(detail.ledger()->hasMore());
    QCOMPARE(detail.ledger()->index(0, 0).data(LedgerRowsModel::SubtitleRole).toString(),
             formatDateTime(venue.clock.now()) + u"  ·  Balance: "_s + money(double(moves)));
    detail.ledger()->loadMore();
    QTRY_COMPARE(detail.ledger()->count(), int(moves));
    QTRY_VERIFY(!detail.ledger()->hasMore());
    QCOMPARE(detail.sessions()->count(), 0);

    await(venue.repo().deleteMember(id));
    QTRY_VERIFY(!detail.found());
    QTRY_COMPARE(detail.ledger()->count(), 0);  // the ledger went with the member
}

void TstMembersModels::detailSessionShowsTheTimePlayed_data() {
    QTest::addColumn<PlayedCase>("how");
    QTest::newRow("paused twenty minutes") << PlayedCase::paused;
    QTest::newRow("clock set back, end before start") << PlayedCase::clockSetBack;
}

// A paid session of the member's list says how long it was played, not start to end.
void TstMembersModels::detailSessionShowsTheTimePlayed() {
    QFETCH(PlayedCase, how);
    MembersVenue venue;
    const QString id = await(venue.repo().createMember(u"Regular"_s, 0));
    const QString table = await(venue.repo().createStation(StationKind::billiards, u"Pool"_s, 60));
    const QDateTime start = venue.clock.now();
    playedSession(venue.repo(), venue.clock, table, id, how);
    MemberDetailModel &detail = venue.detail(id);
    QTRY_VERIFY(detail.found());
    QTRY_COMPARE(detail.sessions()->count(), 1);
    const AppLocalizations l10n = lookupAppLocalizations(u"en"_s);
    QTRY_COMPARE(
        detail.sessions()->index(0, 0).data(MemberSessionRowsModel::SubtitleRole).toString(),
        u"Started: "_s + formatDateTime(start) + u"  ·  Paid: "_s +
            formatDateTime(venue.clock.now()) + u"  ·  Duration: "_s +
            elapsedText(l10n, std::chrono::minutes(15)));
}

// QTEST_MAIN supplies main() with an application object. The .moc include must follow the class,
// because its Q_OBJECT stands in a .cpp file.
QTEST_MAIN(TstMembersModels)
#include "tst_members_models.moc"
