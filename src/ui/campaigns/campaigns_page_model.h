#pragma once

#include "data/app_repository.h"
#include "l10n/language_manager.h"
#include "providers/models/campaigns_model.h"
#include "providers/settings.h"
#include "providers/venue_clock.h"
#include "ui/campaigns/campaign_cards.h"

#include <QtQml/qqmlparserstatus.h>
#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

// The campaigns page: one card per campaign in the list's order, each judged against the
// venue clock when the list arrives, and the card menu's actions.
class CampaignsPageModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(AppRepository *repository MEMBER m_repository REQUIRED)
    Q_PROPERTY(CampaignsModel *campaigns MEMBER m_campaigns REQUIRED)
    // Their change writes every card again.
    Q_PROPERTY(CurrencySetting *currency MEMBER m_currency REQUIRED)
    Q_PROPERTY(LanguageManager *language MEMBER m_language REQUIRED)
    // What each card is judged against.
    Q_PROPERTY(VenueClock *clock MEMBER m_clock REQUIRED)
    // The list is still loading, or failed (with its message).
    Q_PROPERTY(bool loading READ loading NOTIFY listChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY listChanged)
    // The venue has no campaign at all.
    Q_PROPERTY(bool noCampaigns READ noCampaigns NOTIFY listChanged)
    Q_PROPERTY(CampaignCardsModel *cards READ cards CONSTANT)
public:
    explicit CampaignsPageModel(QObject *parent = nullptr) : QObject(parent) {}

    void classBegin() override {}
    void componentComplete() override { start(); }

    bool loading() const;
    QString errorText() const;
    bool noCampaigns() const;
    CampaignCardsModel *cards() { return &m_cards; }

    // Switches the campaign off when it is on, and on when it is off.
    Q_INVOKABLE void toggleActive(const QString &campaignId);
    // At once: the card menu asks nothing first.
    Q_INVOKABLE void deleteCampaign(const QString &campaignId);

signals:
    void listChanged();
    // A change from a campaign card (active or not, delete) failed; `message` says why.
    void writeFailed(const QString &message);

private:
    void start();
    void rebuild();

    AppRepository *m_repository = nullptr;
    CampaignsModel *m_campaigns = nullptr;
    CurrencySetting *m_currency = nullptr;
    LanguageManager *m_language = nullptr;
    VenueClock *m_clock = nullptr;
    CampaignCardsModel m_cards;
    bool m_started = false;
};
