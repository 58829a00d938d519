#pragma once

#include "providers/app_state.h"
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
    Q_PROPERTY(AppState *state MEMBER m_state REQUIRED)
    // The list is still loading, or failed (with its message).
    Q_PROPERTY(bool loading READ loading NOTIFY listChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY listChanged)
    // The venue has no campaign at all.
    Q_PROPERTY(bool noCampaigns READ noCampaigns NOTIFY listChanged)
    Q_PROPERTY(CampaignCardsModel *cards READ cards CONSTANT)
public:
    explicit CampaignsPageModel(QObject *parent = nullptr) : QObject(parent) {}
    // For tests: starts at once.
    explicit CampaignsPageModel(AppState &state, QObject *parent = nullptr);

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

    AppState *m_state = nullptr;
    CampaignCardsModel m_cards;
    bool m_started = false;
};
