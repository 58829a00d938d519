#pragma once

#include "data/records.h"

#include "providers/models/keyed_rows_model.h"

#include <QtQml/qqmlregistration.h>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// What one campaign card shows, worked out in full so the card only lays it out.
struct CampaignCard {
    QString campaignId;
    QString name;
    // "disabled", "expired" or "active": the badge's tint.
    QString status;
    QString statusText;
    QString payText;
    // "+ ₺200,00 bonus"; empty without a bonus.
    QString bonusText;
    QString expiryText;
    bool expired = false;
    bool active = true;
    // The card menu's entry that switches the campaign on or off.
    QString toggleText;
    bool operator==(const CampaignCard &) const = default;
};

namespace CampaignCards {

enum class Status { disabled, expired, active };

// The validity has run out: an end is set and is not later than `now`.
bool expired(const Campaign &campaign, const QDateTime &now);
// Switched off first, whatever the date; then run out; else on sale.
Status status(const Campaign &campaign, const QDateTime &now);
QString statusName(Status status);
// "+ ₺200,00 bonus", or empty when there is no bonus.
QString bonusText(double bonusAmount);
// "No expiry", or "Valid until: 09.03.2026".
QString expiryText(const std::optional<QDateTime> &validUntil);
// The price as the sale dialog lists it: the pay amount, with the bonus after it when any.
QString offerText(const Campaign &campaign);

CampaignCard card(const Campaign &campaign, const QDateTime &now);

}  // namespace CampaignCards

// The campaign cards, in the order of the campaign list.
using CampaignCardsModelRows = KeyedRowsModel<CampaignCard, &CampaignCard::campaignId>;

class CampaignCardsModel : public CampaignCardsModelRows {
    Q_OBJECT
    QML_ANONYMOUS
public:
    enum Role {
        CampaignIdRole = Qt::UserRole + 1,
        NameRole,
        StatusRole,
        StatusTextRole,
        PayTextRole,
        BonusTextRole,
        ExpiryTextRole,
        ExpiredRole,
        ActiveRole,
        ToggleTextRole,
    };
    Q_ENUM(Role)

    explicit CampaignCardsModel(QObject *parent = nullptr) : CampaignCardsModelRows(parent) {}

    const QList<CampaignCard> &cards() const { return rows(); }
    // Shows `cards`: the same campaigns in the same order only redraw the ones that changed.
    void setCards(QList<CampaignCard> cards) { setRows(std::move(cards)); }

protected:
    QVariant rowData(const CampaignCard &row, int role) const override;
};
