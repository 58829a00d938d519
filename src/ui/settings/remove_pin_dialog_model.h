#pragma once

#include "providers/access_secrets.h"
#include "ui/settings/pin_entry.h"

#include <QtQml/qqmlregistration.h>
#include <QFuture>
#include <QObject>
#include <QString>

// The admin-PIN removal: the form closes as soon as it is confirmed, and the typed PIN is
// checked in the background afterwards; only a match removes the PIN, and a wrong one changes
// nothing without a word.
class RemovePinDialogModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PinSetting *adminPin MEMBER m_adminPin REQUIRED)
    Q_PROPERTY(QString pin READ pin WRITE setPin NOTIFY pinChanged)
    // The most characters its PIN fields hold.
    Q_PROPERTY(int pinMaxLength READ pinMaxLength CONSTANT)
public:
    explicit RemovePinDialogModel(QObject *parent = nullptr) : QObject(parent) {}

    int pinMaxLength() const { return pinEntry::maxLength; }

    // Removes the admin PIN when `typed` (trimmed) matches it. The check outlives any form, so it
    // belongs to the setting. Gives whether the PIN was removed.
    static QFuture<bool> removeIfMatches(PinSetting &adminPin, const QString &typed);

    const QString &pin() const { return m_pin; }
    void setPin(const QString &value);

    Q_INVOKABLE void confirm();

signals:
    void pinChanged();

private:
    PinSetting *m_adminPin = nullptr;
    QString m_pin;
};
