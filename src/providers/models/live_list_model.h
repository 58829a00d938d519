#pragma once

#include "providers/live_status.h"

#include "data/app_repository.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>

#include <memory>
#include <utility>

// A list model over one live query of the repository, for QML to bind to. It shows the
// query's latest rows and is empty while loading and after an error, as screens treat both
// as no rows. Each subclass declares a Q_ENUM `Role` whose keys are the record's field names
// in UpperCamelCase followed by "Role" (`HourlyRateRole` is the role "hourlyRate").
class LiveListModelBase : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(LiveStatus::Status status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY statusChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    LiveStatus::Status status() const { return m_status.status(); }
    QString errorMessage() const { return m_status.errorMessage(); }
    int count() const { return rowCount(); }
    // True while the model tells its views of its query's news. A view may let go of the model
    // meanwhile; the model must then outlive the telling (see ValueFamily).
    bool delivering() const { return m_delivering; }

    QHash<int, QByteArray> roleNames() const override;

signals:
    void statusChanged();
    void countChanged();

protected:
    LiveListModelBase(const LiveQueryBase &query, QObject *parent);

    // Reads the query's latest state into the rows.
    virtual void refresh() = 0;
    void updateStatus(const LiveQueryBase &query);

private:
    LiveStatusTracker m_status;
    bool m_delivering = false;
};

template <class T>
class LiveListModel : public LiveListModelBase {
public:
    const Live<QList<T>> &query() const { return m_query; }
    // The rows the model shows now.
    const QList<T> &items() const { return m_rows; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : int(m_rows.size());
    }

    QVariant data(const QModelIndex &index, int role) const override {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
            return {};
        return roleData(m_rows.at(index.row()), role);
    }

protected:
    LiveListModel(Live<QList<T>> query, QObject *parent)
        : LiveListModelBase(*query, parent), m_query(std::move(query)) {}

    // The value of `role` for one row; an unknown role gives an invalid QVariant.
    virtual QVariant roleData(const T &row, int role) const = 0;

    // Subclasses call this at the end of their constructor, so a query that already has a
    // result (shared with another value) shows it at once.
    void refresh() override {
        const bool ready = m_query->state() == LiveQueryBase::State::ready && m_query->value();
        apply(ready ? *m_query->value() : QList<T>());
        updateStatus(*m_query);
    }

private:
    void apply(QList<T> rows) {
        if (rows == m_rows) return;
        if (sameIds(rows)) {
            // Same rows in the same order: only their contents changed.
            const QList<T> old = std::exchange(m_rows, std::move(rows));
            for (int i = 0; i < m_rows.size(); ++i) {
                if (!(m_rows.at(i) == old.at(i))) emit dataChanged(index(i), index(i));
            }
            return;
        }
        const qsizetype before = m_rows.size();
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
        if (m_rows.size() != before) emit countChanged();
    }

    bool sameIds(const QList<T> &rows) const {
        if (rows.size() != m_rows.size()) return false;
        for (qsizetype i = 0; i < rows.size(); ++i) {
            if (rows.at(i).id != m_rows.at(i).id) return false;
        }
        return true;
    }

    Live<QList<T>> m_query;
    QList<T> m_rows;
};
