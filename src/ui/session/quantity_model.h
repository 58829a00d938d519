#pragma once

#include "data/validation.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>

// How many of one product go on the order: from 1 to the most one line holds.
class QuantityModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int quantity READ quantity NOTIFY quantityChanged)
    Q_PROPERTY(bool canDecrease READ canDecrease NOTIFY quantityChanged)
    Q_PROPERTY(bool canIncrease READ canIncrease NOTIFY quantityChanged)
public:
    explicit QuantityModel(QObject *parent = nullptr) : QObject(parent) {}

    int quantity() const { return m_quantity; }
    bool canDecrease() const { return m_quantity >= 2; }
    bool canIncrease() const { return m_quantity < validation::kLargestQuantity; }

    Q_INVOKABLE void increase() {
        if (!canIncrease()) return;
        ++m_quantity;
        emit quantityChanged();
    }
    Q_INVOKABLE void decrease() {
        if (!canDecrease()) return;
        --m_quantity;
        emit quantityChanged();
    }

signals:
    void quantityChanged();

private:
    int m_quantity = 1;
};
