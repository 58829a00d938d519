#include "providers/session_alert_settings.h"

#include "providers/settings.h"

#include <QPointer>

SessionAlertSettings sessionAlertSettingsFrom(const BoolSetting *sound, const BoolSetting *notify,
                                              const TextSetting *locale,
                                              const OptionalTextSetting *cashier) {
    using namespace settings::keys;
    return SessionAlertSettings{
        .soundOn = [p = QPointer(sound)] { return p ? p->value() : sessionEndSound.fallback; },
        .notifyOn = [p = QPointer(notify)] { return p ? p->value() : sessionEndNotify.fallback; },
        .localeCode =
            [p = QPointer(locale)] {
                return p ? p->value() : settings::fallbackOf(settings::keys::locale);
            },
        .cashierId = [p = QPointer(cashier)] { return p ? p->value() : std::nullopt; },
    };
}
