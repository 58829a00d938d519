#pragma once

#include "providers/live_status.h"
#include "providers/models/keyed_rows_model.h"

#include "data/app_repository.h"

#include <QList>

#include <functional>
#include <memory>
#include <utility>

// A list model over one live query of the repository, for QML to bind to. It shows the
// query's latest rows and is empty while loading and after an error, as screens treat both
// as no rows; new rows replace the old ones as KeyedRowsModel tells, by id. A paged model
// shows the newest rows of a long history first and reads a longer page when asked (loadMore,
// or a view's fetchMore); the shorter page stays on show until the longer one has arrived,
// which adds its rows at the end. Each subclass declares a Q_ENUM `Role` whose keys are the
// record's field names in UpperCamelCase followed by "Role" (`HourlyRateRole` is the role
// "hourlyRate").
class LiveListModelBase : public KeyedRowsModelBase {
    Q_OBJECT
    Q_PROPERTY(LiveStatus::Status status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY statusChanged)
    // True when a paged model may hold older rows than it shows.
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY hasMoreChanged)
public:
    LiveStatus::Status status() const { return m_status.status(); }
    QString errorMessage() const { return m_status.errorMessage(); }
    bool hasMore() const { return m_hasMore; }
    // Reads the next page of a paged model; does nothing when there is none.
    Q_INVOKABLE void loadMore() { fetchMore(QModelIndex()); }
    // True while the model tells its views of its query's news. A view may let go of the model
    // meanwhile; the model must then outlive the telling (see ValueFamily).
    bool delivering() const { return m_delivering; }

signals:
    void statusChanged();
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
class LiveListModel : public KeyedRowsModel<T, &T::id, LiveListModelBase> {
    using Rows = KeyedRowsModel<T, &T::id, LiveListModelBase>;

public:
    const Live<QList<T>> &query() const { return m_query; }
    // The rows the model shows now.
    const QList<T> &items() const { return this->rows(); }

    // The query for the newest `limit` rows, or null when none can be made any more.
    using Pages = std::function<Live<QList<T>>(qint64 limit)>;

    bool canFetchMore(const QModelIndex &parent) const override {
        return !parent.isValid() && m_pages && !m_growing && this->rows().size() >= m_limit;
    }

    void fetchMore(const QModelIndex &parent) override {
        if (!canFetchMore(parent)) return;
        Live<QList<T>> longer = m_pages(m_limit + m_pageSize);
        if (!longer) return;
        m_limit += m_pageSize;
        m_growing = true;
        m_query = std::move(longer);
        this->follow(*m_query);
        refresh();
    }

protected:
    LiveListModel(Live<QList<T>> query, QObject *parent)
        : Rows(*query, parent), m_query(std::move(query)) {}
    // A paged model, `pageSize` rows at a time.
    LiveListModel(Pages pages, qint64 pageSize, QObject *parent)
        : LiveListModel(pages(pageSize), parent) {
        m_pages = std::move(pages);
        m_pageSize = m_limit = pageSize;
    }

    // Subclasses call this at the end of their constructor, so a query that already has a
    // result (shared with another value) shows it at once.
    void refresh() override {
        if (m_growing && m_query->state() == LiveQueryBase::State::loading) return;
        m_growing = false;
        const bool ready = m_query->state() == LiveQueryBase::State::ready && m_query->value();
        // A longer page keeps the rows shown; other lists tell of a new row by a reset.
        this->setRows(ready ? *m_query->value() : QList<T>(), bool(m_pages));
        this->updateStatus(*m_query);
        this->updateHasMore();
    }

private:
    Live<QList<T>> m_query;
    Pages m_pages;
    qint64 m_pageSize = 0;
    qint64 m_limit = 0;
    bool m_growing = false;  // a longer page is on its way
};
