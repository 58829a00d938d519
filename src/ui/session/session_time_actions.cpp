#include "ui/session/session_time_actions.h"

#include "l10n/sentence.h"
#include "ui/common/failure_text.h"
#include "ui/session/checkout_model.h"
#include "util/when_done.h"

#include <utility>

namespace {

const QString component = QStringLiteral("session_time");

}  // namespace

QString SessionTimeActions::signedMinutes(int minutes) {
    return (minutes < 0 ? QStringLiteral("−") : QStringLiteral("+")) +
           QString::number(minutes < 0 ? -minutes : minutes);
}

void SessionTimeActions::run(QFuture<void> change, QString message) {
    m_busy = true;
    emit busyChanged();
    whenDone(this, std::move(change), [this, message = std::move(message)](QFuture<void> finished) {
        m_busy = false;
        emit busyChanged();
        QString failure;
        if (!succeededOrTold(component, finished, failure)) {
            emit failed(failure);
            return;
        }
        emit done(message);
    });
}

void SessionTimeActions::pause(const QString &sessionId) {
    if (m_busy) return;
    run(m_repository->pauseSession(sessionId), qtTrId("logSessionPause"));
}

void SessionTimeActions::resume(const QString &sessionId) {
    if (m_busy) return;
    run(m_repository->resumeSession(sessionId), qtTrId("logSessionResume"));
}

void SessionTimeActions::moveTo(const QString &sessionId, const QString &stationId) {
    if (m_busy) return;
    QString name;
    for (const Station &station : m_stations->items())
        if (station.id == stationId) name = station.name;
    run(m_repository->moveSession(sessionId, stationId),
        sentence(qtTrId("sessionMovedNote"), {name}));
}

void SessionTimeActions::extend(const QString &sessionId, int minutes, int method) {
    if (m_busy) return;
    const std::optional<PaymentMethod> prepaid =
        method < 0 ? std::nullopt
                   : std::optional(CheckoutModel::paymentMethod(CheckoutModel::Method(method)));
    run(m_repository->extendSession(sessionId, minutes, prepaid),
        sentence(qtTrId("sessionExtendedNote"), {signedMinutes(minutes)}));
}

void SessionTimeActions::adjustTime(const QString &sessionId, int minutes, const QString &reason) {
    if (m_busy) return;
    run(m_repository->adjustSessionTime(sessionId, minutes, reason.trimmed()),
        sentence(qtTrId("sessionAdjustedNote"), {signedMinutes(minutes)}));
}
