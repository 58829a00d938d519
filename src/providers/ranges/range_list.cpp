#include "providers/ranges/range_list.h"

RangeListBase::RangeListBase(RangeHolder &range, QObject *parent)
    : QObject(parent), m_range(range) {
    connect(&range, &RangeHolder::valueChanged, this, &RangeListBase::remake);
}
