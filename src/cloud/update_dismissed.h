#pragma once

#include <QObject>

// Whether the person at the counter put off an optional update. Held in memory only, so
// every start shows the banner again; a mandatory update ignores it.
class UpdateDismissed : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool value READ value NOTIFY valueChanged)
public:
    explicit UpdateDismissed(QObject *parent = nullptr) : QObject(parent) {}

    bool value() const { return m_value; }
    Q_INVOKABLE void dismiss() { set(true); }
    // After a manual check finds an update, so the banner shows it again.
    Q_INVOKABLE void reset() { set(false); }

signals:
    void valueChanged();

private:
    void set(bool value) {
        if (value == m_value) return;
        m_value = value;
        emit valueChanged();
    }

    bool m_value = false;
};
