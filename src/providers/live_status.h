#pragma once

#include "data/live_query.h"

#include <QObject>
#include <QString>

// Where a live value stands: waiting for its first result, holding one, or failed.
namespace LiveStatus {
Q_NAMESPACE
enum Status { Loading, Ready, Error };
Q_ENUM_NS(Status)
}  // namespace LiveStatus

// Follows the state of a live query for a value that publishes it; update() says whether the
// status or the error text changed, so the owner notifies only then.
class LiveStatusTracker {
public:
    LiveStatus::Status status() const { return m_status; }
    const QString &errorMessage() const { return m_error; }

    bool update(const LiveQueryBase &query) {
        LiveStatus::Status status = LiveStatus::Loading;
        switch (query.state()) {
            case LiveQueryBase::State::loading:
                break;
            case LiveQueryBase::State::ready:
                status = LiveStatus::Ready;
                break;
            case LiveQueryBase::State::failed:
                status = LiveStatus::Error;
                break;
        }
        QString error = status == LiveStatus::Error ? query.errorMessage() : QString();
        if (status == m_status && error == m_error) return false;
        m_status = status;
        m_error = std::move(error);
        return true;
    }

private:
    LiveStatus::Status m_status = LiveStatus::Loading;
    QString m_error;
};
