#pragma once

#include "providers/ranges/range_holder.h"

#include <QObject>

#include <functional>
#include <memory>
#include <utility>

// What a page's list over its date range shares with the others: it follows the range, and
// makes its list anew whenever the range changes (or its owner asks, for a new search), which
// starts loading then; `modelChanged` tells the page to follow the new list. The list it
// replaces goes once the views have let go of it.
class RangeListBase : public QObject {
    Q_OBJECT
public:
    const RangeHolder &range() const { return m_range; }

signals:
    void modelChanged();

protected:
    RangeListBase(RangeHolder &range, QObject *parent);

    virtual void remake() = 0;

    RangeHolder &m_range;
};

// `Model` is a LiveListModel. With a page size the list is paged: its newest `pageSize` rows
// first, a longer page when the view asks for more.
template <class Model>
class RangeList : public RangeListBase {
public:
    using Pages = typename Model::Pages;
    // The query of one range, as a function of how many of its newest rows to read; a list
    // without pages calls it once, with 0.
    using Query = std::function<Pages(const DateRangeSelection &range)>;

    Model *model() const { return m_model.get(); }

protected:
    // The subclass makes the first list with remake() once it is built, as its query may read
    // what the subclass holds (a search).
    RangeList(RangeHolder &range, Query query, qint64 pageSize, QObject *parent)
        : RangeListBase(range, parent), m_query(std::move(query)), m_pageSize(pageSize) {}

    void remake() override {
        std::unique_ptr<Model> old = std::exchange(m_model, make());
        remade(m_range.value());
        if (!old) return;
        emit modelChanged();
        // Views may still be telling of the old list; it goes once they are done.
        old.release()->deleteLater();
    }

    // What else follows the range is made anew here, before the page hears of the new list.
    virtual void remade(const DateRangeSelection &) {}

private:
    std::unique_ptr<Model> make() const {
        Pages pages = m_query(m_range.value());
        if (m_pageSize > 0) return std::make_unique<Model>(std::move(pages), m_pageSize);
        return std::make_unique<Model>(pages(0));
    }

    Query m_query;
    qint64 m_pageSize;
    std::unique_ptr<Model> m_model;
};
