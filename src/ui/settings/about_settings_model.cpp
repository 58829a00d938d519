#include "ui/settings/about_settings_model.h"

#include "util/when_done.h"

#include <QDesktopServices>

namespace {

const QString kUpdateIcon = QStringLiteral("\ue923");    // update
const QString kUpToDateIcon = QStringLiteral("\ue86c");  // check_circle

}  // namespace

QString AboutSettingsModel::company() {
    return QStringLiteral(PARLORBOX_VENDOR_COMPANY);
}

QUrl AboutSettingsModel::website() {
    return QUrl(QStringLiteral(PARLORBOX_VENDOR_WEBSITE));
}

QString AboutSettingsModel::supportEmail() {
    return QStringLiteral(PARLORBOX_SUPPORT_EMAIL);
}

QString AboutSettingsModel::hostOf(const QUrl &url) {
    return url.host();
}

// A mailto URL has no host; the mail address is its path.
QUrl AboutSettingsModel::mailTo(const QString &email) {
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(email);
    return url;
}

QString AboutSettingsModel::version() const {
    const QString text = m_appVersion ? m_appVersion->value() : QString();
    return text.isEmpty() ? QStringLiteral("…") : text;
}

void AboutSettingsModel::checkForUpdates() {
    emit toastRequested(qtTrId("updateChecking"), kUpdateIcon);
    // The watcher belongs to this model: when the group goes first, nothing follows.
    whenDone(this, m_updateService->check(), [this](QFuture<std::optional<UpdateInfo>> done) {
        if (!m_shown) return;
        const std::optional<UpdateInfo> update =
            done.resultCount() > 0 ? done.result() : std::nullopt;
        if (!update) {
            emit toastRequested(qtTrId("updateUpToDate"), kUpToDateIcon);
            return;
        }
        m_updateCheck->invalidate();
        m_updateDismissed->reset();
        // The service accepted only web addresses; a browser that fails stays silent.
        QDesktopServices::openUrl(QUrl(update->linux, QUrl::StrictMode));
    });
}

void AboutSettingsModel::openWebsite() const {
    QDesktopServices::openUrl(website());
}

void AboutSettingsModel::openSupport() const {
    QDesktopServices::openUrl(mailTo(supportEmail()));
}
