#pragma once

#include <QObject>
#include <QString>

// A settings file that could not be read at start: the settings began from their defaults,
// and the person at the counter is told where the damaged file was kept until somebody
// signs in.
class SettingsDamage : public QObject {
    Q_OBJECT
    // The damaged file's bytes are here; empty when there is nothing (more) to tell.
    Q_PROPERTY(QString keptAs READ keptAs NOTIFY changed)
public:
    explicit SettingsDamage(QString keptAs, QObject *parent = nullptr)
        : QObject(parent), m_keptAs(std::move(keptAs)) {}

    const QString &keptAs() const { return m_keptAs; }
    // Told: nothing more to say in this run.
    void dismiss() {
        if (m_keptAs.isEmpty()) return;
        m_keptAs.clear();
        emit changed();
    }

signals:
    void changed();

private:
    QString m_keptAs;
};
