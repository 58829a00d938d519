#include "field_messages.h"
#include "live_settle.h"
#include "live_venue.h"
#include "stdout_capture.h"
#include "ui/campaigns/campaign_buy_model.h"
#include "ui/campaigns/campaign_cards.h"
#include "ui/campaigns/campaign_form_model.h"
#include "ui/campaigns/campaigns_page_model.h"
#include "util/formatting.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include <optional>

namespace {

// A venue whose campaign and member lists are observed from the start, as on screen.
struct CampaignVenue : LiveVenue {
    CampaignVenue() {
        campaigns();
        membersById();
    }

    // A campaign made one second after the previous one, so the list's order is certain.
    QString addCampaign(const QString &name, double pay, double bonus,
                        std::optional<QDateTime> validUntil = std::nullopt, bool active = true) {
        clock.advance(1);
        return await(repo().createCampaign(name, pay, bonus, validUntil, active));
    }
    void settle() { QVERIFY(settled()); }

    CampaignsPageModel &page() {
        return viewModel<CampaignsPageModel>({{"repository", repository()},
                                              {"campaigns", campaigns()},
                                              {"currency", currency()},
                                              {"language", language()},
                                              {"clock", venueClock()}});
    }
    CampaignBuyModel &buy(const QString &memberId) {
        return viewModel<CampaignBuyModel>({{"repository", repository()},
                                            {"campaigns", campaigns()},
                                            {"membersById", membersById()},
                                            {"currency", currency()},
                                            {"currentCashier", currentCashier()},
                                            {"clock", venueClock()},
                                            {"memberId", memberId}});
    }
    CampaignFormModel &form(const QString &campaignId) {
        return viewModel<CampaignFormModel>({{"repository", repository()},
                                             {"campaigns", campaigns()},
                                             {"clock", venueClock()},
                                             {"campaignId", campaignId}});
    }
};

// Exists in memory only, for functions that take a campaign directly. The pay amount is fixed at
// 1000, which is why the expected texts begin with ₺1.000,00.
Campaign campaign(bool active, std::optional<QDateTime> validUntil, double bonus = 0.0) {
    Campaign c;
    c.id = QStringLiteral("c1");
    c.name = QStringLiteral("Gold");
    c.payAmount = 1000;
    c.bonusAmount = bonus;
    c.active = active;
    c.validUntil = std::move(validUntil);
    return c;
}

// Reads row by row through the model's data(), as a view would, so the order is compared along
// with the names.
QStringList offeredNames(CampaignBuyModel &model) {
    QStringList names;
    CampaignOffersModel *offers = model.offers();
    for (int row = 0; row < offers->rowCount(); ++row)
        names << offers->data(offers->index(row), CampaignOffersModel::NameRole).toString();
    return names;
}

// Passed as the current time where a function takes one, so the tables can place an end a day
// before it, on the same second or a second after.
const QDateTime noon(QDate(2026, 3, 7), QTime(12, 0));

}  // namespace

using OptionalDateTime = std::optional<QDateTime>;
// Test tables can hold only types known to Qt's meta-type system; this lets a column carry an end
// that may be absent.
Q_DECLARE_METATYPE(OptionalDateTime)

class TstCampaignModels : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the tests. The expected texts are English and use ₺, so both are fixed
    // here; the language manager is a member and lives as long as the tests.
    void initTestCase() {
        setCurrencySymbol(QStringLiteral("₺"));
        m_language.setLanguage(QStringLiteral("en"));
    }

    void status_data();
    void status();
    void cardTexts_data();
    void cardTexts();
    void validityEndsAtTheMinute_data();
    void validityEndsAtTheMinute();
    void onlySellableCampaignsAreOffered_data();
    void onlySellableCampaignsAreOffered();
    void firstOfferIsChosenWithItsCredit();
    void selectionFollowsTheList();
    void pageTogglesAndDeletes();

    void payAmount_data();
    void payAmount();
    void bonusAmount_data();
    void bonusAmount();
    void saveRefusesInvalidFields_data();
    void saveRefusesInvalidFields();
    void savedBonusAndActive_data();
    void savedBonusAndActive();
    void pickedDayEndsAt2359_data();
    void pickedDayEndsAt2359();
    void pickerBounds_data();
    void pickerBounds();
    void formFillsFromTheCampaign_data();
    void formFillsFromTheCampaign();

    void secondBuyWhileTheFirstRunsBooksOnce();
    void failedPurchaseReportsAndAllowsAnotherTry();

private:
    LanguageManager m_language;
};

// The rows hold two rules. Being switched off wins over any date, and the end itself no longer
// counts as valid: at 12:00:00 a campaign ending at 12:00:00 is expired, one ending at 12:00:01 is
// active.
void TstCampaignModels::status_data() {
    QTest::addColumn<bool>("active");
    QTest::addColumn<OptionalDateTime>("validUntil");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("sellable");
    QTest::newRow("disabled wins over expired")
        << false << OptionalDateTime(noon.addDays(-1)) << "disabled" << false;
    QTest::newRow("disabled with a future end")
        << false << OptionalDateTime(noon.addDays(1)) << "disabled" << false;
    QTest::newRow("disabled without an end") << false << OptionalDateTime() << "disabled" << false;
    QTest::newRow("expired") << true << OptionalDateTime(noon.addDays(-1)) << "expired" << false;
    QTest::newRow("ends this very second") << true << OptionalDateTime(noon) << "expired" << false;
    QTest::newRow("ends a second later")
        << true << OptionalDateTime(noon.addSecs(1)) << "active" << true;
    QTest::newRow("no end") << true << OptionalDateTime() << "active" << true;
}

void TstCampaignModels::status() {
    QFETCH(bool, active);
    QFETCH(OptionalDateTime, validUntil);
    QFETCH(QString, status);
    QFETCH(bool, sellable);
    const Campaign c = campaign(active, validUntil);
    // The status name, the card, campaignSellable and the purchase model's filter must all agree
    // on the same campaign and time.
    QCOMPARE(CampaignCards::statusName(CampaignCards::status(c, noon)), status);
    const CampaignCard card = CampaignCards::card(c, noon);
    QCOMPARE(card.status, status);
    const QHash<QString, QString> texts{
        {"disabled", "Disabled"}, {"expired", "Expired"}, {"active", "Active"}};
    QCOMPARE(card.statusText, texts.value(status));
    // The toggle names the state a press leads to and looks at the switch alone: an expired
    // campaign that is still switched on shows "Disabled".
    QCOMPARE(card.toggleText, active ? QStringLiteral("Disabled") : QStringLiteral("Active"));
    QCOMPARE(campaignSellable(c, noon), sellable);
    QCOMPARE(CampaignBuyModel::sellable({c}, noon).size(), sellable ? 1 : 0);
}

void TstCampaignModels::cardTexts_data() {
    QTest::addColumn<double>("bonus");
    QTest::addColumn<OptionalDateTime>("validUntil");
    QTest::addColumn<QString>("bonusText");
    QTest::addColumn<QString>("offerText");
    QTest::addColumn<QString>("expiryText");
    QTest::addColumn<bool>("expired");
    QTest::newRow("bonus, no end") << 200.0 << OptionalDateTime() << "+ ₺200,00 bonus"
                                   << "₺1.000,00 + ₺200,00 bonus"
                                   << "No expiry" << false;
    // A bonus of 0 empties the bonus line and drops the plus part from the offer, instead of
    // showing ₺0,00.
    QTest::newRow("no bonus: no bonus line, pay only")
        << 0.0 << OptionalDateTime(QDateTime(QDate(2026, 4, 1), QTime(23, 59))) << ""
        << "₺1.000,00"
        << "Valid until: 01.04.2026" << false;
    // The end is 11:59 on the day of `noon`, so the card names that same day and is expired all
    // the same.
    QTest::newRow("expired") << 12.5 << OptionalDateTime(noon.addSecs(-60)) << "+ ₺12,50 bonus"
                             << "₺1.000,00 + ₺12,50 bonus"
                             << "Valid until: 07.03.2026" << true;
}

void TstCampaignModels::cardTexts() {
    QFETCH(double, bonus);
    QFETCH(OptionalDateTime, validUntil);
    QFETCH(QString, bonusText);
    QFETCH(QString, offerText);
    QFETCH(QString, expiryText);
    QFETCH(bool, expired);
    const CampaignCard card = CampaignCards::card(campaign(true, validUntil, bonus), noon);
    QCOMPARE(card.payText, QStringLiteral("₺1.000,00"));
    QCOMPARE(card.bonusText, bonusText);
    QCOMPARE(card.expiryText, expiryText);
    QCOMPARE(card.expired, expired);
    // The offer text takes no time: it gives the price alone and reads the same for an expired
    // campaign.
    QCOMPARE(CampaignCards::offerText(campaign(true, validUntil, bonus)), offerText);
}

// The end of a day is 23:59:00 and no longer counts as valid, so 23:58:59 is the last second on
// sale.
void TstCampaignModels::validityEndsAtTheMinute_data() {
    QTest::addColumn<QTime>("at");
    QTest::addColumn<bool>("offered");
    QTest::addColumn<QString>("status");
    QTest::newRow("23:58 still offered") << QTime(23, 58) << true << "active";
    QTest::newRow("23:58:59 still offered") << QTime(23, 58, 59) << true << "active";
    QTest::newRow("23:59 expired") << QTime(23, 59) << false << "expired";
}

void TstCampaignModels::validityEndsAtTheMinute() {
    QFETCH(QTime, at);
    QFETCH(bool, offered);
    QFETCH(QString, status);
    CampaignVenue v;
    const QString memberId = await(v.repo().createMember(QStringLiteral("Ada"), 0.0));
    v.addCampaign(QStringLiteral("Today"), 100, 10,
                  CampaignFormModel::endOfDay(v.clock.now().date()));
    v.settle();
    v.clock.set(QDateTime(v.clock.now().date(), at));

    CampaignsPageModel &page = v.page();
    QCOMPARE(page.cards()->count(), 1);
    QCOMPARE(page.cards()->cards().first().status, status);
    CampaignBuyModel &buy = v.buy(memberId);
    QCOMPARE(offeredNames(buy), offered ? QStringList{"Today"} : QStringList{});
    QCOMPARE(buy.noneOffered(), !offered);
    QCOMPARE(buy.canBuy(), offered);
}

void TstCampaignModels::onlySellableCampaignsAreOffered_data() {
    // Each campaign: name, active, days until its end (none: no end).
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<bool>>("active");
    QTest::addColumn<QList<int>>("daysLeft");  // 0: no end
    QTest::addColumn<QStringList>("offered");  // in list order: newest first
    QTest::newRow("inactive is never offered, whatever its date")
        << QStringList{"Off", "Off dated", "On"} << QList<bool>{false, false, true}
        << QList<int>{0, 5, 0} << QStringList{"On"};
    QTest::newRow("expired active is not offered")
        << QStringList{"Old", "New"} << QList<bool>{true, true} << QList<int>{-1, 3}
        << QStringList{"New"};
    // One campaign is out by its date and the other by its switch, which leaves an empty offer
    // list.
    QTest::newRow("nothing on sale") << QStringList{"Old", "Off"} << QList<bool>{true, false}
                                     << QList<int>{-2, 0} << QStringList{};
    // Each campaign is made a second after the one before, so A, B, C come back as C, B, A. The
    // end date plays no part in the order.
    QTest::newRow("every one, newest first")
        << QStringList{"A", "B", "C"} << QList<bool>{true, true, true} << QList<int>{0, 1, 400}
        << QStringList{"C", "B", "A"};
}

void TstCampaignModels::onlySellableCampaignsAreOffered() {
    QFETCH(QStringList, names);
    QFETCH(QList<bool>, active);
    QFETCH(QList<int>, daysLeft);
    QFETCH(QStringList, offered);
    CampaignVenue v;
    const QString memberId = await(v.repo().createMember(QStringLiteral("Ada"), 0.0));
    const QDateTime start = v.clock.now();
    for (int i = 0; i < names.size(); ++i) {
        const int days = daysLeft.at(i);
        v.addCampaign(names.at(i), 10, 0,
                      days == 0 ? std::nullopt : OptionalDateTime(start.addDays(days)),
                      active.at(i));
    }
    v.settle();
    CampaignBuyModel &buy = v.buy(memberId);
    QAbstractItemModelTester tester(buy.offers());
    QCOMPARE(offeredNames(buy), offered);
    QCOMPARE(buy.noneOffered(), offered.isEmpty());
    QCOMPARE(buy.canBuy(), !offered.isEmpty());
    QCOMPARE(buy.creditText().isEmpty(), offered.isEmpty());
}

void TstCampaignModels::firstOfferIsChosenWithItsCredit() {
    CampaignVenue v;
    const QString memberId = await(v.repo().createMember(QStringLiteral("Ada Lovelace"), 30.0));
    v.addCampaign(QStringLiteral("Small"), 100, 0);
    const QString gold = v.addCampaign(QStringLiteral("Gold"), 1000, 200);
    v.addCampaign(QStringLiteral("Stale"), 50, 50, v.clock.now().addSecs(-1));
    v.settle();

    CampaignBuyModel &buy = v.buy(memberId);
    QCOMPARE(buy.title(), QStringLiteral("Buy package · Ada Lovelace"));
    QCOMPARE(offeredNames(buy), (QStringList{"Gold", "Small"}));
    QCOMPARE(buy.selectedId(), gold);
    QCOMPARE(buy.creditText(), QStringLiteral("Wallet credit: ₺1.200,00"));
    QCOMPARE(buy.method(), CampaignBuyModel::Cash);
    CampaignOffersModel *offers = buy.offers();
    QCOMPARE(offers->data(offers->index(0), CampaignOffersModel::PriceTextRole).toString(),
             QStringLiteral("₺1.000,00 + ₺200,00 bonus"));
    // Bonus 0: the pay amount alone, and the credit is the pay amount.
    QCOMPARE(offers->data(offers->index(1), CampaignOffersModel::PriceTextRole).toString(),
             QStringLiteral("₺100,00"));
    buy.setSelectedId(
        offers->data(offers->index(1), CampaignOffersModel::CampaignIdRole).toString());
    QCOMPARE(buy.creditText(), QStringLiteral("Wallet credit: ₺100,00"));
    // Only an offered campaign can be chosen.
    const QString chosen = buy.selectedId();
    buy.setSelectedId(QStringLiteral("no-such-campaign"));
    QCOMPARE(buy.selectedId(), chosen);
}

void TstCampaignModels::selectionFollowsTheList() {
    CampaignVenue v;
    const QString memberId = await(v.repo().createMember(QStringLiteral("Ada"), 0.0));
    const QString first = v.addCampaign(QStringLiteral("First"), 100, 0);
    const QString second = v.addCampaign(QStringLiteral("Second"), 200, 20);
    v.settle();
    CampaignBuyModel &buy = v.buy(memberId);
    QCOMPARE(buy.selectedId(), second);
    buy.setSelectedId(first);
    QSignalSpy selection(&buy, &CampaignBuyModel::selectionChanged);

    // Another campaign arriving keeps the choice, at its place in the list.
    const QString third = v.addCampaign(QStringLiteral("Third"), 300, 0);
    v.settle();
    QCOMPARE(offeredNames(buy), (QStringList{"Third", "Second", "First"}));
    QCOMPARE(buy.selectedId(), first);
    QCOMPARE(selection.count(), 0);

    // An edit of the chosen one moves its credit along.
    await(v.repo().updateCampaign(first, QStringLiteral("First"), 150, 15, std::nullopt, true));
    v.settle();
    QCOMPARE(buy.selectedId(), first);
    QCOMPARE(buy.creditText(), QStringLiteral("Wallet credit: ₺165,00"));

    // Switched off meanwhile: the first offered one is chosen instead.
    await(v.repo().setCampaignActive(first, false));
    v.settle();
    QCOMPARE(offeredNames(buy), (QStringList{"Third", "Second"}));
    QCOMPARE(buy.selectedId(), third);
    QCOMPARE(buy.creditText(), QStringLiteral("Wallet credit: ₺300,00"));

    await(v.repo().deleteCampaign(third));
    await(v.repo().deleteCampaign(second));
    v.settle();
    QVERIFY(buy.noneOffered());
    QVERIFY(buy.selectedId().isEmpty());
    QVERIFY(!buy.canBuy());
    QVERIFY(!buy.buy());
}

void TstCampaignModels::pageTogglesAndDeletes() {
    CampaignVenue v;
    CampaignsPageModel &page = v.page();
    QAbstractItemModelTester tester(page.cards());
    v.settle();
    QVERIFY(page.noCampaigns());
    QVERIFY(!page.loading());
    const QString gold = v.addCampaign(QStringLiteral("Gold"), 1000, 200);
    v.addCampaign(QStringLiteral("Silver"), 500, 0);
    v.settle();
    QVERIFY(!page.noCampaigns());
    const auto names = [&page] {
        QStringList list;
        for (const CampaignCard &card : page.cards()->cards()) list << card.name;
        return list;
    };
    QCOMPARE(names(), (QStringList{"Silver", "Gold"}));

    page.toggleActive(gold);
    v.settle();
    QCOMPARE(page.cards()->cards().at(1).status, QStringLiteral("disabled"));
    QCOMPARE(v.count("SELECT COUNT(*) FROM campaigns WHERE active = 0"), 1);
    page.toggleActive(gold);
    v.settle();
    QCOMPARE(page.cards()->cards().at(1).status, QStringLiteral("active"));

    page.deleteCampaign(gold);
    v.settle();
    QCOMPARE(names(), QStringList{"Silver"});
    QCOMPARE(v.count("SELECT COUNT(*) FROM campaigns"), 1);
}

// What each text gives as a pay amount: its value, or the message under the field.
void TstCampaignModels::payAmount_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error");
    QTest::addColumn<double>("value");
    QTest::newRow("zero") << "0" << fieldText::aboveZero << 0.0;
    QTest::newRow("negative") << "-5" << fieldText::notNegative << 0.0;
    QTest::newRow("letters") << "abc" << fieldText::notNumber << 0.0;
    QTest::newRow("infinity") << "inf" << fieldText::notNumber << 0.0;
    QTest::newRow("too large") << "1e400" << fieldText::tooLargeAmount() << 0.0;
    QTest::newRow("1e308") << "1e308" << fieldText::tooLargeAmount() << 0.0;
    QTest::newRow("a cent past the ceiling") << "10000000,01" << fieldText::tooLargeAmount() << 0.0;
    QTest::newRow("not a number") << "nan" << fieldText::notNumber << 0.0;
    QTest::newRow("empty") << "" << fieldText::required << 0.0;
    QTest::newRow("comma") << "12,5" << QString() << 12.5;
    QTest::newRow("point, spaces") << " 1000.25 " << QString() << 1000.25;
    QTest::newRow("a cent") << "0.01" << QString() << 0.01;
    QTest::newRow("the ceiling") << "10000000" << QString() << 10'000'000.0;
}

void TstCampaignModels::payAmount() {
    QFETCH(QString, text);
    QFETCH(QString, error);
    QFETCH(double, value);
    const fieldCheck::Amount pay = CampaignFormModel::payAmount(text);
    QCOMPARE(pay.error, error);
    QCOMPARE(pay.value.has_value(), error.isEmpty());
    if (pay.value) QCOMPARE(*pay.value, value);
}

void TstCampaignModels::bonusAmount_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error");
    QTest::addColumn<double>("value");
    QTest::newRow("empty is 0") << "" << QString() << 0.0;
    QTest::newRow("blank is 0") << "  " << QString() << 0.0;
    QTest::newRow("typed 0") << "0" << QString() << 0.0;
    QTest::newRow("comma") << "12,5" << QString() << 12.5;
    QTest::newRow("negative") << "-1" << fieldText::notNegative << 0.0;
    QTest::newRow("not a number") << "nan" << fieldText::notNumber << 0.0;
    QTest::newRow("infinity") << "inf" << fieldText::notNumber << 0.0;
    QTest::newRow("letters") << "x" << fieldText::notNumber << 0.0;
    QTest::newRow("1e308") << "1e308" << fieldText::tooLargeAmount() << 0.0;
}

void TstCampaignModels::bonusAmount() {
    QFETCH(QString, text);
    QFETCH(QString, error);
    QFETCH(double, value);
    const fieldCheck::Amount bonus = CampaignFormModel::bonusAmount(text);
    QCOMPARE(bonus.error, error);
    QCOMPARE(bonus.value.has_value(), error.isEmpty());
    if (bonus.value) QCOMPARE(*bonus.value, value);
}

void TstCampaignModels::saveRefusesInvalidFields_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("pay");
    QTest::addColumn<QString>("bonus");
    QTest::addColumn<QStringList>("errors");  // name, pay, bonus
    QTest::newRow("blank name") << "  "
                                << "10"
                                << "" << QStringList{"Required", "", ""};
    QTest::newRow("pay 0") << "Gold"
                           << "0"
                           << "" << QStringList{"", fieldText::aboveZero, ""};
    QTest::newRow("pay -5") << "Gold"
                            << "-5"
                            << "1" << QStringList{"", fieldText::notNegative, ""};
    QTest::newRow("pay inf") << "Gold"
                             << "inf"
                             << "1" << QStringList{"", fieldText::notNumber, ""};
    QTest::newRow("pay 1e308") << "Gold"
                               << "1e308"
                               << "1" << QStringList{"", fieldText::tooLargeAmount(), ""};
    QTest::newRow("bonus -1") << "Gold"
                              << "10"
                              << "-1" << QStringList{"", "", fieldText::notNegative};
    QTest::newRow("bonus nan") << "Gold"
                               << "10"
                               << "nan" << QStringList{"", "", fieldText::notNumber};
    QTest::newRow("name too long") << QString(121, u'g') << "10"
                                   << "" << QStringList{fieldText::tooLong(120), "", ""};
    QTest::newRow("name with a NUL") << QStringLiteral("Gold") + QChar(0) << "10"
                                     << "" << QStringList{fieldText::badCharacters, "", ""};
    QTest::newRow("all three") << ""
                               << "abc"
                               << "-1"
                               << QStringList{"Required", fieldText::notNumber,
                                              fieldText::notNegative};
}

void TstCampaignModels::saveRefusesInvalidFields() {
    QFETCH(QString, name);
    QFETCH(QString, pay);
    QFETCH(QString, bonus);
    QFETCH(QStringList, errors);
    CampaignVenue v;
    CampaignFormModel &form = v.form(QString());
    QSignalSpy saved(&form, &CampaignFormModel::saved);
    form.setName(name);
    form.setPayText(pay);
    form.setBonusText(bonus);
    QVERIFY(!form.save());
    QCOMPARE((QStringList{form.nameError(), form.payError(), form.bonusError()}), errors);
    v.settle();
    QCOMPARE(saved.count(), 0);
    QCOMPARE(v.count("SELECT COUNT(*) FROM campaigns"), 0);
}

void TstCampaignModels::savedBonusAndActive_data() {
    QTest::addColumn<QString>("bonusText");
    QTest::addColumn<bool>("active");
    QTest::addColumn<double>("stored");
    QTest::newRow("empty bonus stores 0") << "" << true << 0.0;
    QTest::newRow("typed 0 accepted") << "0" << true << 0.0;
    QTest::newRow("comma bonus, switched off") << "20,5" << false << 20.5;
}

void TstCampaignModels::savedBonusAndActive() {
    QFETCH(QString, bonusText);
    QFETCH(bool, active);
    QFETCH(double, stored);
    CampaignVenue v;
    CampaignFormModel &form = v.form(QString());
    QVERIFY(!form.editing());
    QCOMPARE(form.title(), QStringLiteral("Add campaign"));
    QVERIFY(form.active());  // on for a new campaign
    QSignalSpy saved(&form, &CampaignFormModel::saved);
    form.setName(QStringLiteral("  Gold  "));
    form.setPayText(QStringLiteral("12,5"));
    form.setBonusText(bonusText);
    form.setActive(active);
    QVERIFY(form.save());
    QVERIFY(saved.wait());
    QCOMPARE(v.count("SELECT COUNT(*) FROM campaigns WHERE name = 'Gold' AND pay_amount = 12.5 "
                     "AND valid_until IS NULL"),
             1);
    QCOMPARE(v.real("SELECT bonus_amount FROM campaigns"), stored);
    QCOMPARE(v.count("SELECT active FROM campaigns"), active ? 1 : 0);
}

void TstCampaignModels::pickedDayEndsAt2359_data() {
    QTest::addColumn<QString>("day");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("expiry");
    QTest::newRow("today") << "2026-03-07" << QDate(2026, 3, 7) << "Valid until: 07.03.2026";
    QTest::newRow("end of the month")
        << "2026-03-31" << QDate(2026, 3, 31) << "Valid until: 31.03.2026";
    // With the clock in 2026, the last pickable day is 1 January three years on.
    QTest::newRow("last pickable day")
        << "2029-01-01" << QDate(2029, 1, 1) << "Valid until: 01.01.2029";
}

void TstCampaignModels::pickedDayEndsAt2359() {
    QFETCH(QString, day);
    QFETCH(QDate, date);
    QFETCH(QString, expiry);
    CampaignVenue v;
    CampaignFormModel &form = v.form(QString());
    QCOMPARE(form.expiryText(), QStringLiteral("No expiry"));
    QVERIFY(!form.hasDate());
    form.pickDay(day);
    QVERIFY(form.hasDate());
    QCOMPARE(form.expiryText(), expiry);
    const QDateTime end(date, QTime(23, 59), Qt::LocalTime);
    QCOMPARE(*form.validUntil(), end);
    // A text that is no day changes nothing.
    form.pickDay(QStringLiteral("31.03.2026"));
    QCOMPARE(*form.validUntil(), end);

    QSignalSpy saved(&form, &CampaignFormModel::saved);
    form.setName(QStringLiteral("Dated"));
    form.setPayText(QStringLiteral("100"));
    QVERIFY(form.save());
    QVERIFY(saved.wait());
    QCOMPARE(v.count("SELECT valid_until FROM campaigns"), end.toSecsSinceEpoch());
}

void TstCampaignModels::pickerBounds_data() {
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<OptionalDateTime>("validUntil");
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("last");
    QTest::addColumn<QDate>("initial");
    // Without an end the picker opens 30 days on: 24 days are left in March after the 7th, and 6
    // more lead to 6 April.
    QTest::newRow("none: 30 days on") << noon << OptionalDateTime() << QDate(2026, 3, 7)
                                      << QDate(2029, 1, 1) << QDate(2026, 4, 6);
    // A passed end lies before the first pickable day, so the opening day is raised to today.
    QTest::newRow("passed date: today")
        << noon << OptionalDateTime(QDateTime(QDate(2025, 12, 1), QTime(23, 59)))
        << QDate(2026, 3, 7) << QDate(2029, 1, 1) << QDate(2026, 3, 7);
    QTest::newRow("a future date: its day")
        << noon << OptionalDateTime(QDateTime(QDate(2026, 8, 15), QTime(23, 59)))
        << QDate(2026, 3, 7) << QDate(2029, 1, 1) << QDate(2026, 8, 15);
    // An end in 2031 lies past the last pickable day, so the opening day is lowered to it.
    QTest::newRow("beyond the last day: the last day")
        << noon << OptionalDateTime(QDateTime(QDate(2031, 5, 5), QTime(23, 59)))
        << QDate(2026, 3, 7) << QDate(2029, 1, 1) << QDate(2029, 1, 1);
    // 11 days are left in December after the 20th, and 19 more lead to 19 January. The last day
    // follows the year of the current time, so it is still 1 January 2029.
    QTest::newRow("late in December: into the next year")
        << QDateTime(QDate(2026, 12, 20), QTime(22, 0)) << OptionalDateTime() << QDate(2026, 12, 20)
        << QDate(2029, 1, 1) << QDate(2027, 1, 19);
}

void TstCampaignModels::pickerBounds() {
    QFETCH(QDateTime, now);
    QFETCH(OptionalDateTime, validUntil);
    QFETCH(QDate, first);
    QFETCH(QDate, last);
    QFETCH(QDate, initial);
    QCOMPARE(CampaignFormModel::firstPickableDay(now), first);
    QCOMPARE(CampaignFormModel::lastPickableDay(now), last);
    QCOMPARE(CampaignFormModel::initialPickerDay(validUntil, now), initial);

    // The form hands the same days to the picker, on the venue's clock.
    CampaignVenue v;
    v.clock.set(now.addSecs(-10));
    const QString id = v.addCampaign(QStringLiteral("C"), 10, 0, validUntil);
    v.settle();
    v.clock.set(now);
    CampaignFormModel &form = v.form(id);
    QCOMPARE(form.pickerFirstDay(), first.toString(Qt::ISODate));
    QCOMPARE(form.pickerLastDay(), last.toString(Qt::ISODate));
    QCOMPARE(form.pickerInitialDay(), initial.toString(Qt::ISODate));
}

void TstCampaignModels::formFillsFromTheCampaign_data() {
    QTest::addColumn<double>("pay");
    QTest::addColumn<double>("bonus");
    QTest::addColumn<bool>("active");
    QTest::addColumn<QString>("payText");
    QTest::addColumn<QString>("bonusText");
    // Amounts are filled in with a point and a decimal, without symbol or thousands mark, so the
    // form can read its own text back on saving.
    QTest::newRow("whole amounts") << 1000.0 << 200.0 << true << "1000.0"
                                   << "200.0";
    // A bonus of 0 is shown as an empty field, which counts as 0 again when saved.
    QTest::newRow("no bonus: empty") << 12.5 << 0.0 << false << "12.5"
                                     << "";
}

void TstCampaignModels::formFillsFromTheCampaign() {
    QFETCH(double, pay);
    QFETCH(double, bonus);
    QFETCH(bool, active);
    QFETCH(QString, payText);
    QFETCH(QString, bonusText);
    CampaignVenue v;
    const QDateTime end = CampaignFormModel::endOfDay(QDate(2026, 6, 1));
    const QString id = v.addCampaign(QStringLiteral("Gold"), pay, bonus, end, active);
    // Made before the list arrives: it fills itself once the campaign is there.
    CampaignFormModel &form = v.form(id);
    v.settle();
    QVERIFY(form.editing());
    QCOMPARE(form.title(), QStringLiteral("Edit campaign"));
    QCOMPARE(form.name(), QStringLiteral("Gold"));
    QCOMPARE(form.payText(), payText);
    QCOMPARE(form.bonusText(), bonusText);
    QCOMPARE(form.active(), active);
    QCOMPARE(form.expiryText(), QStringLiteral("Valid until: 01.06.2026"));

    // Clearing the date and saving removes the end; the other fields are written as shown.
    form.clearDate();
    QVERIFY(!form.hasDate());
    QSignalSpy saved(&form, &CampaignFormModel::saved);
    QVERIFY(form.save());
    QVERIFY(saved.wait());
    QCOMPARE(v.count("SELECT COUNT(*) FROM campaigns WHERE valid_until IS NULL"), 1);
    QCOMPARE(v.real("SELECT pay_amount FROM campaigns"), pay);
    QCOMPARE(v.real("SELECT bonus_amount FROM campaigns"), bonus);
    QCOMPARE(v.count("SELECT active FROM campaigns"), active ? 1 : 0);
}

void TstCampaignModels::secondBuyWhileTheFirstRunsBooksOnce() {
    CampaignVenue v;
    const QString memberId = await(v.repo().createMember(QStringLiteral("Ada"), 30.0));
    v.addCampaign(QStringLiteral("Gold"), 1000, 200);
    v.settle();
    CampaignBuyModel &buy = v.buy(memberId);
    buy.setMethod(CampaignBuyModel::Card);
    QSignalSpy purchased(&buy, &CampaignBuyModel::purchased);

    QVERIFY(buy.buy());
    QVERIFY(buy.busy());
    QVERIFY(!buy.canBuy());
    // Pressed again while the sale is on its way: nothing starts.
    QVERIFY(!buy.buy());
    QVERIFY(!buy.buy());
    QVERIFY(purchased.wait());
    QCOMPARE(purchased.count(), 1);
    QCOMPARE(purchased.first().first().toString(), QStringLiteral("Package loaded: ₺1.200,00"));
    QVERIFY(!buy.busy());
    QVERIFY(buy.canBuy());
    v.settle();
    QCOMPARE(purchased.count(), 1);
    QCOMPARE(v.count("SELECT COUNT(*) FROM wallet_transactions WHERE kind = 'campaign'"), 1);
    QCOMPARE(v.count("SELECT COUNT(*) FROM wallet_transactions WHERE kind = 'campaign' AND "
                     "amount = 1200 AND balance_after = 1230"),
             1);
    QCOMPARE(v.count("SELECT COUNT(*) FROM campaign_purchases WHERE payment_method = 'card'"), 1);
    QCOMPARE(v.real("SELECT wallet_balance FROM members"), 1230.0);
}

void TstCampaignModels::failedPurchaseReportsAndAllowsAnotherTry() {
    CampaignVenue v;
    v.addCampaign(QStringLiteral("Gold"), 1000, 200);
    v.settle();
    CampaignBuyModel &buy = v.buy(QStringLiteral("no-such-member"));
    QSignalSpy purchased(&buy, &CampaignBuyModel::purchased);
    QSignalSpy busy(&buy, &CampaignBuyModel::busyChanged);
    StdoutCapture capture;
    QVERIFY(buy.buy());
    QTRY_VERIFY(!buy.busy());
    v.settle();
    QCoreApplication::processEvents();
    const QString output = capture.finish();
    QVERIFY2(output.contains(QStringLiteral("campaigns: ")), qPrintable(output));
    QCOMPARE(purchased.count(), 0);
    QCOMPARE(busy.count(), 2);
    QVERIFY(buy.canBuy());
    QCOMPARE(v.count("SELECT COUNT(*) FROM wallet_transactions"), 0);
    QCOMPARE(v.count("SELECT COUNT(*) FROM campaign_purchases"), 0);
}

QTEST_MAIN(TstCampaignModels)
#include "tst_campaign_models.moc"
