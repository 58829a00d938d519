#pragma once

#include "data/app_repository.h"
#include "data/records.h"
#include "providers/models/cashiers_model.h"
#include "ui/settings/pin_entry.h"

#include <QtQml/qqmlparserstatus.h>
#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

#include <optional>

// The cashier form: adds a cashier (no `cashierId`) or edits one. The PIN field starts empty;
// when editing, an empty PIN keeps the stored one. Saving closes the form at once; a refused
// write is reported, not shown.
class CashierDialogModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(AppRepository *repository MEMBER m_repository REQUIRED)
    Q_PROPERTY(CashiersModel *cashiers MEMBER m_cashiers REQUIRED)
    // The cashier being edited; empty for a new one.
    Q_PROPERTY(QString cashierId MEMBER m_cashierId)

    Q_PROPERTY(bool editing READ editing NOTIFY loaded)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString pin READ pin WRITE setPin NOTIFY pinChanged)
    // The most characters its PIN fields hold.
    Q_PROPERTY(int pinMaxLength READ pinMaxLength CONSTANT)
    Q_PROPERTY(bool isAdmin READ isAdmin WRITE setIsAdmin NOTIFY isAdminChanged)
    Q_PROPERTY(QString nameError READ nameError NOTIFY errorsChanged)
    Q_PROPERTY(QString pinError READ pinError NOTIFY errorsChanged)
public:
    explicit CashierDialogModel(QObject *parent = nullptr) : QObject(parent) {}
    // For tests: starts at once; `cashierId` empty for a new cashier.
    CashierDialogModel(AppRepository &repository, CashiersModel &cashiers, const QString &cashierId,
                       QObject *parent = nullptr);

    int pinMaxLength() const { return pinEntry::maxLength; }

    void classBegin() override {}
    void componentComplete() override { start(); }

    // The message for a name, empty when it is fine.
    static QString nameErrorOf(const QString &name);
    // The message for a PIN field's text, empty when it is fine; only an edit may leave it empty.
    static QString pinErrorOf(const QString &pin, bool editing);

    bool editing() const { return m_existing.has_value(); }
    const QString &name() const { return m_name; }
    void setName(const QString &value);
    const QString &pin() const { return m_pin; }
    // Keeps at most the characters a PIN has.
    void setPin(const QString &value);
    bool isAdmin() const { return m_isAdmin; }
    void setIsAdmin(bool value);
    const QString &nameError() const { return m_nameError; }
    const QString &pinError() const { return m_pinError; }

    // Checks the fields; when they are fine, starts the write and says `saved`. Returns whether
    // it did.
    Q_INVOKABLE bool save();

signals:
    void loaded();
    void nameChanged();
    void pinChanged();
    void isAdminChanged();
    void errorsChanged();
    void saved();

private:
    void start();
    // Shows the messages for the fields as they are; true when there are none.
    bool validate();

    AppRepository *m_repository = nullptr;
    CashiersModel *m_cashiers = nullptr;
    QString m_cashierId;
    std::optional<Cashier> m_existing;
    QString m_name;
    QString m_pin;
    bool m_isAdmin = false;
    QString m_nameError;
    QString m_pinError;
    bool m_started = false;
    // After the first save the messages follow every edit.
    bool m_checked = false;
};
