#pragma once

#include "providers/access_control.h"
#include "providers/settings.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

// The forms that change a session's time: the minutes of an extension, and the minutes and the
// reason of an adjustment, checked as they are typed; and whether the person at the counter
// may adjust time at all (an admin, or any cashier while "Cashiers may adjust time" is on).
class TimeChangeModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AccessRights *access MEMBER m_access REQUIRED NOTIFY inputsChanged)
    Q_PROPERTY(
        BoolSetting *cashiersAdjustTime MEMBER m_cashiersAdjust REQUIRED NOTIFY inputsChanged)

    Q_PROPERTY(bool mayAdjust READ mayAdjust NOTIFY rightsChanged)

    Q_PROPERTY(QString minutesText READ minutesText WRITE setMinutesText NOTIFY formChanged)
    Q_PROPERTY(QString reason READ reason WRITE setReason NOTIFY formChanged)
    // The adjustment takes minutes off rather than adding them.
    Q_PROPERTY(bool takeOff READ takeOff WRITE setTakeOff NOTIFY formChanged)
    // Under the fields; empty while they are fine (and while nothing was typed yet).
    Q_PROPERTY(QString minutesError READ minutesError NOTIFY formChanged)
    Q_PROPERTY(QString reasonError READ reasonError NOTIFY formChanged)
    // The minutes typed, 0 while they are not a whole number from 1 to a day.
    Q_PROPERTY(int minutes READ minutes NOTIFY formChanged)
    // The adjustment's minutes with their sign.
    Q_PROPERTY(int signedMinutes READ signedMinutes NOTIFY formChanged)
    Q_PROPERTY(bool adjustmentReady READ adjustmentReady NOTIFY formChanged)
public:
    explicit TimeChangeModel(QObject *parent = nullptr);

    // Longest change of one go: a booking is at most a day.
    static constexpr int maxMinutes = 24 * 60;
    static constexpr int maxReasonLength = 120;

    static bool mayAdjust(bool isAdmin, bool cashiersMayAdjust) {
        return isAdmin || cashiersMayAdjust;
    }
    bool mayAdjust() const;

    const QString &minutesText() const { return m_minutesText; }
    void setMinutesText(const QString &text);
    const QString &reason() const { return m_reason; }
    void setReason(const QString &text);
    bool takeOff() const { return m_takeOff; }
    void setTakeOff(bool on);

    QString minutesError() const;
    QString reasonError() const;
    int minutes() const;
    int signedMinutes() const { return m_takeOff ? -minutes() : minutes(); }
    bool adjustmentReady() const;

    // Empties the form for the next time it opens.
    Q_INVOKABLE void clear();

signals:
    void inputsChanged();
    void rightsChanged();
    void formChanged();

private:
    void follow();

    AccessRights *m_access = nullptr;
    BoolSetting *m_cashiersAdjust = nullptr;
    QString m_minutesText;
    QString m_reason;
    bool m_takeOff = false;
    bool m_reasonTouched = false;
};
