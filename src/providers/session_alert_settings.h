#pragma once

#include "floor/session_alerts.h"

class BoolSetting;
class OptionalTextSetting;
class TextSetting;

// The session-end monitor's settings, read from their notifiers at the moment it needs them.
// A notifier that is gone reads as its key's default (sound and notifications on, English,
// no cashier).
SessionAlertSettings sessionAlertSettingsFrom(const BoolSetting *sound, const BoolSetting *notify,
                                              const TextSetting *locale,
                                              const OptionalTextSetting *cashier);
