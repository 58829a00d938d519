#pragma once

#include "data/records.h"

#include "providers/models/sessions_model.h"

#include <QtQml/qqmlregistration.h>
#include <QHash>
#include <QIdentityProxyModel>
#include <QPointer>
#include <QString>

#include <optional>

class AppLocalizations;

// The names a session row needs, looked up by id; an id missing from a map is a deleted row.
struct SessionNames {
    QHash<QString, QString> stations;
    QHash<QString, QString> members;
    QHash<QString, QString> cashiers;
};

// The texts of one row of the recent-sessions table.
struct SessionRowTexts {
    QString station;
    QString member;
    QString cashier;
    QString duration;
    QString payment;
    QString date;
    QString total;
    bool operator==(const SessionRowTexts &) const = default;
};

SessionRowTexts sessionRowTexts(const AppLocalizations &l10n, const Session &session,
                                const SessionNames &names);

// The closed sessions of the report range as table rows. It shows a paged list of sessions
// and passes a view's fetchMore through to it, so older sessions are read as the table
// scrolls.
class RecentSessionsModel : public QIdentityProxyModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role {
        StationRole = Qt::UserRole + 100,
        MemberRole,
        CashierRole,
        DurationRole,
        PaymentRole,
        DateRole,
        TotalRole,
    };

    explicit RecentSessionsModel(QObject *parent = nullptr);

    // The sessions to show; null shows none.
    void setSessions(SessionsModel *sessions);
    SessionsModel *sessions() const { return m_sessions; }
    void setNames(SessionNames names);
    void setLocalizations(const AppLocalizations *l10n);

    int count() const { return rowCount(); }
    SessionRowTexts texts(int row) const;
    // Reads the next page when there may be one.
    Q_INVOKABLE void loadMore();

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    void textsChanged();

    QPointer<SessionsModel> m_sessions;
    SessionNames m_names;
    const AppLocalizations *m_l10n = nullptr;
};
