#pragma once

#include "data/app_repository.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariantList>

class AppState;

// The home shell's own state: the page shown, the pages this person may open, and the
// auto-lock after a quiet pointer.
class ShellModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE select NOTIFY selectedIndexChanged)
    // The sidebar's page entries: {index, titleKey, icon} for the pages open to this person.
    Q_PROPERTY(QVariantList pages READ pages NOTIFY pagesChanged)
    // The message id of the shown page's title.
    Q_PROPERTY(QString titleKey READ titleKey NOTIFY selectedIndexChanged)
public:
    // Every page in navigation order.
    static constexpr int pageCount = 7;
    static constexpr int autoLockTickMs = 30'000;

    explicit ShellModel(QObject *parent = nullptr);

    int selectedIndex() const { return m_selected; }
    void select(int index);
    QVariantList pages() const;
    QString titleKey() const;
    static QString titleKeyOf(int index);
    // Pages 0 and 1 (stations, members) are everyone's; the rest need admin rights.
    static bool isOpenTo(int index, bool isAdmin);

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

private:
    void onRightsChanged();

    AppState &m_state;
    Clock m_clock;
    int m_selected = 0;
    QDateTime m_lastActivity;
    QTimer m_autoLockTimer;
};
