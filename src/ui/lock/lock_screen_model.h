#pragma once

#include "data/app_repository.h"
#include "data/pin.h"
#include "data/records.h"
#include "l10n/language_manager.h"
#include "providers/access_control.h"
#include "providers/access_secrets.h"
#include "providers/models/cashiers_model.h"
#include "providers/settings.h"
#include "providers/settings_damage.h"
#include "providers/sign_in_throttle.h"
#include "providers/values/active_shift_value.h"
#include "providers/venue_clock.h"
#include "ui/base/second_ticker.h"

#include <QtQml/qqmlparserstatus.h>
#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>

#include <optional>

// Who is signing in on the lock screen, the PIN typed so far and whether it was wrong. The
// admin signs in with the admin PIN (or freely while none exists); a cashier with their own
// PIN (or freely without one), which opens or resumes their shift before the lock lifts.
// An account locked out for wrong PINs takes no PIN until its lock-out ends. Until the admin
// PIN and the sign-in counts are read from the database nobody signs in: "Admin" shows its PIN
// field, as no admin PIN may be assumed.
class LockScreenModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(AppRepository *repository MEMBER m_repository REQUIRED)
    Q_PROPERTY(CashiersModel *cashiers MEMBER m_cashiers REQUIRED)
    Q_PROPERTY(PinSetting *adminPin MEMBER m_adminPin REQUIRED)
    Q_PROPERTY(VenueNameSetting *venueName MEMBER m_venueName REQUIRED)
    Q_PROPERTY(LanguageManager *language MEMBER m_language REQUIRED)
    Q_PROPERTY(AppLocked *lock MEMBER m_lock REQUIRED)
    Q_PROPERTY(SignInThrottle *throttle MEMBER m_throttle REQUIRED)
    Q_PROPERTY(VenueClock *clock MEMBER m_clock REQUIRED)
    // Counts a lock-out down.
    Q_PROPERTY(SecondTicker *ticker MEMBER m_ticker REQUIRED)
    // The open shift: a cashier who does not hold it opens a new one, with a float.
    Q_PROPERTY(ActiveShiftValue *activeShift MEMBER m_activeShift REQUIRED)
    // A settings file that could not be read at start.
    Q_PROPERTY(SettingsDamage *settingsDamage MEMBER m_settingsDamage REQUIRED)
    // The chooser's entries, each {value, label}: "__select", every active cashier in the
    // list's order (value: the cashier's id), then "__admin". Relabelled on language change.
    Q_PROPERTY(QVariantList entries READ entries NOTIFY entriesChanged)
    // "__select", "__admin" or a cashier's id.
    Q_PROPERTY(QString selected READ selected NOTIFY selectedChanged)
    // Where `selected` sits in `entries`; -1 once its cashier is no longer offered.
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(QString pin READ pin WRITE setPin NOTIFY pinChanged)
    // The most characters the PIN field holds: the longest PIN a form accepts.
    Q_PROPERTY(int pinMaxLength READ pinMaxLength CONSTANT)
    Q_PROPERTY(bool wrongPin READ wrongPin NOTIFY wrongPinChanged)
    Q_PROPERTY(bool pinFieldVisible READ pinFieldVisible NOTIFY pinFieldVisibleChanged)
    Q_PROPERTY(bool canSignIn READ canSignIn NOTIFY canSignInChanged)
    // The selected account is locked out: its PIN field takes nothing.
    Q_PROPERTY(bool blocked READ blocked NOTIFY blockedChanged)
    // Under the PIN field: the lock-out with its time left, else "Wrong PIN", else "".
    Q_PROPERTY(QString pinMessage READ pinMessage NOTIFY pinMessageChanged)
    // The cash in the drawer as typed for a shift about to open; empty is none.
    Q_PROPERTY(
        QString openingFloat READ openingFloat WRITE setOpeningFloat NOTIFY openingFloatChanged)
    // Signing in opens a new shift for the selected cashier, so a float may be typed.
    Q_PROPERTY(bool openingFloatVisible READ openingFloatVisible NOTIFY openingFloatVisibleChanged)
    // The typed float is no amount; signing in waits until it is one.
    Q_PROPERTY(bool openingFloatInvalid READ openingFloatInvalid NOTIFY openingFloatChanged)
    // What is wrong with the typed float, empty while it is fine.
    Q_PROPERTY(QString openingFloatError READ openingFloatError NOTIFY openingFloatChanged)
    // A cashier's PIN check or shift opening is under way.
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    // Why the last sign-in could not open the shift (a full disk …); empty once another
    // sign-in or another choice is made.
    Q_PROPERTY(QString failureText READ failureText NOTIFY failureTextChanged)
    // The venue name, or "Parlorbox" while it is empty.
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    // Above the chooser: that the settings file was damaged and where it was kept; else "".
    Q_PROPERTY(QString notice READ notice NOTIFY noticeChanged)
public:
    static inline const QString selectValue = QStringLiteral("__select");
    static inline const QString adminValue = QStringLiteral("__admin");

    explicit LockScreenModel(QObject *parent = nullptr) : QObject(parent) {}

    void classBegin() override {}
    void componentComplete() override { start(); }
    // Follows the inputs, once they are set (by QML, or by a test).
    void start();

    const QVariantList &entries() const { return m_entries; }
    const QString &selected() const { return m_selected; }
    int selectedIndex() const { return m_selectedIndex; }
    const QString &pin() const { return m_pin; }
    int pinMaxLength() const { return pinMaxDigits; }
    bool wrongPin() const { return m_wrongPin; }
    bool pinFieldVisible() const { return m_pinFieldVisible; }
    bool canSignIn() const { return m_canSignIn; }
    bool blocked() const { return m_blocked; }
    const QString &pinMessage() const { return m_pinMessage; }
    bool busy() const { return m_busy; }
    const QString &failureText() const { return m_failureText; }
    const QString &title() const { return m_title; }
    const QString &notice() const { return m_notice; }
    const QString &openingFloat() const { return m_openingFloat; }
    bool openingFloatVisible() const { return m_openingFloatVisible; }
    bool openingFloatInvalid() const { return !openingFloatOf(m_openingFloat).has_value(); }
    QString openingFloatError() const;

    // The float a text asks for: nothing typed is none (0), otherwise an amount, "," read
    // as "."; no value for anything else.
    static std::optional<double> openingFloatOf(const QString &text);

    // Selects an entry; a fresh choice starts with an empty PIN and no error.
    Q_INVOKABLE void choose(const QString &value);
    // The PIN field's text after an edit; an edit clears the error.
    Q_INVOKABLE void setPin(const QString &text);
    // The float field's text after an edit.
    Q_INVOKABLE void setOpeningFloat(const QString &text);
    // Signs in as the selected entry with the typed PIN (trimmed).
    Q_INVOKABLE void tryUnlock();

signals:
    void entriesChanged();
    void selectedChanged();
    void selectedIndexChanged();
    void pinChanged();
    void wrongPinChanged();
    void pinFieldVisibleChanged();
    void canSignInChanged();
    void blockedChanged();
    void pinMessageChanged();
    void busyChanged();
    void titleChanged();
    void noticeChanged();
    void openingFloatChanged();
    void openingFloatVisibleChanged();
    void failureTextChanged();

private:
    QList<Cashier> offered() const;
    std::optional<Cashier> offeredCashier(const QString &id) const;
    // Recomputes everything derived from the inputs and announces what changed.
    void refresh();
    void setPinText(const QString &text);
    void setWrongPin(bool wrong);
    void setBusy(bool busy);
    void setFailureText(const QString &text);
    // The throttle's account for a choice; "" when nothing is chosen.
    static QString accountOf(const QString &choice);
    void rejectPin(const QString &account);
    void checkCashierPin(const Cashier &cashier, const QString &typed);
    void openShiftAndUnlock(const Cashier &cashier, double openingFloat);

    AppRepository *m_repository = nullptr;
    CashiersModel *m_cashiers = nullptr;
    PinSetting *m_adminPin = nullptr;
    VenueNameSetting *m_venueName = nullptr;
    LanguageManager *m_language = nullptr;
    AppLocked *m_lock = nullptr;
    SignInThrottle *m_throttle = nullptr;
    VenueClock *m_clock = nullptr;
    SecondTicker *m_ticker = nullptr;
    ActiveShiftValue *m_activeShift = nullptr;
    SettingsDamage *m_settingsDamage = nullptr;

    QString m_selected = selectValue;
    QString m_pin;
    bool m_wrongPin = false;
    bool m_busy = false;
    QString m_openingFloat;
    QString m_failureText;

    QVariantList m_entries;
    int m_selectedIndex = 0;
    bool m_pinFieldVisible = false;
    bool m_canSignIn = false;
    bool m_blocked = false;
    QString m_pinMessage;
    bool m_openingFloatVisible = false;
    QString m_title;
    QString m_notice;
};
