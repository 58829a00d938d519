#include "cloud/update_check.h"

#include "cloud/update_service.h"
#include "util/when_done.h"

UpdateCheck::UpdateCheck(UpdateService &service, QObject *parent)
    : QObject(parent), m_service(service) {
    run();
}

QUrl UpdateCheck::downloadUrl() const {
    return m_value ? QUrl(m_value->linux, QUrl::StrictMode) : QUrl();
}

void UpdateCheck::invalidate() {
    const bool wasChecking = m_state == State::Checking;
    m_state = State::Checking;
    m_value.reset();
    run();
    if (!wasChecking) emit changed();
}

void UpdateCheck::run() {
    // A new watcher per check; the old one is cut off, so a result it was waiting for is
    // dropped, and deleted later, since this may run while it is signalling.
    if (m_watcher) {
        m_watcher->disconnect(this);
        m_watcher->deleteLater();
    }
    m_watcher = whenDone(this, m_service.check(), [this](QFuture<std::optional<UpdateInfo>> done) {
        m_value = done.resultCount() > 0 ? done.result() : std::nullopt;
        m_state = m_value ? State::Available : State::UpToDate;
        emit changed();
    });
}
