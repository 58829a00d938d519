/*
 * Counts a quantity up and down for QML, starting at 1, with one signal covering both the number
 * and whether it can still go down.
 */
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

// How many of one product go on the order: at least 1, no upper bound.
class QuantityModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int quantity READ quantity NOTIFY quantityChanged)
    Q_PROPERTY(bool canDecrease READ canDecrease NOTIFY quantityChanged)
public:
    explicit QuantityModel(QObject *parent = nullptr) : QObject(parent) {}

    int quantity() const { return m_quantity; }
    bool canDecrease() const { return m_quantity >= 2; }

    Q_INVOKABLE void increase() {
        ++m_quantity;
        emit quantityChanged();
    }
    Q_INVOKABLE void decrease() {
        // Keeps the lower bound even when the caller did not look at canDecrease(): at 1 nothing
        // changes and no signal is sent.
        if (!canDecrease()) return;
        --m_quantity;
        emit quantityChanged();
    }

signals:
    void quantityChanged();

private:
    int m_quantity = 1;
};
