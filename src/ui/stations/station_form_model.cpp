#include "ui/stations/station_form_model.h"

#include "l10n/sentence.h"
#include "ui/common/failure_text.h"
#include "ui/common/field_check.h"
#include "ui/common/station_kind_ui.h"
#include "util/amount_input.h"
#include "util/formatting.h"

void StationFormModel::start() {
    if (m_stationId.isEmpty()) {
        const double fallback = m_defaultRate->value();
        m_rateText = fallback > 0 ? amountText(fallback) : QString();
        emit loaded();
        emit fieldsChanged();
        return;
    }
    // The station list may still be on its way: fill the fields once it has the station.
    connect(m_stations, &QAbstractItemModel::modelReset, this, &StationFormModel::fillFromStation);
    fillFromStation();
}

void StationFormModel::fillFromStation() {
    if (m_existing) return;
    for (const Station &station : m_stations->items()) {
        if (station.id == m_stationId) m_existing = station;
    }
    if (!m_existing) return;
    m_name = m_existing->name;
    m_kind = enumNameString(m_existing->kind);
    m_rateText = amountText(m_existing->hourlyRate);
    emit loaded();
    emit fieldsChanged();
}

QString StationFormModel::title() const {
    return editing() ? qtTrId("stationEdit") : qtTrId("stationAdd");
}

QString StationFormModel::currencySymbol() const {
    return ::currencySymbol();
}

QVariantList StationFormModel::kindEntries() const {
    QVariantList entries;
    for (std::size_t k = 0; k < enumCount<StationKind>(); ++k) {
        const auto kind = StationKind(k);
        entries.append(QVariantMap{{QStringLiteral("value"), enumNameString(kind)},
                                   {QStringLiteral("label"), stationKindLabel(kind)}});
    }
    return entries;
}

void StationFormModel::setName(const QString &value) {
    if (value == m_name) return;
    m_name = value;
    emit fieldsChanged();
}

void StationFormModel::setKind(const QString &value) {
    // An unknown kind name is dropped without a signal, and the last kind stays.
    if (value == m_kind || !stationKindFromName(value)) return;
    m_kind = value;
    emit fieldsChanged();
}

void StationFormModel::setRateText(const QString &value) {
    if (value == m_rateText) return;
    m_rateText = value;
    emit fieldsChanged();
}

QString StationFormModel::deleteQuestion() const {
    return sentence(qtTrId("stationDeleteConfirm"), {m_existing ? m_existing->name : m_name});
}

bool StationFormModel::save() {
    const fieldCheck::Text name = fieldCheck::name(m_name, validation::kStationNameLength);
    const fieldCheck::Amount rate =
        fieldCheck::amount(m_rateText, validation::AmountRule::notNegative);
    m_nameError = name.error;
    m_rateError = rate.error;
    if (!m_busy) m_failureText.clear();
    emit errorsChanged();
    if (!m_nameError.isEmpty() || !m_rateError.isEmpty()) return false;
    if (m_busy) return true;
    m_busy = true;
    const StationKind kind = stationKindFromName(m_kind).value_or(StationKind::playstation);
    AppRepository &repo = *m_repository;
    const auto done = [this](auto future) {
        m_busy = false;
        if (!succeededOrTold(QStringLiteral("stations"), future, m_failureText)) {
            emit errorsChanged();  // the form stays open as it was, and says why
            return;
        }
        emit saved();
    };
    if (m_existing) {
        Station changed = *m_existing;
        changed.name = name.value;
        changed.kind = kind;
        changed.hourlyRate = *rate.value;
        whenDone(this, repo.updateStation(changed), done);
    } else {
        whenDone(this, repo.createStation(kind, name.value, *rate.value), done);
    }
    return true;
}

void StationFormModel::deleteStation() {
    if (!m_existing || m_busy) return;
    m_busy = true;
    m_failureText.clear();
    emit errorsChanged();
    whenDone(this, m_repository->deleteStation(m_existing->id), [this](QFuture<void> f) {
        m_busy = false;
        if (!succeededOrTold(QStringLiteral("stations"), f, m_failureText)) {
            emit errorsChanged();
            return;
        }
        emit deleted();
    });
}
