#include "providers/session_alert_settings.h"
#include "providers/settings.h"
#include "providers/settings_store.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class TestSessionAlertSettings : public QObject {
    Q_OBJECT
private slots:
    void settingsReadFromNotifiers();
};

void TestSessionAlertSettings::settingsReadFromNotifiers() {
    QTemporaryDir dir;
    auto store = std::make_shared<SettingsStore>(dir.filePath(QStringLiteral("settings.json")));
    auto sound = std::make_unique<BoolSetting>(store, settings::keys::sessionEndSound);
    auto notify = std::make_unique<BoolSetting>(store, settings::keys::sessionEndNotify);
    auto locale = std::make_unique<TextSetting>(store, settings::keys::locale);
    auto cashier = std::make_unique<OptionalTextSetting>(store, settings::keys::currentCashier);
    const SessionAlertSettings read =
        sessionAlertSettingsFrom(sound.get(), notify.get(), locale.get(), cashier.get());

    QCOMPARE(read.soundOn(), true);
    QCOMPARE(read.notifyOn(), true);
    QCOMPARE(read.localeCode(), QStringLiteral("en"));
    QCOMPARE(read.cashierId(), std::nullopt);

    sound->set(false);
    notify->set(false);
    locale->set(QStringLiteral("tr"));
    cashier->set(QStringLiteral("c-1"));
    QCOMPARE(read.soundOn(), false);
    QCOMPARE(read.notifyOn(), false);
    QCOMPARE(read.localeCode(), QStringLiteral("tr"));
    QCOMPARE(read.cashierId(), std::optional(QStringLiteral("c-1")));

    sound.reset();
    notify.reset();
    locale.reset();
    cashier.reset();
    QCOMPARE(read.soundOn(), true);
    QCOMPARE(read.notifyOn(), true);
    QCOMPARE(read.localeCode(), QStringLiteral("en"));
    QCOMPARE(read.cashierId(), std::nullopt);
    store->flush();
}

QTEST_GUILESS_MAIN(TestSessionAlertSettings)
#include "tst_session_alert_settings.moc"
