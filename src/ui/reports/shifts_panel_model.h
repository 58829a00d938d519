#pragma once

#include "data/app_repository.h"
#include "data/records.h"
#include "l10n/language_manager.h"
#include "providers/ranges/range_holder.h"

#include <QtQml/qqmlparserstatus.h>
#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QList>
#include <QString>

// The texts of one row of the reports' shifts panel.
struct ShiftRowTexts {
    QString cashier;
    QString times;  // opened – closed, or – "open"
    QString expected;
    QString counted;
    QString difference;
    bool differenceOff = false;  // over or short
    bool operator==(const ShiftRowTexts &) const = default;
};

// A shift closed without a count (one from before counts were kept, too) shows "—" for the
// count and the difference.
ShiftRowTexts shiftRowTexts(const Shift &shift);

// The shifts opened in the reports' range, latest first, as the shifts panel lists them. The
// list is read anew whenever the range changes.
class ShiftsPanelModel : public QAbstractListModel, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(AppRepository *repository MEMBER m_repository REQUIRED)
    // The reports' range.
    Q_PROPERTY(RangeHolder *range MEMBER m_range REQUIRED)
    Q_PROPERTY(LanguageManager *language MEMBER m_language REQUIRED)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role {
        CashierRole = Qt::UserRole + 1,
        TimesRole,
        ExpectedRole,
        CountedRole,
        DifferenceRole,
        DifferenceOffRole,
        ShiftIdRole,
        ClosedRole,  // closed, so its report can be printed again
    };

    explicit ShiftsPanelModel(QObject *parent = nullptr) : QAbstractListModel(parent) {}

    void classBegin() override {}
    void componentComplete() override { start(); }
    // Follows the range, once the inputs are set (by QML, or by a test).
    void start();

    int count() const { return int(m_shifts.size()); }
    const QList<Shift> &shifts() const { return m_shifts; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    void remake();
    void refresh();
    void relabel();

    AppRepository *m_repository = nullptr;
    RangeHolder *m_range = nullptr;
    LanguageManager *m_language = nullptr;
    Live<QList<Shift>> m_query;
    QList<Shift> m_shifts;
    QList<ShiftRowTexts> m_rows;
    bool m_started = false;
};
