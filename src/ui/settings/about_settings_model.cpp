/*
 * Supplies the about group with its version text and build-time vendor details, and runs the
 * manual update check. checkForUpdates() shows a toast at once, waits for the update service, and
 * then either says that all is up to date or resets the update state and opens the download. Links
 * and mail go to the desktop's own handlers.
 */
#include "ui/settings/about_settings_model.h"

#include "cloud/app_version.h"
#include "cloud/update_check.h"
#include "cloud/update_dismissed.h"
#include "cloud/update_service.h"
#include "util/when_done.h"

#include <QDesktopServices>

namespace {

const QString kUpdateIcon = QStringLiteral("\ue923");    // update
const QString kUpToDateIcon = QStringLiteral("\ue86c");  // check_circle

}  // namespace

AboutSettingsModel::AboutSettingsModel(AppState &state, UpdateService &service, QObject *parent)
    : QObject(parent), m_state(&state), m_service(&service) {}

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
    const QString text = m_state ? m_state->appVersionProvider()->value() : QString();
    // Stands in both before a state is set and while the version value is still empty.
    return text.isEmpty() ? QStringLiteral("…") : text;
}

// A service handed in wins over the state's own. The pointer is a QPointer, so it turns null when
// that service is destroyed and the state's service takes over; m_state must be set for that.
UpdateService &AboutSettingsModel::service() const {
    return m_service ? *m_service : *m_state->updateServiceProvider();
}

void AboutSettingsModel::checkForUpdates() {
    emit toastRequested(qtTrId("updateChecking"), kUpdateIcon);
    // The watcher belongs to this model: when the group goes first, nothing follows.
    whenDone(this, service().check(), [this](QFuture<std::optional<UpdateInfo>> done) {
        // Comes before everything else, so a hidden group neither shows a toast nor opens a
        // browser, even when an update was found.
        if (!m_shown) return;
        // A future can finish without a result, for instance when cancelled, so result() is read
        // only if there is one. No result is handled like no update.
        const std::optional<UpdateInfo> update =
            done.resultCount() > 0 ? done.result() : std::nullopt;
        if (!update) {
            emit toastRequested(qtTrId("updateUpToDate"), kUpToDateIcon);
            return;
        }
        // Drops the earlier check and the dismissal, so the banner can announce this release again
        // even if it was closed before.
        m_state->updateCheckProvider()->invalidate();
        m_state->updateDismissedProvider()->reset();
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
