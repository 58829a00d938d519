#pragma once

#include "providers/access_control.h"
#include "providers/access_secrets.h"
#include "providers/settings.h"
#include "providers/venue_clock.h"
#include "ui/shell/shell_pages.h"

#include <QtQml/qqmlparserstatus.h>
#include <QtQml/qqmlregistration.h>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariantList>

// The home shell's own state: the page shown, the pages this person may open, and the
// auto-lock after a quiet pointer. Its pages come from shellPages().
class ShellModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(AccessRights *rights MEMBER m_rights REQUIRED)
    Q_PROPERTY(IntSetting *autoLock MEMBER m_autoLock REQUIRED)
    Q_PROPERTY(PinSetting *pin MEMBER m_pin REQUIRED)
    Q_PROPERTY(AppLocked *lock MEMBER m_lock REQUIRED)
    Q_PROPERTY(VenueClock *clock MEMBER m_clock REQUIRED)

    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE select NOTIFY selectedIndexChanged)
    // The sidebar's entries: {index, id, titleKey, icon} of the pages open to this person.
    Q_PROPERTY(QVariantList pages READ pages NOTIFY pagesChanged)
    // Every page for the page stack: {index, id, titleKey, source}.
    Q_PROPERTY(QVariantList allPages READ allPages NOTIFY allPagesChanged)
    // The message id of the shown page's title.
    Q_PROPERTY(QString titleKey READ titleKey NOTIFY selectedIndexChanged)
public:
    static constexpr int autoLockTickMs = 30'000;

    // As QML makes it: the dependencies arrive as properties before it starts.
    explicit ShellModel(QObject *parent = nullptr);
    ShellModel(AccessRights &rights, IntSetting &autoLock, PinSetting &pin, AppLocked &lock,
               VenueClock &clock, QObject *parent = nullptr);

    void classBegin() override {}
    void componentComplete() override { start(); }

    // Replaces the page table; the selection falls back to the first page.
    void setPageTable(QList<ShellPage> pages);
    const QList<ShellPage> &pageTable() const { return m_table; }

    int selectedIndex() const { return m_selected; }
    void select(int index);
    QVariantList pages() const;
    QVariantList allPages() const;
    QString titleKey() const;
    // Whether the page at `index` is open to the person at the counter now.
    bool isOpen(int index) const;

    // Pointer activity anywhere in the shell.
    Q_INVOKABLE void touch();
    // One auto-lock check, as the 30-second timer runs it.
    Q_INVOKABLE void autoLockTick();

protected:
    // Pointer presses, touches and wheel turns in any window count as activity; keys do not.
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void selectedIndexChanged();
    void pagesChanged();
    void allPagesChanged();

private:
    void start();
    void onRightsChanged();

    AccessRights *m_rights = nullptr;
    IntSetting *m_autoLock = nullptr;
    PinSetting *m_pin = nullptr;
    AppLocked *m_lock = nullptr;
    VenueClock *m_clock = nullptr;

    QList<ShellPage> m_table = shellPages();
    int m_selected = 0;
    QDateTime m_lastActivity;
    QTimer m_autoLockTimer;
};
