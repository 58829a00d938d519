#include "shell_model.h"

#include "app_scope.h"
#include "providers/app_state.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWindow>

namespace {

struct PageEntry {
    const char *titleKey;
    const char16_t *icon;  // Material icon code point
};

// Navigation order: stations, members, menu, campaigns, reports, transactions, logs.
constexpr PageEntry pageEntries[ShellModel::pageCount] = {
    {"navStations", u"\uea28"},      // sports_esports
    {"navMembers", u"\ue7fc"},       // people_outline
    {"navMenu", u"\ue561"},          // restaurant_menu
    {"navCampaigns", u"\ue8f6"},     // card_giftcard
    {"navReports", u"\ue26a"},       // insert_chart_outlined
    {"navTransactions", u"\uef6e"},  // receipt_long
    {"navLogs", u"\uef42"},          // article
};

}  // namespace

ShellModel::ShellModel(QObject *parent)
    : QObject(parent),
      m_state(*AppScope::current().state()),
      m_clock(m_state.clock()),
      m_lastActivity(m_clock()) {
    connect(m_state.isAdminProvider(), &AccessRights::isAdminChanged, this,
            &ShellModel::onRightsChanged);
    m_autoLockTimer.setInterval(autoLockTickMs);
    connect(&m_autoLockTimer, &QTimer::timeout, this, &ShellModel::autoLockTick);
    m_autoLockTimer.start();
    QCoreApplication::instance()->installEventFilter(this);
}

bool ShellModel::eventFilter(QObject *watched, QEvent *event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::TouchBegin:
        case QEvent::Wheel:
            if (watched->isWindowType()) touch();
            break;
        default:
            break;
    }
    return false;
}

void ShellModel::select(int index) {
    if (index < 0 || index >= pageCount) return;
    if (!isOpenTo(index, m_state.isAdminProvider()->isAdmin())) return;
    if (index == m_selected) return;
    m_selected = index;
    emit selectedIndexChanged();
}

bool ShellModel::isOpenTo(int index, bool isAdmin) {
    return index <= 1 || isAdmin;
}

QVariantList ShellModel::pages() const {
    const bool admin = m_state.isAdminProvider()->isAdmin();
    QVariantList list;
    for (int i = 0; i < pageCount; ++i) {
        if (!isOpenTo(i, admin)) continue;
        list.append(QVariantMap{
            {QStringLiteral("index"), i},
            {QStringLiteral("titleKey"), QString::fromLatin1(pageEntries[i].titleKey)},
            {QStringLiteral("icon"), QString::fromUtf16(pageEntries[i].icon)},
        });
    }
    return list;
}

QString ShellModel::titleKey() const {
    return titleKeyOf(m_selected);
}

QString ShellModel::titleKeyOf(int index) {
    if (index < 0 || index >= pageCount) return {};
    return QString::fromLatin1(pageEntries[index].titleKey);
}

void ShellModel::touch() {
    m_lastActivity = m_clock();
}

void ShellModel::autoLockTick() {
    const qint64 minutes = m_state.autoLockProvider()->value();
    if (minutes <= 0) return;
    if (!m_state.pinProvider()->isSet()) return;
    AppLocked &lock = *m_state.appLockedProvider();
    if (lock.locked()) return;
    const qint64 quietMinutes = m_lastActivity.secsTo(m_clock()) / 60;
    if (quietMinutes >= minutes) lock.lock();
}

void ShellModel::onRightsChanged() {
    // Admin rights can end while the shell shows an admin page (an admin PIN set in a run
    // that started unlocked): fall back to the stations.
    if (!isOpenTo(m_selected, m_state.isAdminProvider()->isAdmin())) {
        m_selected = 0;
        emit selectedIndexChanged();
    }
    emit pagesChanged();
}
