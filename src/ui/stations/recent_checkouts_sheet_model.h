#pragma once

#include "data/app_repository.h"
#include "l10n/language_manager.h"
#include "providers/models/keyed_rows_model.h"
#include "providers/models/recent_checkouts_model.h"
#include "providers/values/active_shift_value.h"
#include "providers/venue_clock.h"

#include <QtQml/qqmlparserstatus.h>
#include <QtQml/qqmlregistration.h>
#include <QDateTime>
#include <QObject>
#include <QString>

#include <memory>

class AppLocalizations;

// One checkout as the recent checkouts list shows it.
struct CheckoutRow {
    QString sessionId;
    QString time;     // "14:05" today, with the date before
    QString station;  // "—" for a station since deleted
    QString member;   // the member, or "Walk-in"
    QString amount;   // the session's total
    QString payment;  // how the checkout was paid
    bool operator==(const CheckoutRow &) const = default;

    static CheckoutRow of(const RecentCheckout &checkout, const QDateTime &now,
                          const AppLocalizations &l10n);
};

class CheckoutRowsModel : public KeyedRowsModel<CheckoutRow, &CheckoutRow::sessionId> {
    Q_OBJECT
    QML_ANONYMOUS
public:
    enum Role {
        SessionIdRole = Qt::UserRole + 1,
        TimeRole,
        StationRole,
        MemberRole,
        AmountRole,
        PaymentRole,
    };
    Q_ENUM(Role)

    explicit CheckoutRowsModel(QObject *parent = nullptr) : KeyedRowsModel(parent) {}

protected:
    QVariant rowData(const CheckoutRow &row, int role) const override;
};

// The floor's list of recent checkouts, so that a guest's receipt can be printed again: the
// sessions checked out today, and since the opening of the shift still open when it began the
// day before, latest first. It follows the checkouts as they happen and the shift as it opens
// and closes; older ones are read as the list scrolls.
class RecentCheckoutsSheetModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(AppRepository *repository MEMBER m_repository REQUIRED)
    // The open shift: its checkouts count from its opening.
    Q_PROPERTY(ActiveShiftValue *activeShift MEMBER m_activeShift REQUIRED)
    // Where today begins, and which checkouts were today.
    Q_PROPERTY(VenueClock *clock MEMBER m_clock REQUIRED)
    Q_PROPERTY(LanguageManager *language MEMBER m_language REQUIRED)

    Q_PROPERTY(CheckoutRowsModel *rows READ rows CONSTANT)
    Q_PROPERTY(int count READ count NOTIFY changed)
    // The first page is on its way.
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    // "Since 08:00": where the list begins.
    Q_PROPERTY(QString sinceText READ sinceText NOTIFY changed)
public:
    // Rows read at a time.
    static constexpr qint64 kPage = 50;

    explicit RecentCheckoutsSheetModel(QObject *parent = nullptr);
    ~RecentCheckoutsSheetModel() override;

    void classBegin() override {}
    void componentComplete() override { start(); }
    // Follows the inputs, once they are set (by QML, or by a test).
    void start();

    CheckoutRowsModel *rows() { return &m_rows; }
    int count() const { return int(m_rows.rows().size()); }
    bool loading() const;
    QString sinceText() const;
    const QDateTime &since() const { return m_since; }

    // Reads the next page when there may be one.
    Q_INVOKABLE void loadMore();

signals:
    void changed();

private:
    void follow();
    void refreshRows();

    AppRepository *m_repository = nullptr;
    ActiveShiftValue *m_activeShift = nullptr;
    VenueClock *m_clock = nullptr;
    LanguageManager *m_language = nullptr;
    bool m_started = false;
    QDateTime m_since;
    std::unique_ptr<RecentCheckoutsModel> m_checkouts;
    CheckoutRowsModel m_rows;
};
