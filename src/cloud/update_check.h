#pragma once

#include "cloud/update_info.h"

#include <QFutureWatcher>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <optional>

class UpdateService;

// The result of the automatic update check, kept for the run. The check starts when the
// value is made, that is the first time something observes it; invalidate() runs it again.
class UpdateCheck : public QObject {
    Q_OBJECT
    Q_PROPERTY(State state READ state NOTIFY changed)
    // The fields of the newer release; empty (and not mandatory) unless state is Available.
    Q_PROPERTY(QString version READ version NOTIFY changed)
    Q_PROPERTY(QUrl downloadUrl READ downloadUrl NOTIFY changed)
    Q_PROPERTY(bool mandatory READ mandatory NOTIFY changed)
public:
    // A failed check is UpToDate: no failure is ever shown.
    enum class State { Checking, Available, UpToDate };
    Q_ENUM(State)

    // `service` must outlive this value.
    explicit UpdateCheck(UpdateService &service, QObject *parent = nullptr);

    State state() const { return m_state; }
    const std::optional<UpdateInfo> &value() const { return m_value; }
    QString version() const { return m_value ? m_value->version : QString(); }
    // The Linux download address, to open in the browser; the check accepted only web
    // addresses. (No property named after the record field: moc predefines `linux`.)
    QUrl downloadUrl() const;
    bool mandatory() const { return m_value && m_value->mandatory; }

    // Checks again; the result of a check still running is dropped.
    Q_INVOKABLE void invalidate();

signals:
    void changed();

private:
    void run();

    UpdateService &m_service;
    State m_state = State::Checking;
    std::optional<UpdateInfo> m_value;
    // The watcher of the check in progress or last finished; a child of this value.
    QPointer<QFutureWatcher<std::optional<UpdateInfo>>> m_watcher;
};
