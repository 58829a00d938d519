#include "data/table_ops.h"
#include "providers/settings_log.h"
#include "state_fixture.h"
#include "test_support.h"

#include <QtTest>

#include <functional>
#include <optional>

using namespace Qt::StringLiterals;
namespace keys = settings::keys;
using ThemeMode = ThemeModeSetting::ThemeMode;

namespace {

// Rows that record no choice of anybody's: who is signed in, whether the sidebar is open, and
// what the application keeps by itself.
const QStringList kUnlogged{
    u"current_cashier_id"_s,    u"sidebar_expanded"_s,   u"maint_last_run"_s,
    u"maint_last_backup"_s,     u"database_file"_s,      u"maint_copy_checked"_s,
    u"maint_copy_checked_at"_s, u"maint_copy_failure"_s, u"maint_copy_failed"_s};

// A value that is not `value`, of its type.
bool otherThan(bool value) {
    return !value;
}
qint64 otherThan(qint64 value) {
    return value + 7;
}
double otherThan(double value) {
    return value + 12.5;
}
QString otherThan(const QString &value) {
    return value + u"Ab"_s;
}
template <class T>
std::optional<T> otherThan(const std::optional<T> &value) {
    if (value) return std::nullopt;
    if constexpr (std::is_same_v<T, QString>) {
        return u"c-7"_s;
    } else {
        return T(1'700'000'000'000);
    }
}
ThemeMode otherThan(ThemeMode value) {
    return value == ThemeMode::dark ? ThemeMode::light : ThemeMode::dark;
}

// A value as an entry shows it.
QString shown(bool value) {
    return value ? u"true"_s : u"false"_s;
}
QString shown(qint64 value) {
    return QString::number(value);
}
QString shown(double value) {
    return QString::number(value);
}
QString shown(const QString &value) {
    return value.isEmpty() ? u"\"\""_s : value;
}
template <class T>
QString shown(const std::optional<T> &value) {
    return value ? shown(*value) : u"\u2014"_s;
}
QString shown(ThemeMode value) {
    return ThemeModeSetting::nameOf(value);
}

QList<ActivityLog> logsOf(AppState &state) {
    return await(state.database().run([](Connection &c) {
        return sql::select(c, tables::activityLogs, "ORDER BY \"ts\", rowid");
    }));
}

// One change of a row, made as its users make it; returns the key, the value before and after.
struct Change {
    QString key;
    QString before;
    QString after;
};
using RowChange = std::function<Change(StateVenue &)>;

// Through the row's notifier, as the screens change it.
template <class Notifier>
Change throughNotifier(Notifier &notifier, const typename Notifier::Key &key) {
    const auto before = notifier.value();
    const auto after = otherThan(before);
    notifier.set(after);
    return {key.name.toString(), shown(before), shown(after)};
}

// Straight into the store, as a group or a service writes a key of its own.
template <class K>
Change throughStore(SettingsStore &store, const K &key) {
    const auto before = settings::read(store, key);
    const auto after = otherThan(before);
    settings::write(store, key, after);
    return {key.name.toString(), shown(before), shown(after)};
}

}  // namespace

Q_DECLARE_METATYPE(RowChange)

class TstSettingsLog : public QObject {
    Q_OBJECT
private slots:
    void everyRowsChangeIsLogged_data();
    void everyRowsChangeIsLogged();
    void theMaintenanceScheduleIsLoggedThroughItsGroup();
    void aSensitiveRowIsLoggedWithoutItsValues();
    void nothingIsLoggedBeforeTheDatabaseIsReady();
};

void TstSettingsLog::everyRowsChangeIsLogged_data() {
    QTest::addColumn<RowChange>("change");
#define CHANGE_SETTING(name, Notifier, key, fallback, sensitive) \
    QTest::newRow(#name) << RowChange(                           \
        [](StateVenue &v) { return throughNotifier(*v.state->name##Provider(), keys::name); });
#define CHANGE_KEY(name, KeyType, key, fallback, sensitive) \
    QTest::newRow(#name) << RowChange(                      \
        [](StateVenue &v) { return throughStore(*v.store, keys::name); });
    PARLORBOX_SETTINGS(CHANGE_SETTING, CHANGE_KEY, PARLORBOX_SETTINGS_SKIP)
#undef CHANGE_SETTING
#undef CHANGE_KEY
}

// A change of a row's value writes one entry with the key, the old and the new value; writing
// the same value again writes none. The rows that record no choice write none at all.
void TstSettingsLog::everyRowsChangeIsLogged() {
    QFETCH(RowChange, change);
    StateVenue v;
    QVERIFY(v.secretsRead());
    const qsizetype before = logsOf(*v.state).size();
    v.clock.advance(60);

    const Change made = change(v);

    const QList<ActivityLog> entries = logsOf(*v.state).mid(before);
    if (kUnlogged.contains(made.key)) {
        QCOMPARE(entries.size(), 0);
        return;
    }
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries[0].type, LogType::settingChange);
    QCOMPARE(entries[0].detail, made.key + u": "_s + made.before + u" \u2192 "_s + made.after);
    QCOMPARE(entries[0].ts, v.clock.now());
    QCOMPARE(entries[0].amount, std::optional<double>());

    // The store keeps what it holds: a second write of it is no change.
    const QVariant held = [&]() -> QVariant {
        if (const auto text = v.store->getString(made.key)) return *text;
        if (const auto on = v.store->getBool(made.key)) return *on;
        if (const auto number = v.store->getInt(made.key)) return *number;
        if (const auto real = v.store->getDouble(made.key)) return *real;
        return {};
    }();
    QVERIFY(held.isValid());
    if (held.typeId() == QMetaType::QString) v.store->setString(made.key, held.toString());
    if (held.typeId() == QMetaType::Bool) v.store->setBool(made.key, held.toBool());
    if (held.typeId() == QMetaType::LongLong) v.store->setInt(made.key, held.toLongLong());
    if (held.typeId() == QMetaType::Double) v.store->setDouble(made.key, held.toDouble());
    QCOMPARE(logsOf(*v.state).size(), before + 1);
}

// The settings page changes the schedule through its group's notifier, one key per setter.
void TstSettingsLog::theMaintenanceScheduleIsLoggedThroughItsGroup() {
    StateVenue v;
    QVERIFY(v.secretsRead());
    const qsizetype before = logsOf(*v.state).size();
    MaintenanceConfigSetting &schedule = *v.state->maintenanceConfigProvider();

    // A new venue starts on daily backups, which its first start wrote without an entry.
    schedule.setAutoMaintenance(true);
    schedule.setFrequency(u"weekly"_s);
    schedule.setBackupRetention(3);
    schedule.setLogsRetentionDays(30);
    schedule.setFrequency(u"weekly"_s);  // as it was: nothing

    QStringList details;
    for (const ActivityLog &entry : logsOf(*v.state).mid(before)) details << entry.detail;
    QCOMPARE(details,
             (QStringList{u"maint_auto: false \u2192 true"_s, u"maint_freq: daily \u2192 weekly"_s,
                          u"maint_backup_retention: 10 \u2192 3"_s,
                          u"maint_logs_retention: 90 \u2192 30"_s}));
}

// No row of the table holds a secret today; one that does is logged by its key alone, its
// values never reaching the database.
void TstSettingsLog::aSensitiveRowIsLoggedWithoutItsValues() {
    TestVenue venue;
    QTemporaryDir dir;
    SettingsStore store(dir.filePath(u"settings.json"_s));
    QObject context;
    QList<LoggedSetting> rows = loggedSettings();
    rows.append({u"test_secret"_s, true, u""_s});
    logSettingChanges(store, &context, rows,
                      [&venue](const QString &key, const std::optional<QString> &before,
                               const std::optional<QString> &after) {
                          venue.repo->logSettingChange(key, before, after);
                      });

    store.setString(u"test_secret"_s, u"hunter2-first"_s);
    store.setString(u"test_secret"_s, u"hunter2-second"_s);
    store.setString(u"venue_name"_s, u"Cue Club"_s);
    store.remove(u"test_secret"_s);

    const QList<ActivityLog> entries = venue.onConnection(
        [](Connection &c) { return sql::select(c, tables::activityLogs, "ORDER BY rowid"); });
    QStringList details;
    for (const ActivityLog &entry : entries) {
        QCOMPARE(entry.type, LogType::settingChange);
        details << entry.detail;
        // Not QCOMPARE: a failure must not print what it found.
        QVERIFY(!entry.detail.contains(u"hunter2"_s));
    }
    QCOMPARE(details, (QStringList{u"test_secret"_s, u"test_secret"_s,
                                   u"venue_name: \"\" \u2192 Cue Club"_s, u"test_secret"_s}));
    store.flush();
}

// Before the database is read nobody has signed in, and there is nowhere to write an entry.
void TstSettingsLog::nothingIsLoggedBeforeTheDatabaseIsReady() {
    StateVenue v;
    v.state->themeModeProvider()->set(ThemeMode::dark);
    QVERIFY(v.secretsRead());
    QCOMPARE(logsOf(*v.state).size(), 0);
    v.state->themeModeProvider()->set(ThemeMode::light);
    const QList<ActivityLog> entries = logsOf(*v.state);
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries[0].detail, u"theme_mode: dark \u2192 light"_s);
}

QTEST_MAIN(TstSettingsLog)
#include "tst_settings_log.moc"
