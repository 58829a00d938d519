#pragma once

#include <QObject>
#include <QString>

// This build's version text, from the project version the build was configured with.
QString appVersionText();
// "Parlorbox · v1.0.0": the name shown where the venue has none.
QString appProductLine();

// The application's own version, shown on the settings page. Compiled in, so it is known
// from the start and never changes.
class AppVersion : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString value READ value CONSTANT)
public:
    explicit AppVersion(QObject *parent = nullptr) : QObject(parent), m_value(appVersionText()) {}
    const QString &value() const { return m_value; }

private:
    const QString m_value;
};
