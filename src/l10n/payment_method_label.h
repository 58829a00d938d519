#pragma once

#include "data/enums.h"

// The key of a payment method's name ("payCash", "payCard", "payWallet").
const char *paymentMethodKey(PaymentMethod method);
