#pragma once

#include "providers/access_secrets.h"
#include "ui/settings/pin_entry.h"

#include <QtQml/qqmlparserstatus.h>
#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

#include <optional>

// The admin-PIN form: sets a first PIN, or changes it after the current one is typed. The
// current PIN is checked on a worker thread; meanwhile the form waits and a second save
// starts nothing.
class PinDialogModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(PinSetting *adminPin MEMBER m_adminPin REQUIRED)

    // A PIN was set when the form opened, so the current one is asked for.
    Q_PROPERTY(bool changing READ changing NOTIFY loaded)
    Q_PROPERTY(QString current READ current WRITE setCurrent NOTIFY textsChanged)
    Q_PROPERTY(QString newPin READ newPin WRITE setNewPin NOTIFY textsChanged)
    Q_PROPERTY(QString confirmation READ confirmation WRITE setConfirmation NOTIFY textsChanged)
    Q_PROPERTY(QString currentError READ currentError NOTIFY errorsChanged)
    Q_PROPERTY(QString newPinError READ newPinError NOTIFY errorsChanged)
    Q_PROPERTY(QString confirmationError READ confirmationError NOTIFY errorsChanged)
    Q_PROPERTY(bool checking READ checking NOTIFY checkingChanged)
    // The most characters its PIN fields hold.
    Q_PROPERTY(int pinMaxLength READ pinMaxLength CONSTANT)
public:
    explicit PinDialogModel(QObject *parent = nullptr) : QObject(parent) {}
    // For tests: starts at once.
    explicit PinDialogModel(PinSetting &adminPin, QObject *parent = nullptr);

    int pinMaxLength() const { return pinEntry::maxLength; }

    void classBegin() override {}
    void componentComplete() override { start(); }

    // The message for a new PIN, empty when it is fine.
    static QString newPinErrorOf(const QString &newPin);
    // The message for the confirmation, which must repeat the new PIN exactly.
    static QString confirmationErrorOf(const QString &newPin, const QString &confirmation);

    bool changing() const { return m_stored.has_value(); }
    const QString &current() const { return m_current; }
    void setCurrent(const QString &value);
    const QString &newPin() const { return m_newPin; }
    void setNewPin(const QString &value);
    const QString &confirmation() const { return m_confirmation; }
    void setConfirmation(const QString &value);
    const QString &currentError() const { return m_currentError; }
    const QString &newPinError() const { return m_newPinError; }
    const QString &confirmationError() const { return m_confirmationError; }
    bool checking() const { return m_checking; }

    // Checks the fields (the current PIN in the background); when all are fine, stores the new
    // PIN and says `saved`. Returns false when it started nothing (a check is under way).
    Q_INVOKABLE bool save();

signals:
    void loaded();
    void textsChanged();
    void errorsChanged();
    void checkingChanged();
    void saved();

private:
    void start();
    void setText(QString &field, const QString &value);
    void setChecking(bool checking);
    // Shows the messages; stores `newPin` when there are none.
    void finish(bool currentMatches, const QString &newPin, const QString &confirmation);

    PinSetting *m_adminPin = nullptr;
    std::optional<QString> m_stored;
    QString m_current;
    QString m_newPin;
    QString m_confirmation;
    QString m_currentError;
    QString m_newPinError;
    QString m_confirmationError;
    bool m_checking = false;
    bool m_started = false;
};
