#include "ui/shell/shell_model.h"

#include <QCoreApplication>
#include <QEvent>

ShellModel::ShellModel(QObject *parent) : QObject(parent) {}

ShellModel::ShellModel(AccessRights &rights, IntSetting &autoLock, PinSetting &pin, AppLocked &lock,
                       VenueClock &clock, QObject *parent)
    : QObject(parent),
      m_rights(&rights),
      m_autoLock(&autoLock),
      m_pin(&pin),
      m_lock(&lock),
      m_clock(&clock) {
    start();
}

void ShellModel::start() {
    Q_ASSERT(m_rights && m_autoLock && m_pin && m_lock && m_clock);
    // Set before the timer runs, so the quiet time counts from the start.
    m_lastActivity = m_clock->now();
    connect(m_rights, &AccessRights::isAdminChanged, this, &ShellModel::onRightsChanged);
    m_autoLockTimer.setInterval(autoLockTickMs);
    connect(&m_autoLockTimer, &QTimer::timeout, this, &ShellModel::autoLockTick);
    m_autoLockTimer.start();
    QCoreApplication::instance()->installEventFilter(this);
    // Bindings may have read the pages before the rights arrived.
    emit pagesChanged();
}

bool ShellModel::eventFilter(QObject *watched, QEvent *event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::TouchBegin:
        case QEvent::Wheel:
            // An application filter sees an event again for each object it is delivered to; only
            // the window's delivery is counted. Key presses do not count here.
            if (watched->isWindowType()) touch();
            break;
        default:
            break;
    }
    // The filter only watches, so the event goes on to its receiver.
    return false;
}

void ShellModel::setPageTable(QList<ShellPage> pages) {
    m_table = std::move(pages);
    // The first page is taken without asking isOpen(), so the table's order matters.
    m_selected = 0;
    emit allPagesChanged();
    emit pagesChanged();
    emit selectedIndexChanged();
}

bool ShellModel::isOpen(int index) const {
    if (index < 0 || index >= m_table.size()) return false;
    return m_rights && m_rights->can(m_table[index].right);
}

void ShellModel::select(int index) {
    if (!isOpen(index) || index == m_selected) return;
    m_selected = index;
    emit selectedIndexChanged();
}

QVariantList ShellModel::pages() const {
    QVariantList list;
    for (int i = 0; i < m_table.size(); ++i) {
        if (!isOpen(i)) continue;
        const ShellPage &page = m_table[i];
        list.append(QVariantMap{
            {QStringLiteral("index"), i},
            {QStringLiteral("id"), page.id},
            {QStringLiteral("titleKey"), page.titleKey},
            {QStringLiteral("icon"), page.icon},
        });
    }
    return list;
}

// Closed pages stay in, so a position here equals the table index.
QVariantList ShellModel::allPages() const {
    QVariantList list;
    for (int i = 0; i < m_table.size(); ++i) {
        const ShellPage &page = m_table[i];
        list.append(QVariantMap{
            {QStringLiteral("index"), i},
            {QStringLiteral("id"), page.id},
            {QStringLiteral("titleKey"), page.titleKey},
            {QStringLiteral("source"), page.source},
        });
    }
    return list;
}

QString ShellModel::titleKey() const {
    // The table may be empty, while the selection is still 0.
    return m_selected < m_table.size() ? m_table[m_selected].titleKey : QString();
}

void ShellModel::touch() {
    if (m_clock) m_lastActivity = m_clock->now();
}

void ShellModel::autoLockTick() {
    if (!m_autoLock || !m_pin || !m_lock || !m_clock) return;
    const qint64 minutes = m_autoLock->value();
    if (minutes <= 0) return;
    if (!m_pin->isSet()) return;
    if (m_lock->locked()) return;
    // Whole minutes, rounded down: with a setting of 5, 299 quiet seconds give 4 and do not lock,
    // 300 give 5 and do. The lock comes with the next tick after that. A clock set back gives a
    // negative span, which does not lock.
    const qint64 quietMinutes = m_lastActivity.secsTo(m_clock->now()) / 60;
    if (quietMinutes >= minutes) m_lock->lock();
}

void ShellModel::onRightsChanged() {
    // Admin rights can end while the shell shows an admin page (an admin PIN set in a run
    // that started unlocked): fall back to the first page.
    if (!isOpen(m_selected)) {
        m_selected = 0;
        emit selectedIndexChanged();
    }
    // Sent after the selection is corrected, so a list rebuilt on it finds the new index.
    emit pagesChanged();
}
