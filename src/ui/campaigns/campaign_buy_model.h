#pragma once

#include "data/app_repository.h"
#include "data/records.h"
#include "providers/derived/members_by_id.h"
#include "providers/models/campaigns_model.h"
#include "providers/settings.h"
#include "providers/venue_clock.h"
#include "ui/campaigns/campaign_offers.h"

#include <QtQml/qqmlparserstatus.h>
#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

#include <optional>

// The sale of a package to one member: the campaigns on sale now, in the list's order, the
// chosen one (the first unless another is picked), how the member pays, and the sale itself.
// The offer follows the campaign list while the dialog is open.
class CampaignBuyModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(AppRepository *repository MEMBER m_repository REQUIRED)
    Q_PROPERTY(CampaignsModel *campaigns MEMBER m_campaigns REQUIRED)
    // The buyer's name.
    Q_PROPERTY(MembersById *membersById MEMBER m_membersById REQUIRED)
    // Its change writes every amount again.
    Q_PROPERTY(CurrencySetting *currency MEMBER m_currency REQUIRED)
    // Who takes the payment.
    Q_PROPERTY(OptionalTextSetting *currentCashier MEMBER m_currentCashier REQUIRED)
    // What is on sale now.
    Q_PROPERTY(VenueClock *clock MEMBER m_clock REQUIRED)
    Q_PROPERTY(QString memberId MEMBER m_memberId REQUIRED)
    // "Buy package · Ada Lovelace".
    Q_PROPERTY(QString title READ title NOTIFY memberChanged)
    Q_PROPERTY(CampaignOffersModel *offers READ offers CONSTANT)
    Q_PROPERTY(bool noneOffered READ noneOffered NOTIFY offersChanged)
    // The chosen campaign's id; empty while nothing is offered.
    Q_PROPERTY(QString selectedId READ selectedId WRITE setSelectedId NOTIFY selectionChanged)
    // "Wallet credit: ₺1.200,00" for the chosen campaign.
    Q_PROPERTY(QString creditText READ creditText NOTIFY selectionChanged)
    Q_PROPERTY(Method method READ method WRITE setMethod NOTIFY methodChanged)
    // A sale is on its way: the buy button waits for it.
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    // Why the last sale failed (a full disk …); empty once another is tried.
    Q_PROPERTY(QString failureText READ failureText NOTIFY busyChanged)
    Q_PROPERTY(bool canBuy READ canBuy NOTIFY canBuyChanged)
public:
    // Only cash and card pay for a package.
    enum Method { Cash, Card };
    Q_ENUM(Method)

    explicit CampaignBuyModel(QObject *parent = nullptr) : QObject(parent) {}

    void classBegin() override {}
    void componentComplete() override { start(); }

    // The campaigns on sale at `now`, in the given order.
    static QList<Campaign> sellable(const QList<Campaign> &campaigns, const QDateTime &now);

    QString title() const;
    CampaignOffersModel *offers() { return &m_offers; }
    bool noneOffered() const { return m_offers.count() == 0; }
    QString selectedId() const { return m_selected ? m_selected->id : QString(); }
    // Only an offered campaign can be chosen.
    void setSelectedId(const QString &id);
    const std::optional<Campaign> &selected() const { return m_selected; }
    QString creditText() const;
    Method method() const { return m_method; }
    void setMethod(Method value);
    bool busy() const { return m_busy; }
    const QString &failureText() const { return m_failureText; }
    bool canBuy() const { return m_selected.has_value() && !m_busy; }

    // Sells the chosen campaign to the member; says `purchased` with the toast's text once the
    // wallet is credited. Does nothing while a sale is on its way or nothing is chosen.
    Q_INVOKABLE bool buy();

signals:
    void memberChanged();
    void offersChanged();
    void selectionChanged();
    void methodChanged();
    void busyChanged();
    void canBuyChanged();
    void purchased(const QString &message);

private:
    void start();
    void rebuildOffers();
    void setBusy(bool value);

    AppRepository *m_repository = nullptr;
    CampaignsModel *m_campaigns = nullptr;
    MembersById *m_membersById = nullptr;
    CurrencySetting *m_currency = nullptr;
    OptionalTextSetting *m_currentCashier = nullptr;
    VenueClock *m_clock = nullptr;
    QString m_memberId;
    CampaignOffersModel m_offers;
    std::optional<Campaign> m_selected;
    Method m_method = Cash;
    bool m_busy = false;
    QString m_failureText;
    bool m_started = false;
};
