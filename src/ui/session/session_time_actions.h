#pragma once

#include "data/app_repository.h"
#include "providers/models/stations_model.h"

#include <QtQml/qqmlregistration.h>
#include <QFuture>
#include <QObject>
#include <QString>

// The changes of a running session's time, from its page or from its card on the floor:
// pause, resume, move to another station, extend a booking, adjust the billed time. Each
// tells `done` with what it did, or `failed` with why nothing was written.
class SessionTimeActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AppRepository *repository MEMBER m_repository REQUIRED)
    // The name of the station a session moves to, for the note that tells of it.
    Q_PROPERTY(StationsModel *stations MEMBER m_stations REQUIRED)
    // A change is on its way to the database: the buttons take no second one.
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
public:
    explicit SessionTimeActions(QObject *parent = nullptr) : QObject(parent) {}

    bool busy() const { return m_busy; }

    Q_INVOKABLE void pause(const QString &sessionId);
    Q_INVOKABLE void resume(const QString &sessionId);
    Q_INVOKABLE void moveTo(const QString &sessionId, const QString &stationId);
    // `method` is a CheckoutModel::Method that takes the extension's price now, or -1 to leave
    // it to the checkout.
    Q_INVOKABLE void extend(const QString &sessionId, int minutes, int method);
    // Minutes added (above zero) or taken off (below), with why.
    Q_INVOKABLE void adjustTime(const QString &sessionId, int minutes, const QString &reason);

    // "+15", "−10": the minutes of a change with their sign.
    static QString signedMinutes(int minutes);

signals:
    void busyChanged();
    void done(const QString &message);
    void failed(const QString &message);

private:
    void run(QFuture<void> change, QString message);

    AppRepository *m_repository = nullptr;
    StationsModel *m_stations = nullptr;
    bool m_busy = false;
};
