#include "ui/stations/new_session_model.h"

#include "domain/bill.h"
#include "l10n/sentence.h"
#include "ui/common/failure_text.h"
#include "ui/common/field_check.h"
#include "ui/common/station_kind_ui.h"
#include "util/formatting.h"

#include <cmath>

namespace {

constexpr int chipMinutes[] = {30, 60, 90, 120};

}  // namespace

void NewSessionModel::load() {
    if (m_loaded) return;
    m_loaded = true;
    // The rate is the station's current one, also while the dialog is open.
    const auto findStation = [this] {
        m_station.reset();
        for (const Station &station : m_stations->items()) {
            if (station.id == m_stationId) m_station = station;
        }
        emit changed();
    };
    connect(m_stations, &QAbstractItemModel::modelReset, this, findStation);
    connect(m_stations, &QAbstractItemModel::dataChanged, this, findStation);
    findStation();
    // New members appear in the list; a chosen member keeps their latest name.
    connect(m_members, &QAbstractItemModel::modelReset, this, &NewSessionModel::changed);
    connect(m_members, &QAbstractItemModel::dataChanged, this, &NewSessionModel::changed);
    emit changed();
}

QString NewSessionModel::kindIcon() const {
    return stationKindIcon(m_station ? m_station->kind : StationKind::other);
}

QString NewSessionModel::currencySymbol() const {
    // The leading :: picks the free function; without it the method would call itself without end.
    return ::currencySymbol();
}

void NewSessionModel::setTimed(bool value) {
    if (value == m_timed) return;
    m_timed = value;
    emit changed();
}

QVariantList NewSessionModel::chips() const {
    QVariantList list;
    for (const int minutes : chipMinutes) {
        // One counted text per chip: the unit agrees with the number ("2 घंटे", "ساعتان").
        const QString label = minutes % 60 == 0 ? qtTrId("countHours", minutes / 60)
                                                : qtTrId("countMinutes", minutes);
        list.append(
            QVariantMap{{QStringLiteral("minutes"), minutes}, {QStringLiteral("label"), label}});
    }
    return list;
}

void NewSessionModel::setMinutesText(const QString &value) {
    if (value == m_minutesText) return;
    m_minutesText = value;
    const fieldCheck::Count minutes = fieldCheck::count(value, validation::kLongestBooking);
    if (minutes.value) m_limitMinutes = int(*minutes.value);
    emit changed();
}

QString NewSessionModel::minutesError() const {
    if (!m_timed) return {};
    return fieldCheck::count(m_minutesText, validation::kLongestBooking).error;
}

void NewSessionModel::setLimit(int minutes) {
    if (minutes <= 0) return;
    m_limitMinutes = minutes;
    m_minutesText = QString::number(minutes);
    emit changed();
}

void NewSessionModel::setPayUpfront(bool value) {
    if (value == m_payUpfront) return;
    // The wallet choice stays: without a prepayment it moves no money.
    m_payUpfront = value;
    emit changed();
}

void NewSessionModel::setUseWallet(bool value) {
    if (value == m_useWallet) return;
    m_useWallet = value;
    emit changed();
}

void NewSessionModel::setPrepaidText(const QString &value) {
    if (value == m_prepaidText) return;
    m_prepaidText = value;
    emit changed();
}

double NewSessionModel::bookedAmount() const {
    return bookedPrice(m_limitMinutes, rate());
}

fieldCheck::Amount NewSessionModel::checkedPrepaid() const {
    if (!m_payUpfront) return {0.0, {}};
    if (m_timed) {
        // The booked time at the station's rate; only an absurd rate takes it past the ceiling.
        const double booked = bookedAmount();
        const auto problem = validation::amountProblem(booked, validation::AmountRule::notNegative);
        return problem ? fieldCheck::Amount{std::nullopt, fieldCheck::message(*problem)}
                       : fieldCheck::Amount{booked, {}};
    }
    // A blank field is nothing prepaid.
    return fieldCheck::amount(m_prepaidText, validation::AmountRule::notNegative, true);
}

std::optional<double> NewSessionModel::prepaidAmount() const {
    return checkedPrepaid().value;
}

bool NewSessionModel::takesMoney() const {
    const std::optional<double> prepaid = prepaidAmount();
    return prepaid && *prepaid > 0 && !(m_useWallet && m_member);
}

QString NewSessionModel::prepaidError() const {
    return checkedPrepaid().error;
}

void NewSessionModel::setMemberFilter(const QString &value) {
    if (value == m_memberFilter) return;
    m_memberFilter = value;
    emit changed();
}

QVariantList NewSessionModel::memberEntries() const {
    QVariantList list{QVariantMap{{QStringLiteral("value"), QString()},
                                  {QStringLiteral("label"), qtTrId("walkIn")}}};
    if (!m_members) return list;
    const QString filter = m_memberFilter.trimmed();
    for (const Member &member : m_members->items()) {
        if (!filter.isEmpty() && !member.name.contains(filter, Qt::CaseInsensitive)) continue;
        // The balance beside the name: a short wallet shows before it is chosen.
        list.append(QVariantMap{{QStringLiteral("value"), member.id},
                                {QStringLiteral("label"), member.name},
                                {QStringLiteral("balance"), money(member.walletBalance)},
                                {QStringLiteral("negative"), member.walletBalance < 0}});
    }
    return list;
}

void NewSessionModel::chooseMember(const QString &memberId) {
    m_member.reset();
    if (m_members && !memberId.isEmpty()) {
        for (const Member &member : m_members->items()) {
            if (member.id == memberId) m_member = member;
        }
    }
    if (!m_member) m_useWallet = false;
    m_memberFilter.clear();
    emit changed();
}

QString NewSessionModel::summaryLabel() const {
    // A prepayment from the wallet is not money the counter collects.
    if (walletSwitchShown() && m_useWallet) return qtTrId("takeFromWalletNow");
    return m_payUpfront ? qtTrId("collectNow") : qtTrId("stationHourlyRate");
}

QString NewSessionModel::summaryText() const {
    if (m_payUpfront && m_timed) return money(bookedAmount());
    if (m_payUpfront) return money(prepaidAmount().value_or(0.0));
    return sentence(qtTrId("ratePerHour"), {money(rate())});
}

void NewSessionModel::startSession() {
    const std::optional<double> prepaid = prepaidAmount();
    if (m_starting || !prepaid || !m_station || !minutesError().isEmpty()) return;
    m_starting = true;
    m_failureText.clear();
    emit changed();
    const std::optional<qint64> limit =
        m_timed ? std::optional<qint64>(m_limitMinutes) : std::nullopt;
    const std::optional<QString> member =
        m_member ? std::optional<QString>(m_member->id) : std::nullopt;
    whenDone(this, m_repository->startSession(m_station->id, limit, member, m_useWallet, *prepaid),
             [this](QFuture<QString> done) {
                 m_starting = false;
                 if (!succeededOrTold(QStringLiteral("stations"), done, m_failureText)) {
                     // The dialog stays open as it was, and says why.
                     emit changed();
                     return;
                 }
                 emit started(done.result());
             });
}
