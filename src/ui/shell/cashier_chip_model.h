#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

class AppState;

// Who holds the counter, as the top panel's chip shows it, and its two actions.
class CashierChipModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The cashier of my open shift, "Admin" for an admin, else empty.
    Q_PROPERTY(QString label READ label NOTIFY changed)
    // The chip's text: the label, or "No cashier".
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(bool hasLabel READ hasLabel NOTIFY changed)
    Q_PROPERTY(QString tooltip READ tooltip NOTIFY changed)
    // Any shift is open, so "End shift" is offered.
    Q_PROPERTY(bool shiftOpen READ shiftOpen NOTIFY changed)
public:
    explicit CashierChipModel(QObject *parent = nullptr);

    // The open shift belongs to the current cashier.
    bool shiftIsMine() const;
    QString label() const;
    QString text() const;
    bool hasLabel() const { return !label().isEmpty(); }
    QString tooltip() const;
    bool shiftOpen() const;

    // Closes the open shift (if any), forgets the current cashier once it closed, and locks.
    Q_INVOKABLE void endShift();
    Q_INVOKABLE void lockNow();

signals:
    void changed();

private:
    AppState &m_state;
};
