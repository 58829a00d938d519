#include "ui/members/members_page_model.h"

#include "domain/bill.h"
#include "domain/money.h"
#include "l10n/elapsed_text.h"
#include "util/formatting.h"

#include <QSet>

void MembersPageModel::start() {
    if (m_started) return;
    m_started = true;
    const auto onMembers = [this] {
        refilter();
        updateFigures();
    };
    connect(m_allMembers, &QAbstractItemModel::modelReset, this, onMembers);
    connect(m_allMembers, &QAbstractItemModel::dataChanged, this, onMembers);
    connect(m_allMembers, &LiveListModelBase::statusChanged, this, &MembersPageModel::listChanged);
    connect(m_activeSessions, &QAbstractItemModel::modelReset, this,
            &MembersPageModel::updateFigures);
    connect(m_activeSessions, &QAbstractItemModel::dataChanged, this,
            &MembersPageModel::updateFigures);
    connect(m_todayRevenue, &TodayRevenue::valueChanged, this, &MembersPageModel::figuresChanged);
    connect(m_currency, &CurrencySetting::valueChanged, this, [this] {
        m_rows.refreshTexts();
        emit figuresChanged();
    });
    connect(m_language, &LanguageManager::languageChanged, this, [this] {
        m_l10n.emplace(lookupAppLocalizations(m_language->language()));
        emit figuresChanged();
    });
    m_l10n.emplace(lookupAppLocalizations(m_language->language()));
    refilter();
    updateFigures();
}

MemberFigures MembersPageModel::figures(const QList<Member> &members, const QList<Session> &active,
                                        const QDateTime &now) {
    MemberFigures f;
    f.members = int(members.size());
    QList<double> balances;
    for (const Member &member : members) {
        if (member.walletBalance > 0) ++f.withBalance;
        balances.append(member.walletBalance);
    }
    f.totalBalance = sumMoney(balances);
    QSet<QString> playing;
    for (const Session &session : active) {
        if (session.memberId) playing.insert(*session.memberId);
        f.activePlaytime += elapsedBetween(session.startedAt, now);
    }
    f.activeMembers = int(playing.size());
    return f;
}

bool MembersPageModel::loading() const {
    return m_allMembers && m_allMembers->status() == LiveStatus::Loading;
}

void MembersPageModel::setSearchText(const QString &text) {
    if (text == m_searchText) return;
    m_searchText = text;
    emit searchTextChanged();
    refilter();
}

void MembersPageModel::setBalanceFilter(const QString &filter) {
    // Normalise before comparing, so an unknown value set while "all" is active changes nothing
    // and emits nothing.
    const QString value = filter == u"withBalance" || filter == u"noBalance"
                              ? filter
                              : QStringLiteral("all");  // no choice counts as all
    if (value == m_balanceFilter) return;
    m_balanceFilter = value;
    emit balanceFilterChanged();
    refilter();
}

void MembersPageModel::setSelectedMemberId(const QString &id) {
    if (id == m_selectedMemberId) return;
    m_selectedMemberId = id;
    m_rows.setSelectedId(id);
    emit selectedMemberIdChanged();
}

void MembersPageModel::refilter() {
    if (!m_started) return;
    m_rows.setMembers(filterMembers(m_allMembers->items(), m_searchText, m_balanceFilter));
    m_rows.setSelectedId(m_selectedMemberId);
    emit listChanged();
}

void MembersPageModel::updateFigures() {
    if (!m_started) return;
    m_figures = figures(m_allMembers->items(), m_activeSessions->items(), m_clock->now());
    emit figuresChanged();
}

QString MembersPageModel::totalMembersText() const {
    return QString::number(m_figures.members);
}

QString MembersPageModel::activeMembersText() const {
    return QStringLiteral("%1 / %2").arg(m_figures.activeMembers).arg(m_figures.members);
}

QString MembersPageModel::spentTodayText() const {
    return money(m_todayRevenue ? m_todayRevenue->value() : 0.0);
}

QString MembersPageModel::withBalanceText() const {
    return QString::number(m_figures.withBalance);
}

QString MembersPageModel::totalBalanceText() const {
    return money(m_figures.totalBalance);
}

QString MembersPageModel::activePlaytimeText() const {
    // Empty until start() has loaded the texts.
    return m_l10n ? elapsedText(*m_l10n, m_figures.activePlaytime) : QString();
}
