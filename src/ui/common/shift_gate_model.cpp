#include "ui/common/shift_gate_model.h"

#include "l10n/sentence.h"
#include "ui/common/failure_text.h"
#include "ui/common/field_check.h"
#include "util/formatting.h"
#include "util/when_done.h"

namespace {

const QString component = QStringLiteral("shift_gate");

// The float as the lock screen takes it: nothing typed is none.
fieldCheck::Amount checkedFloat(const QString &text) {
    return fieldCheck::amount(text, validation::AmountRule::notNegative, true);
}

}  // namespace

void ShiftGateModel::setOpeningFloat(const QString &text) {
    if (text == m_openingFloat) return;
    m_openingFloat = text;
    emit openingFloatChanged();
}

QString ShiftGateModel::openingFloatError() const {
    return checkedFloat(m_openingFloat).error;
}

QString ShiftGateModel::message() const {
    // A name keeps its own direction inside the sentence.
    return sentence(qtTrId("shiftNeededBody"), {isolated(holder().name)});
}

QString ShiftGateModel::currencySymbol() const {
    return ::currencySymbol();
}

Cashier ShiftGateModel::holder() const {
    // QML may read the message before it has handed the inputs over.
    const std::optional<QString> current =
        m_currentCashier ? m_currentCashier->value() : std::nullopt;
    if (current && m_cashiers) {
        for (const Cashier &cashier : m_cashiers->items()) {
            if (cashier.id == *current) return cashier;
        }
    }
    Cashier admin;
    admin.name = qtTrId("loginAdmin");
    return admin;
}

void ShiftGateModel::check() {
    if (m_busy) return;
    setBusy(true);
    whenDone(this, m_repository->findActiveShift(), [this](QFuture<std::optional<Shift>> done) {
        setBusy(false);
        QString failure;
        if (!succeededOrTold(component, done, failure)) {
            emit checkFailed(failure);
            return;
        }
        if (done.result()) {
            emit shiftOpen();
            return;
        }
        // The person asked may have changed since the last time.
        emit messageChanged();
        emit floatAsked();
    });
}

void ShiftGateModel::open() {
    if (m_busy) return;
    const std::optional<double> openingFloat = checkedFloat(m_openingFloat).value;
    if (!openingFloat) return;
    m_failureText.clear();
    setBusy(true);
    whenDone(this, m_repository->openShift(holder(), *openingFloat), [this](QFuture<QString> done) {
        const bool opened = succeededOrTold(component, done, m_failureText);
        setBusy(false);  // also tells the failure; the question stays as it was
        if (opened) emit shiftOpen();
    });
}

void ShiftGateModel::setBusy(bool busy) {
    if (busy == m_busy) return;
    m_busy = busy;
    emit busyChanged();
}
