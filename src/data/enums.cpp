#include "data/enums.h"

#include "data/errors.h"

template <StoredEnum E>
E enumFromName(std::string_view name) {
    const auto &names = EnumNames<E>::names;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) return static_cast<E>(i);
    }
    throw UnknownEnumName("unknown " + std::string(EnumNames<E>::type) + " name '" +
                          std::string(name) + "'");
}

template StationKind enumFromName<StationKind>(std::string_view);
template SessionStatus enumFromName<SessionStatus>(std::string_view);
template PaymentMethod enumFromName<PaymentMethod>(std::string_view);
template WalletTxnKind enumFromName<WalletTxnKind>(std::string_view);
template LogType enumFromName<LogType>(std::string_view);
template PaymentPurpose enumFromName<PaymentPurpose>(std::string_view);
template Tender enumFromName<Tender>(std::string_view);
template SegmentKind enumFromName<SegmentKind>(std::string_view);
template TimeChangeKind enumFromName<TimeChangeKind>(std::string_view);
