#pragma once

#include "data/records.h"
#include "l10n/app_localizations.h"
#include "providers/models/sessions_model.h"
#include "providers/models/wallet_transactions_model.h"

#include <QtQml/qqmlregistration.h>
#include <QHash>
#include <QIdentityProxyModel>
#include <QString>

#include <optional>

// How the ledger shows a kind of wallet movement: its label's message id, its Material icon
// and its tone ("success" for money in, "danger" for money out).
struct LedgerKindLook {
    const char *labelKey;
    QString icon;
    QString tone;
};
LedgerKindLook ledgerKindLook(WalletTxnKind kind);

// A ledger row's texts: the kind's label with the description after it; the time with the
// balance after the movement when the row knows it; the signed amount.
QString ledgerTitle(const AppLocalizations &l10n, const WalletTransaction &row);
QString ledgerSubtitle(const AppLocalizations &l10n, const WalletTransaction &row);
QString ledgerAmount(double amount);

// A member's sessions tab row: the station's name or "—"; when it started and, once paid,
// when it ended and how long it was played; what it cost (0 until it has a total).
QString memberSessionTitle(const Session &session, const QHash<QString, QString> &stationNames);
QString memberSessionSubtitle(const AppLocalizations &l10n, const Session &session);

// Base of the two tabs' rows: the family's list as it is, with the rows' texts added. The
// texts follow the language through setLocalizations().
class HistoryRowsModel : public QIdentityProxyModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY hasMoreChanged)
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    void setLocalizations(const AppLocalizations *l10n);
    // Redraws every row's texts.
    void refreshTexts();
    int count() const { return rowCount(); }
    bool hasMore() const;
    // Reads older rows when there are any.
    Q_INVOKABLE void loadMore();

    void setSourceModel(QAbstractItemModel *source) override;

signals:
    void countChanged();
    void hasMoreChanged();

protected:
    const AppLocalizations *m_l10n = nullptr;
};

class LedgerRowsModel : public HistoryRowsModel {
    Q_OBJECT
    QML_ANONYMOUS
public:
    enum Role {
        TitleRole = Qt::UserRole + 100,
        SubtitleRole,
        AmountTextRole,
        IconRole,
        ToneRole,
        CreditRole
    };
    using HistoryRowsModel::HistoryRowsModel;

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
};

class MemberSessionRowsModel : public HistoryRowsModel {
    Q_OBJECT
    QML_ANONYMOUS
public:
    enum Role { TitleRole = Qt::UserRole + 100, SubtitleRole, AmountTextRole, ActiveRole };
    using HistoryRowsModel::HistoryRowsModel;

    void setStationNames(QHash<QString, QString> names);
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QHash<QString, QString> m_stationNames;
};
