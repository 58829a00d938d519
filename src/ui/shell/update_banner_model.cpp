#include "ui/shell/update_banner_model.h"

#include <QDesktopServices>
#include "l10n/sentence.h"
#include "util/formatting.h"

void UpdateBannerModel::componentComplete() {
    connect(m_check, &UpdateCheck::changed, this, &UpdateBannerModel::changed);
    connect(m_dismissed, &UpdateDismissed::valueChanged, this, &UpdateBannerModel::changed);
    // The text is translated at the moment it is read, so a language switch has to trigger a new
    // read.
    connect(m_language, &LanguageManager::languageChanged, this, &UpdateBannerModel::changed);
    emit changed();
}

bool UpdateBannerModel::shown() const {
    if (!m_check || m_check->state() != UpdateCheck::State::Available) return false;
    // A mandatory release shows even when dismissed; an optional one shows only while it is not.
    return m_check->mandatory() || !m_dismissed->value();
}

QString UpdateBannerModel::text() const {
    return m_check ? sentence(qtTrId("updateAvailableBody"), {m_check->version()}) : QString();
}

bool UpdateBannerModel::canPutOff() const {
    return m_check && !m_check->mandatory();
}

void UpdateBannerModel::later() {
    m_dismissed->dismiss();
}

void UpdateBannerModel::download() {
    const QUrl url = m_check->downloadUrl();
    if (url.isValid()) QDesktopServices::openUrl(url);  // a browser that fails stays silent
}
