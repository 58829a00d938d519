#pragma once

#include "providers/live_status.h"

#include "data/app_repository.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>

#include <functional>
#include <memory>
#include <utility>

// A list model over one live query of the repository, for QML to bind to. It shows the
// query's latest rows and is empty while loading and after an error, as screens treat both
// as no rows. A paged model shows the newest rows of a long history first and reads a longer
// page when asked (loadMore, or a view's fetchMore); the shorter page stays on show until the
// longer one has arrived, which adds its rows at the end. Each subclass declares a Q_ENUM `Role`
// whose keys are the record's field names in UpperCamelCase followed by "Role" (`HourlyRateRole` is
// the role "hourlyRate").
class LiveListModelBase : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(LiveStatus::Status status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY statusChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // True when a paged model may hold older rows than it shows.
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY hasMoreChanged)
public:
    LiveStatus::Status status() const { return m_status.status(); }
    QString errorMessage() const { return m_status.errorMessage(); }
    int count() const { return rowCount(); }
    bool hasMore() const { return m_hasMore; }
    // Reads the next page of a paged model; does nothing when there is none.
    Q_INVOKABLE void loadMore() { fetchMore(QModelIndex()); }
    // True while the model tells its views of its query's news. A view may let go of the model
    // meanwhile; the model must then outlive the telling (see ValueFamily).
    bool delivering() const { return m_delivering; }

    QHash<int, QByteArray> roleNames() const override;

signals:
    void statusChanged();
    void countChanged();
    void hasMoreChanged();

protected:
    LiveListModelBase(const LiveQueryBase &query, QObject *parent);

    // Follows `query` instead of the one followed so far.
    void follow(const LiveQueryBase &query);
    void updateHasMore();

    // Reads the query's latest state into the rows.
    virtual void refresh() = 0;
    void updateStatus(const LiveQueryBase &query);

private:
    LiveStatusTracker m_status;
    bool m_delivering = false;
    bool m_hasMore = false;
    QMetaObject::Connection m_following;
};

template <class T>
class LiveListModel : public LiveListModelBase {
public:
    const Live<QList<T>> &query() const { return m_query; }
    // The rows the model shows now.
    const QList<T> &items() const { return m_rows; }

    // The query for the newest `limit` rows, or null when none can be made any more.
    using Pages = std::function<Live<QList<T>>(qint64 limit)>;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : int(m_rows.size());
    }

    QVariant data(const QModelIndex &index, int role) const override {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
            return {};
        return roleData(m_rows.at(index.row()), role);
    }

    bool canFetchMore(const QModelIndex &parent) const override {
        return !parent.isValid() && m_pages && !m_growing && m_rows.size() >= m_limit;
    }

    void fetchMore(const QModelIndex &parent) override {
        if (!canFetchMore(parent)) return;
        Live<QList<T>> longer = m_pages(m_limit + m_pageSize);
        if (!longer) return;
        m_limit += m_pageSize;
        m_growing = true;
        m_query = std::move(longer);
        follow(*m_query);
        refresh();
    }

protected:
    LiveListModel(Live<QList<T>> query, QObject *parent)
        : LiveListModelBase(*query, parent), m_query(std::move(query)) {}
    // A paged model, `pageSize` rows at a time.
    LiveListModel(Pages pages, qint64 pageSize, QObject *parent)
        : LiveListModel(pages(pageSize), parent) {
        m_pages = std::move(pages);
        m_pageSize = m_limit = pageSize;
    }

    // The value of `role` for one row; an unknown role gives an invalid QVariant.
    virtual QVariant roleData(const T &row, int role) const = 0;

    // Subclasses call this at the end of their constructor, so a query that already has a
    // result (shared with another value) shows it at once.
    void refresh() override {
        if (m_growing && m_query->state() == LiveQueryBase::State::loading) return;
        m_growing = false;
        const bool ready = m_query->state() == LiveQueryBase::State::ready && m_query->value();
        apply(ready ? *m_query->value() : QList<T>());
        updateStatus(*m_query);
        updateHasMore();
    }

private:
    void apply(QList<T> rows) {
        if (rows == m_rows) return;
        if (m_pages && !m_rows.isEmpty() && rows.size() > m_rows.size() &&
            startsWithSameIds(rows)) {
            // A longer page: the rows shown stay where they are and the older ones follow.
            // (Other lists keep telling their observers of a new row by a reset.)
            const qsizetype before = m_rows.size();
            for (qsizetype i = 0; i < before; ++i) {
                if (!(m_rows.at(i) == rows.at(i))) {
                    m_rows[i] = rows.at(i);
                    emit dataChanged(index(int(i)), index(int(i)));
                }
            }
            beginInsertRows(QModelIndex(), int(before), int(rows.size() - 1));
            m_rows = std::move(rows);
            endInsertRows();
            emit countChanged();
            return;
        }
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
        return rows.size() == m_rows.size() && startsWithSameIds(rows);
    }

    // Whether `rows` begins with the rows shown, by id.
    bool startsWithSameIds(const QList<T> &rows) const {
        if (rows.size() < m_rows.size()) return false;
        for (qsizetype i = 0; i < m_rows.size(); ++i) {
            if (rows.at(i).id != m_rows.at(i).id) return false;
        }
        return true;
    }

    Live<QList<T>> m_query;
    QList<T> m_rows;
    Pages m_pages;
    qint64 m_pageSize = 0;
    qint64 m_limit = 0;
    bool m_growing = false;  // a longer page is on its way
};
