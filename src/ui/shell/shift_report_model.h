#pragma once

#include "data/app_repository.h"
#include "ui/shell/shift_report_lines.h"

#include <QtQml/qqmlparserstatus.h>
#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QString>
#include <QVariant>

#include <optional>

// The end-of-shift dialog: the shift's figures read when it opens, the cash the cashier
// counted and how it stands against the expected cash, and the closing with that count.
class ShiftReportModel : public QAbstractListModel, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(AppRepository *repository MEMBER m_repository REQUIRED)
    Q_PROPERTY(QString shiftId MEMBER m_shiftId REQUIRED)
    // The figures have arrived.
    Q_PROPERTY(bool loaded READ loaded NOTIFY reportChanged)
    Q_PROPERTY(QString countedText READ countedText WRITE setCountedText NOTIFY countChanged)
    // The count is typed but is no amount.
    Q_PROPERTY(bool countInvalid READ countInvalid NOTIFY countChanged)
    // What is wrong with the typed count, empty while it is fine.
    Q_PROPERTY(QString countError READ countError NOTIFY countChanged)
    Q_PROPERTY(QString differenceText READ differenceText NOTIFY countChanged)
    // Over or short, so shown as a warning.
    Q_PROPERTY(bool differenceOff READ differenceOff NOTIFY countChanged)
    // The count as a number for the printed report, undefined while there is none.
    Q_PROPERTY(QVariant countedCash READ countedCash NOTIFY countChanged)
    Q_PROPERTY(bool canClose READ canClose NOTIFY stateChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY stateChanged)
public:
    enum Role { LabelRole = Qt::UserRole + 1, ValueRole, EmphasisRole };

    explicit ShiftReportModel(QObject *parent = nullptr) : QAbstractListModel(parent) {}
    // For tests: reads the report at once.
    ShiftReportModel(AppRepository &repository, const QString &shiftId, QObject *parent = nullptr);

    void classBegin() override {}
    void componentComplete() override { reload(); }

    // The count a text gives: none for an empty text, an amount ("," read as "."), or no
    // value for anything else.
    static std::optional<std::optional<double>> countOf(const QString &text);

    bool loaded() const { return m_report.has_value(); }
    const std::optional<ShiftReport> &report() const { return m_report; }
    const QList<ShiftReportLine> &lines() const { return m_lines; }
    const QString &countedText() const { return m_countedText; }
    void setCountedText(const QString &text);
    bool countInvalid() const { return !countOf(m_countedText).has_value(); }
    QString countError() const;
    QString differenceText() const { return difference().text; }
    bool differenceOff() const { return difference().off; }
    QVariant countedCash() const;
    bool canClose() const { return loaded() && !m_busy && !countInvalid(); }
    bool busy() const { return m_busy; }

    // Reads the shift's figures up to now.
    Q_INVOKABLE void reload();
    // Closes the shift with the count typed (none when empty); `closed` once it is stored.
    // A failure is reported and the dialog stays.
    Q_INVOKABLE void closeShift();

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void reportChanged();
    void countChanged();
    void stateChanged();
    void closed();

private:
    CashDifference difference() const;
    void setBusy(bool busy);

    AppRepository *m_repository = nullptr;
    QString m_shiftId;
    std::optional<ShiftReport> m_report;
    QList<ShiftReportLine> m_lines;
    QString m_countedText;
    bool m_busy = false;
};
