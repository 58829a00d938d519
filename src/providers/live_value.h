#pragma once

#include "providers/live_status.h"

#include <QObject>

#include <memory>

// A single value fed by a live query of the repository, for QML to bind to: its properties
// notify with valueChanged, and status/errorMessage tell loading and failure apart. A value
// is absent (or zero) while loading and after an error.
class LiveValue : public QObject {
    Q_OBJECT
    Q_PROPERTY(LiveStatus::Status status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY statusChanged)
public:
    LiveStatus::Status status() const { return m_status.status(); }
    QString errorMessage() const { return m_status.errorMessage(); }
    // True while the value tells its observers of its query's news. An observer may let go of
    // the value meanwhile; the value must then outlive the telling (see ValueFamily).
    bool delivering() const { return m_delivering; }

signals:
    void statusChanged();
    void valueChanged();

protected:
    explicit LiveValue(QObject *parent) : QObject(parent) {}

    // Observes `query` from now on instead of the query observed so far, and reads its
    // current state at once.
    void follow(std::shared_ptr<LiveQueryBase> query);
    // Reads the followed query's latest state into the value; emits valueChanged when it
    // differs.
    virtual void refresh() = 0;

private:
    void onUpdated();

    std::shared_ptr<LiveQueryBase> m_query;
    QMetaObject::Connection m_connection;
    LiveStatusTracker m_status;
    bool m_delivering = false;
};
