#include "ui/members/members_page_model.h"

#include "domain/bill.h"
#include "domain/money.h"
#include "l10n/elapsed_text.h"
#include "util/formatting.h"

#include <QSet>

MembersPageModel::MembersPageModel(AppState &state, QObject *parent)
    : QObject(parent), m_state(&state) {
    start();
}

void MembersPageModel::start() {
    if (m_started || !m_state) return;
    m_started = true;
    MembersModel *members = m_state->membersProvider();
    const auto onMembers = [this] {
        refilter();
        updateFigures();
    };
    connect(members, &QAbstractItemModel::modelReset, this, onMembers);
    connect(members, &QAbstractItemModel::dataChanged, this, onMembers);
    connect(members, &LiveListModelBase::statusChanged, this, &MembersPageModel::listChanged);
    SessionsModel *active = m_state->activeSessionsProvider();
    connect(active, &QAbstractItemModel::modelReset, this, &MembersPageModel::updateFigures);
    connect(active, &QAbstractItemModel::dataChanged, this, &MembersPageModel::updateFigures);
    connect(m_state->todayRevenueProvider(), &TodayRevenue::valueChanged, this,
            &MembersPageModel::figuresChanged);
    connect(m_state->currencyProvider(), &CurrencySetting::valueChanged, this, [this] {
        m_rows.refreshTexts();
        emit figuresChanged();
    });
    LanguageManager *language = m_state->languageProvider();
    connect(language, &LanguageManager::languageChanged, this, [this, language] {
        m_l10n.emplace(lookupAppLocalizations(language->language()));
        emit figuresChanged();
    });
    m_l10n.emplace(lookupAppLocalizations(language->language()));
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
    return m_state && m_state->membersProvider()->status() == LiveStatus::Loading;
}

void MembersPageModel::setSearchText(const QString &text) {
    if (text == m_searchText) return;
    m_searchText = text;
    emit searchTextChanged();
    refilter();
}

void MembersPageModel::setBalanceFilter(const QString &filter) {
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
    if (!m_state) return;
    m_rows.setMembers(
        filterMembers(m_state->membersProvider()->items(), m_searchText, m_balanceFilter));
    m_rows.setSelectedId(m_selectedMemberId);
    emit listChanged();
}

void MembersPageModel::updateFigures() {
    if (!m_state) return;
    m_figures = figures(m_state->membersProvider()->items(),
                        m_state->activeSessionsProvider()->items(), m_state->clock()());
    emit figuresChanged();
}

QString MembersPageModel::totalMembersText() const {
    return QString::number(m_figures.members);
}

QString MembersPageModel::activeMembersText() const {
    return QStringLiteral("%1 / %2").arg(m_figures.activeMembers).arg(m_figures.members);
}

QString MembersPageModel::spentTodayText() const {
    TodayRevenue *revenue = m_state ? m_state->todayRevenueProvider() : nullptr;
    return money(revenue ? revenue->value() : 0.0);
}

QString MembersPageModel::withBalanceText() const {
    return QString::number(m_figures.withBalance);
}

QString MembersPageModel::totalBalanceText() const {
    return money(m_figures.totalBalance);
}

QString MembersPageModel::activePlaytimeText() const {
    return m_l10n ? elapsedText(*m_l10n, m_figures.activePlaytime) : QString();
}
