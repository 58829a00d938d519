#include "update_banner_model.h"

#include "app_scope.h"
#include "providers/app_state.h"

#include <QDesktopServices>

UpdateBannerModel::UpdateBannerModel(QObject *parent)
    : QObject(parent), m_state(*AppScope::current().state()) {
    connect(m_state.updateCheckProvider(), &UpdateCheck::changed, this,
            &UpdateBannerModel::changed);
    connect(m_state.updateDismissedProvider(), &UpdateDismissed::valueChanged, this,
            &UpdateBannerModel::changed);
    connect(m_state.languageProvider(), &LanguageManager::languageChanged, this,
            &UpdateBannerModel::changed);
}

bool UpdateBannerModel::shown() const {
    const UpdateCheck &check = *m_state.updateCheckProvider();
    if (check.state() != UpdateCheck::State::Available) return false;
    return check.mandatory() || !m_state.updateDismissedProvider()->value();
}

QString UpdateBannerModel::text() const {
    return qtTrId("updateAvailableBody").arg(m_state.updateCheckProvider()->version());
}

bool UpdateBannerModel::canPutOff() const {
    return !m_state.updateCheckProvider()->mandatory();
}

void UpdateBannerModel::later() {
    m_state.updateDismissedProvider()->dismiss();
}

void UpdateBannerModel::download() {
    const QUrl url = m_state.updateCheckProvider()->downloadUrl();
    if (url.isValid()) QDesktopServices::openUrl(url);  // a browser that fails stays silent
}
