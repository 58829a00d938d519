#pragma once

#include "providers/models/sessions_model.h"
#include "providers/ranges/range_holder.h"

#include <QObject>

#include <functional>
#include <memory>

// The closed sessions of one page's range, newest end first. The list is made anew whenever
// the range changes, and starts loading then; `modelChanged` tells the page to follow the new
// one.
class SessionsOfRange : public QObject {
    Q_OBJECT
    Q_PROPERTY(SessionsModel *model READ model NOTIFY modelChanged)
public:
    using Make = std::function<std::unique_ptr<SessionsModel>(const DateRangeSelection &)>;

    SessionsOfRange(RangeHolder &range, Make make, QObject *parent = nullptr);
    ~SessionsOfRange() override;

    SessionsModel *model() const { return m_model.get(); }
    const RangeHolder &range() const { return m_range; }

signals:
    void modelChanged();

private:
    void remake();

    RangeHolder &m_range;
    Make m_make;
    std::unique_ptr<SessionsModel> m_model;
};
