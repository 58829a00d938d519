#include "providers/ranges/sessions_of_range.h"

SessionsOfRange::SessionsOfRange(RangeHolder &range, Make make, QObject *parent)
    : QObject(parent), m_range(range), m_make(std::move(make)), m_model(m_make(range.value())) {
    connect(&range, &RangeHolder::valueChanged, this, &SessionsOfRange::remake);
}

SessionsOfRange::~SessionsOfRange() = default;

void SessionsOfRange::remake() {
    std::unique_ptr<SessionsModel> old = std::exchange(m_model, m_make(m_range.value()));
    emit modelChanged();
    // Views may still be telling of the old list; it goes once they are done.
    if (old) old.release()->deleteLater();
}
