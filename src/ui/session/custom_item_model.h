#pragma once

#include "ui/common/field_check.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

#include <optional>

// The custom item form: checks the fields when Add is pressed and reads what was typed.
class CustomItemModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString nameError READ nameError NOTIFY validated)
    Q_PROPERTY(QString priceError READ priceError NOTIFY validated)
    Q_PROPERTY(QString quantityError READ quantityError NOTIFY validated)
    Q_PROPERTY(QString currencySymbol READ currencySymbol CONSTANT)
    // What the last valid form holds.
    Q_PROPERTY(QString name READ name NOTIFY validated)
    Q_PROPERTY(double price READ price NOTIFY validated)
    Q_PROPERTY(int quantity READ quantity NOTIFY validated)
public:
    explicit CustomItemModel(QObject *parent = nullptr) : QObject(parent) {}

    // A price as typed, "," read as "."; a number from 0 to the ceiling, or what is wrong.
    static fieldCheck::Amount parsePrice(const QString &text);
    // A quantity as typed: a whole number from 1 to the most a line holds, or what is wrong.
    static fieldCheck::Count parseQuantity(const QString &text);

    // Sets the field messages; true when the form can be added.
    Q_INVOKABLE bool validate(const QString &name, const QString &price, const QString &quantity);

    QString nameError() const { return m_nameError; }
    QString priceError() const { return m_priceError; }
    QString quantityError() const { return m_quantityError; }
    static QString currencySymbol();
    QString name() const { return m_name; }
    double price() const { return m_price; }
    int quantity() const { return m_quantity; }

signals:
    void validated();

private:
    QString m_nameError;
    QString m_priceError;
    QString m_quantityError;
    QString m_name;
    double m_price = 0.0;
    int m_quantity = 1;
};
