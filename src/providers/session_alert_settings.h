#pragma once

#include "floor/session_alerts.h"

class CurrentCashier;
class LocaleSetting;
class SessionEndNotifySetting;
class SessionEndSoundSetting;

// The session-end monitor's settings, read from their notifiers at the moment it needs them.
// A notifier that is gone reads as its key's default (sound and notifications on, English,
// no cashier).
SessionAlertSettings sessionAlertSettingsFrom(const SessionEndSoundSetting *sound,
                                              const SessionEndNotifySetting *notify,
                                              const LocaleSetting *locale,
                                              const CurrentCashier *cashier);
