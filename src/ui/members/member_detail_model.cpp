#include "ui/members/member_detail_model.h"

#include "ui/base/app_theme.h"
#include "ui/members/member_list.h"
#include "util/formatting.h"

MemberDetailModel::MemberDetailModel(QObject *parent) : QObject(parent) {}

// Runs while all members still exist. They are destroyed in reverse order of declaration, so
// m_l10n goes before the row models that point to it.
MemberDetailModel::~MemberDetailModel() {
    release();
}

void MemberDetailModel::start() {
    if (m_started) return;
    m_started = true;
    connect(m_membersById, &MembersById::changed, this, &MemberDetailModel::refreshMember);
    connect(m_stations, &QAbstractItemModel::modelReset, this,
            &MemberDetailModel::refreshStationNames);
    connect(m_stations, &QAbstractItemModel::dataChanged, this,
            &MemberDetailModel::refreshStationNames);
    connect(m_currency, &CurrencySetting::valueChanged, this, [this] {
        m_ledger.refreshTexts();
        m_sessions.refreshTexts();
        emit memberChanged();
    });
    connect(m_language, &LanguageManager::languageChanged, this, [this] {
        m_l10n.emplace(lookupAppLocalizations(m_language->language()));
        m_ledger.setLocalizations(&*m_l10n);
        m_sessions.setLocalizations(&*m_l10n);
    });
    m_l10n.emplace(lookupAppLocalizations(m_language->language()));
    m_ledger.setLocalizations(&*m_l10n);
    m_sessions.setLocalizations(&*m_l10n);
    refreshStationNames();
    follow();
}

void MemberDetailModel::setMemberId(const QString &id) {
    if (id == m_memberId) return;
    m_memberId = id;
    emit memberIdChanged();
    follow();
}

void MemberDetailModel::follow() {
    if (!m_started) return;
    release();
    if (!m_memberId.isEmpty()) {
        m_ledgerSource = m_families->walletTransactionsProvider(m_memberId);
        m_sessionsSource = m_families->memberSessionsProvider(m_memberId);
        m_ledger.setSourceModel(m_ledgerSource.get());
        m_sessions.setSourceModel(m_sessionsSource.get());
    }
    refreshMember();
}

// May run repeatedly: from the page, before each switch of member and from the destructor. A
// repeat finds the sources already empty.
void MemberDetailModel::release() {
    // The views let go of the rows first, then the family values may go.
    m_ledger.setSourceModel(nullptr);
    m_sessions.setSourceModel(nullptr);
    m_ledgerSource.reset();
    m_sessionsSource.reset();
}

void MemberDetailModel::refreshMember() {
    std::optional<Member> member;
    if (m_membersById && !m_memberId.isEmpty()) member = m_membersById->find(m_memberId);
    if (member == m_member) return;
    m_member = std::move(member);
    emit memberChanged();
}

void MemberDetailModel::refreshStationNames() {
    QHash<QString, QString> names;
    for (const Station &station : m_stations->items()) names.insert(station.id, station.name);
    m_sessions.setStationNames(std::move(names));
}

QString MemberDetailModel::name() const {
    return m_member ? m_member->name : QString();
}

QString MemberDetailModel::phone() const {
    return m_member ? m_member->phone.value_or(QString()) : QString();
}

QString MemberDetailModel::initial() const {
    return memberInitial(name());
}

QColor MemberDetailModel::avatarColor() const {
    return AppTheme::avatarColor(m_memberId);
}

QString MemberDetailModel::registeredText() const {
    return m_member ? formatDateTime(m_member->createdAt) : QString();
}

QString MemberDetailModel::balanceText() const {
    return money(balance());
}

double MemberDetailModel::balance() const {
    return m_member ? m_member->walletBalance : 0.0;
}
