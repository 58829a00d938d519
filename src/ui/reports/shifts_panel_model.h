#pragma once

#include "data/app_repository.h"
#include "data/records.h"
#include "l10n/language_manager.h"
#include "providers/models/keyed_rows_model.h"
#include "providers/ranges/range_holder.h"

#include <QtQml/qqmlparserstatus.h>
#include <QtQml/qqmlregistration.h>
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

// One row of the panel: a shift and its texts.
struct ShiftsPanelRow {
    Shift shift;
    ShiftRowTexts texts;
    bool operator==(const ShiftsPanelRow &) const = default;
};

inline const QString &shiftIdOf(const ShiftsPanelRow &row) {
    return row.shift.id;
}

// The shifts opened in the reports' range, latest first, as the shifts panel lists them. The
// list is read anew whenever the range changes.
using ShiftsPanelModelRows = KeyedRowsModel<ShiftsPanelRow, &shiftIdOf>;

class ShiftsPanelModel : public ShiftsPanelModelRows, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(AppRepository *repository MEMBER m_repository REQUIRED)
    // The reports' range.
    Q_PROPERTY(RangeHolder *range MEMBER m_range REQUIRED)
    Q_PROPERTY(LanguageManager *language MEMBER m_language REQUIRED)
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
    Q_ENUM(Role)

    explicit ShiftsPanelModel(QObject *parent = nullptr) : ShiftsPanelModelRows(parent) {}

    void classBegin() override {}
    void componentComplete() override { start(); }
    // Follows the range, once the inputs are set (by QML, or by a test).
    void start();

    QList<Shift> shifts() const;

protected:
    QVariant rowData(const ShiftsPanelRow &row, int role) const override;

private:
    void remake();
    void refresh();
    void relabel();

    AppRepository *m_repository = nullptr;
    RangeHolder *m_range = nullptr;
    LanguageManager *m_language = nullptr;
    Live<QList<Shift>> m_query;
    bool m_started = false;
};
