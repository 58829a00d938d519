#include "update_check.h"

#include "cloud/update_service.h"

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
    auto *watcher = new QFutureWatcher<std::optional<UpdateInfo>>(this);
    m_watcher = watcher;
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        const QFuture<std::optional<UpdateInfo>> future = watcher->future();
        m_value = future.resultCount() > 0 ? future.result() : std::nullopt;
        m_state = m_value ? State::Available : State::UpToDate;
        emit changed();
    });
    watcher->setFuture(m_service.check());
}
