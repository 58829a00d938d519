#pragma once

// The preferences, one row each. Every key constant, every notifier of the state container and
// its QML property are made from these rows, so a plain new setting is one SETTING row and
// nothing else. A user of the table passes one macro per kind of row:
// PARLORBOX_SETTINGS(MY_SETTING, MY_KEY, MY_GROUP), and PARLORBOX_SETTINGS_SKIP for a kind it
// has nothing to make from.
//
// SETTING(name, Notifier, key, default, sensitive)
//     A preference with a notifier of its own: the key settings::keys::name, and
//     AppState::nameProvider(), the QML property of the same name. Notifier is one of the typed
//     notifiers of settings.h (BoolSetting, IntSetting, RealSetting, TextSetting,
//     OptionalTextSetting, whose default is std::nullopt) or one with a behaviour of its own
//     written beside them.
// KEY(name, KeyType, key, default, sensitive)
//     A key with no notifier of its own, read and written through settings::keys::name by a
//     group or a service. KeyType is Key<bool|qint64|double|QStringView> or OptionalKey<...>.
// GROUP(name, Notifier)
//     One notifier over several KEY rows: AppState::nameProvider().
//
// sensitive: the value is a secret and is never printed.
//
// The rows are one macro rather than a file included once per use: moc reads an included file
// only once, and a preprocessor line inside a class would defeat clang-format.

#define PARLORBOX_SETTINGS(SETTING, KEY, GROUP)                                               \
    SETTING(themeMode, ThemeModeSetting, u"theme_mode", u"light", false)                      \
    /* The interface language as a bare language code ("en", "ar", ...). */                   \
    SETTING(locale, TextSetting, u"locale", u"en", false)                                     \
    SETTING(venueName, VenueNameSetting, u"venue_name", u"", false)                           \
    SETTING(currency, CurrencySetting, u"currency_symbol", u"₺", false)                       \
    /* The hourly rate a new station starts with; 0 means none. */                            \
    SETTING(defaultRate, RealSetting, u"default_hourly_rate", 0.0, false)                     \
    SETTING(sessionEndSound, BoolSetting, u"session_end_sound", true, false)                  \
    SETTING(sessionEndNotify, BoolSetting, u"session_end_notify", true, false)                \
    /* "classic" or "large". */                                                               \
    SETTING(sidebarMode, TextSetting, u"sidebar_mode", u"classic", false)                     \
    SETTING(sidebarExpanded, BoolSetting, u"sidebar_expanded", false, false)                  \
    /* Minutes without input before the application locks; 0 turns it off. */                 \
    SETTING(autoLock, IntSetting, u"auto_lock_minutes", 0, false)                             \
    SETTING(startLocked, BoolSetting, u"start_locked", true, false)                           \
    /* The id of the signed-in cashier, none when nobody is. */                               \
    SETTING(currentCashier, OptionalTextSetting, u"current_cashier_id", std::nullopt, false)  \
                                                                                              \
    /* The receipt printer: the print queue receipts go to without a dialog (none: the */     \
    /* dialog asks), the paper it holds ("58mm", "80mm" or "a4", also the page of a */        \
    /* receipt's PDF), and whether each checkout prints its receipt there. */                 \
    SETTING(receiptPrinter, OptionalTextSetting, u"receipt_printer", std::nullopt, false)     \
    SETTING(receiptPaper, TextSetting, u"receipt_paper", u"a4", false)                        \
    SETTING(receiptAutoPrint, BoolSetting, u"receipt_print_after_checkout", false, false)     \
                                                                                              \
    /* After a booked session's time: "booked_only" bills the booked time alone, */           \
    /* "bill_extra" also the time past it, by the second (timeRulesOf). */                    \
    SETTING(bookedOvertime, TextSetting, u"booked_overtime", u"booked_only", false)           \
    /* Cashiers may adjust time: besides admins, any cashier corrects a session's time. */    \
    SETTING(cashiersAdjustTime, BoolSetting, u"cashiers_adjust_time", false, false)           \
                                                                                              \
    /* The schedule of the automatic upkeep (MaintenanceConfig). */                           \
    GROUP(maintenanceConfig, MaintenanceConfigSetting)                                        \
    KEY(maintAuto, Key<bool>, u"maint_auto", false, false)                                    \
    /* Absent where a venue ran before backups were on for a new one: off, as it read */      \
    /* then. A new venue stores it on, and daily, at its first start (setUpNewVenue). */      \
    KEY(maintAutoBackup, Key<bool>, u"maint_auto_backup", false, false)                       \
    KEY(maintFreq, Key<QStringView>, u"maint_freq", u"weekly", false)                         \
    KEY(maintBackupRetention, Key<qint64>, u"maint_backup_retention", 10, false)              \
    KEY(maintLogsRetention, Key<qint64>, u"maint_logs_retention", 90, false)                  \
    /* Milliseconds since the epoch; kept by the start-up maintenance alone. */               \
    KEY(maintLastRun, OptionalKey<qint64>, u"maint_last_run", std::nullopt, false)            \
    KEY(maintLastBackup, OptionalKey<qint64>, u"maint_last_backup", std::nullopt, false)      \
                                                                                              \
    /* The second backup folder, where each backup is also copied (a USB stick, a */          \
    /* network share), and how the last copy there went (BackupCopySetting): the */           \
    /* backup last copied and checked, with when (ms since the epoch), or why the */          \
    /* last copy failed (a BackupCopyFailure name) and of which backup. */                    \
    GROUP(backupCopy, BackupCopySetting)                                                      \
    KEY(copyFolder, OptionalKey<QStringView>, u"maint_copy_folder", std::nullopt, false)      \
    KEY(copyChecked, OptionalKey<QStringView>, u"maint_copy_checked", std::nullopt, false)    \
    KEY(copyCheckedAt, OptionalKey<qint64>, u"maint_copy_checked_at", std::nullopt, false)    \
    KEY(copyFailure, OptionalKey<QStringView>, u"maint_copy_failure", std::nullopt, false)    \
    KEY(copyFailed, OptionalKey<QStringView>, u"maint_copy_failed", std::nullopt, false)      \
                                                                                              \
    /* The database file the last run opened; kept by the start-up alone. Every run with a */ \
    /* venue thus leaves a settings file, which tells a missing database file from a first */ \
    /* start. */                                                                              \
    KEY(databaseFile, OptionalKey<QStringView>, u"database_file", std::nullopt, false)

// For a kind of row a user of the table makes nothing from.
#define PARLORBOX_SETTINGS_SKIP(...)
