#include "ui/lock/lock_screen_model.h"

#include "data/pin.h"
#include "l10n/sentence.h"
#include "ui/common/failure_text.h"
#include "ui/common/field_check.h"
#include "util/formatting.h"
#include "util/when_done.h"

#include <QVariantMap>
#include <QtConcurrent>

namespace {

const QString component = QStringLiteral("lock_screen");

QVariantMap entry(const QString &value, const QString &label) {
    return {{QStringLiteral("value"), value}, {QStringLiteral("label"), label}};
}

// "0:27", "15:00".
QString minutesAndSeconds(qint64 seconds) {
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace

void LockScreenModel::start() {
    CashiersModel *cashiers = m_cashiers;
    connect(cashiers, &QAbstractItemModel::modelReset, this, &LockScreenModel::refresh);
    connect(cashiers, &QAbstractItemModel::dataChanged, this, &LockScreenModel::refresh);
    connect(cashiers, &QAbstractItemModel::rowsInserted, this, &LockScreenModel::refresh);
    connect(cashiers, &QAbstractItemModel::rowsRemoved, this, &LockScreenModel::refresh);
    connect(cashiers, &QAbstractItemModel::layoutChanged, this, &LockScreenModel::refresh);
    connect(m_adminPin, &PinSetting::valueChanged, this, &LockScreenModel::refresh);
    connect(m_venueName, &VenueNameSetting::valueChanged, this, &LockScreenModel::refresh);
    connect(m_language, &LanguageManager::languageChanged, this, &LockScreenModel::refresh);
    connect(m_throttle, &SignInThrottle::changed, this, &LockScreenModel::refresh);
    connect(m_throttle, &SignInThrottle::loadedChanged, this, &LockScreenModel::refresh);
    connect(m_settingsDamage, &SettingsDamage::changed, this, &LockScreenModel::refresh);
    connect(m_ticker, &SecondTicker::ticked, this, &LockScreenModel::refresh);
    connect(m_activeShift, &ActiveShiftValue::valueChanged, this, &LockScreenModel::refresh);
    refresh();
}

QList<Cashier> LockScreenModel::offered() const {
    QList<Cashier> active;
    for (const Cashier &cashier : m_cashiers->items()) {
        if (cashier.active) active.append(cashier);
    }
    return active;
}

// Searches active cashiers only, so one deactivated while selected is no longer found.
std::optional<Cashier> LockScreenModel::offeredCashier(const QString &id) const {
    for (const Cashier &cashier : offered()) {
        if (cashier.id == id) return cashier;
    }
    return std::nullopt;
}

void LockScreenModel::refresh() {
    const QList<Cashier> cashiers = offered();

    QVariantList entries;
    entries.append(entry(selectValue, qtTrId("loginSelect")));
    for (const Cashier &cashier : cashiers) entries.append(entry(cashier.id, cashier.name));
    entries.append(entry(adminValue, qtTrId("loginAdmin")));

    int selectedIndex = -1;
    for (int i = 0; i < entries.size(); ++i) {
        if (entries.at(i).toMap().value(QStringLiteral("value")).toString() == m_selected) {
            selectedIndex = i;
            break;
        }
    }

    bool pinFieldVisible = false;
    bool openingFloatVisible = false;
    if (m_selected == adminValue) {
        pinFieldVisible = !m_adminPin->known() || m_adminPin->isSet();
    } else if (m_selected != selectValue) {
        const std::optional<Cashier> cashier = offeredCashier(m_selected);
        pinFieldVisible = cashier && cashier->pin.has_value();
        // Resuming one's own open shift keeps the float it opened with.
        const std::optional<Shift> &open = m_activeShift->value();
        openingFloatVisible = cashier && !(open && open->cashierId == cashier->id);
    }

    // Only a PIN can be guessed: an account signing in without one is never held back.
    const qint64 lockedSeconds =
        pinFieldVisible ? m_throttle->remaining(accountOf(m_selected), m_clock->now()) : 0;
    const bool blocked = lockedSeconds > 0;
    // The wrong PIN that began a lock-out is old news once it ends.
    const bool wrongPin = m_wrongPin && !(m_blocked && !blocked);
    QString pinMessage;
    if (blocked) {
        pinMessage = sentence(qtTrId("signInBlocked"), {minutesAndSeconds(lockedSeconds)});
    } else if (pinFieldVisible && wrongPin) {
        pinMessage = qtTrId("pinWrong");
    }

    // Until they are read, no PIN can be checked against its count, nor the lack of an admin
    // PIN trusted.
    const bool secretsKnown = m_adminPin->known() && m_throttle->loaded();
    const bool canSignIn = m_selected != selectValue && !m_busy && !blocked && secretsKnown;
    const QString &venue = m_venueName->value();
    const QString title = venue.isEmpty() ? QStringLiteral("Parlorbox") : venue;
    const QString &keptAs = m_settingsDamage->keptAs();
    // Isolated, so that the path reads left to right inside a right-to-left sentence.
    const QString notice = keptAs.isEmpty()
                               ? QString()
                               : sentence(qtTrId("settingsDamaged"), {isolatedLeftToRight(keptAs)});

    // Every value is stored before any signal goes out, so a listener reads a consistent whole.
    const bool entriesDiffer = entries != m_entries;
    const bool indexDiffers = selectedIndex != m_selectedIndex;
    const bool fieldDiffers = pinFieldVisible != m_pinFieldVisible;
    const bool floatDiffers = openingFloatVisible != m_openingFloatVisible;
    const bool signInDiffers = canSignIn != m_canSignIn;
    const bool blockedDiffers = blocked != m_blocked;
    const bool wrongPinDiffers = wrongPin != m_wrongPin;
    const bool messageDiffers = pinMessage != m_pinMessage;
    const bool titleDiffers = title != m_title;
    const bool noticeDiffers = notice != m_notice;
    m_entries = std::move(entries);
    m_selectedIndex = selectedIndex;
    m_pinFieldVisible = pinFieldVisible;
    m_openingFloatVisible = openingFloatVisible;
    m_canSignIn = canSignIn;
    m_blocked = blocked;
    m_wrongPin = wrongPin;
    m_pinMessage = std::move(pinMessage);
    m_title = title;
    m_notice = notice;
    if (entriesDiffer) emit entriesChanged();
    if (indexDiffers) emit selectedIndexChanged();
    if (fieldDiffers) emit pinFieldVisibleChanged();
    if (floatDiffers) emit openingFloatVisibleChanged();
    if (signInDiffers) emit canSignInChanged();
    if (blockedDiffers) emit blockedChanged();
    if (wrongPinDiffers) emit wrongPinChanged();
    if (messageDiffers) emit pinMessageChanged();
    if (titleDiffers) emit titleChanged();
    if (noticeDiffers) emit noticeChanged();
}

std::optional<double> LockScreenModel::openingFloatOf(const QString &text) {
    return fieldCheck::amount(text, validation::AmountRule::notNegative, true).value;
}

QString LockScreenModel::openingFloatError() const {
    return fieldCheck::amount(m_openingFloat, validation::AmountRule::notNegative, true).error;
}

void LockScreenModel::choose(const QString &value) {
    setWrongPin(false);
    setFailureText(QString());
    setPinText(QString());
    setOpeningFloat(QString());
    if (value == m_selected) return;
    m_selected = value;
    emit selectedChanged();
    refresh();
}

// For edits by the user, which drop the error. Code that must keep the error showing calls
// setPinText instead.
void LockScreenModel::setPin(const QString &text) {
    setWrongPin(false);
    setPinText(text);
}

void LockScreenModel::setOpeningFloat(const QString &text) {
    if (text == m_openingFloat) return;
    m_openingFloat = text;
    // No refresh is needed: openingFloatInvalid is worked out from the text when read and shares
    // this signal.
    emit openingFloatChanged();
}

void LockScreenModel::tryUnlock() {
    // A cashier's sign-in already under way must not open the shift twice.
    if (m_busy || m_selected == selectValue) return;
    // Read afresh, not as of the last tick: a locked-out PIN is not even looked at, nor any
    // before the admin PIN and the counts are read.
    refresh();
    if (!m_canSignIn) return;
    setFailureText(QString());
    const QString typed = m_pin.trimmed();

    if (m_selected == adminValue) {
        // Unlocking may take this screen (and this model) away before it returns.
        AppLocked &lock = *m_lock;
        SignInThrottle &throttle = *m_throttle;
        if (!m_adminPin->isSet()) {
            lock.unlockSetup();
        } else if (lock.unlock(typed)) {
            throttle.recordSuccess(SignInThrottle::adminAccount);
        } else {
            rejectPin(SignInThrottle::adminAccount);
        }
        return;
    }

    const std::optional<Cashier> cashier = offeredCashier(m_selected);
    if (!cashier) return;
    // The field shows its error; the PIN waits with the float.
    if (m_openingFloatVisible && openingFloatInvalid()) return;
    if (cashier->pin) {
        checkCashierPin(*cashier, typed);
    } else {
        openShiftAndUnlock(*cashier, openingFloatOf(m_openingFloat).value_or(0.0));
    }
}

// Works on copies of the cashier, the PIN and the float, so later edits or another choice cannot
// alter a sign-in under way, and the worker thread reads no member of this model.
void LockScreenModel::checkCashierPin(const Cashier &cashier, const QString &typed) {
    setBusy(true);
    // Argon2id takes tens of milliseconds: the window keeps drawing meanwhile.
    whenDone(this, QtConcurrent::run([stored = *cashier.pin, typed] {
                 return pinMatches(stored, typed);
             }),
             [this, cashier,
              openingFloat = openingFloatOf(m_openingFloat).value_or(0.0)](QFuture<bool> matched) {
                 // The cancel test comes first, since a canceled future may hold no result to
                 // read.
                 if (matched.isCanceled() || !matched.result()) {
                     setBusy(false);
                     rejectPin(cashier.id);
                     return;
                 }
                 m_throttle->recordSuccess(cashier.id);
                 // Busy stays set from the PIN check into the shift opening, leaving no gap in
                 // which a second sign-in could start.
                 openShiftAndUnlock(cashier, openingFloat);
             });
}

void LockScreenModel::openShiftAndUnlock(const Cashier &cashier, double openingFloat) {
    setBusy(true);
    whenDone(this, m_repository->openShift(cashier, openingFloat),
             [this, cashier](QFuture<QString> opened) {
                 setBusy(false);
                 QString failure;
                 if (!succeededOrTold(component, opened, failure)) {
                     // The lock stays on and says why; the person may try again.
                     setFailureText(failure);
                     return;
                 }
                 if (opened.isCanceled()) {
                     reportError(component, QStringLiteral("the shift was not opened"));
                     return;
                 }
                 // Last: the root replaces this screen with the home shell from here on.
                 m_lock->unlockAsCashier(cashier);
             });
}

// A cashier's id serves as the throttle account, so each cashier's failures are counted apart from
// the others' and the admin's.
QString LockScreenModel::accountOf(const QString &choice) {
    if (choice == selectValue) return {};
    return choice == adminValue ? SignInThrottle::adminAccount : choice;
}

void LockScreenModel::rejectPin(const QString &account) {
    setWrongPin(true);
    // Emptied through setPinText, because setPin would clear the error that was just raised.
    setPinText(QString());
    m_throttle->recordFailure(account, m_clock->now());  // announces itself: refresh follows
}

void LockScreenModel::setPinText(const QString &text) {
    if (text == m_pin) return;
    m_pin = text;
    emit pinChanged();
}

void LockScreenModel::setWrongPin(bool wrong) {
    if (wrong == m_wrongPin) return;
    m_wrongPin = wrong;
    // Announced here because refresh compares against the value already stored and would see no
    // change. The refresh then updates the message under the field.
    emit wrongPinChanged();
    refresh();
}

void LockScreenModel::setFailureText(const QString &text) {
    if (text == m_failureText) return;
    m_failureText = text;
    emit failureTextChanged();
}

void LockScreenModel::setBusy(bool busy) {
    if (busy == m_busy) return;
    m_busy = busy;
    emit busyChanged();
    // canSignIn depends on the busy flag, so it has to be recomputed.
    refresh();
}
