#include "l10n/payment_method_label.h"

const char *paymentMethodKey(PaymentMethod method) {
    switch (method) {
        case PaymentMethod::cash:
            return "payCash";
        case PaymentMethod::card:
            return "payCard";
        case PaymentMethod::wallet:
            break;
    }
    return "payWallet";
}
