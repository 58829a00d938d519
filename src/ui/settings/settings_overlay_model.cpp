#include "ui/settings/settings_overlay_model.h"

#include <QVariantMap>

#include <algorithm>
#include <array>

namespace {

struct Group {
    const char16_t *key;
    const char16_t *labelKey;
    const char16_t *icon;
};

constexpr std::array kGroups{
    Group{u"general", u"settingsGeneral", u"\ue429"},          // tune
    Group{u"venue", u"settingsVenue", u"\uea12"},              // storefront
    Group{u"cashiers", u"settingsCashiers", u"\uea67"},        // badge
    Group{u"security", u"settingsSecurity", u"\ue897"},        // lock
    Group{u"maintenance", u"settingsMaintenance", u"\ue869"},  // build
    Group{u"receipts", u"settingsReceipts", u"\uef6e"},        // receipt_long
    Group{u"about", u"settingsAbout", u"\ue88e"},              // info
};

}  // namespace

SettingsOverlayModel::SettingsOverlayModel(QObject *parent) : QObject(parent) {}

QVariantList SettingsOverlayModel::groups() {
    QVariantList list;
    for (const Group &g : kGroups) {
        list.append(QVariantMap{{u"key"_qs, QString::fromUtf16(g.key)},
                                {u"labelKey"_qs, QString::fromUtf16(g.labelKey)},
                                {u"icon"_qs, QString::fromUtf16(g.icon)}});
    }
    return list;
}

void SettingsOverlayModel::setSelectedGroup(const QString &key) {
    if (key == m_selected) return;
    // Checked before storing, so the selection always names a row of the table.
    const bool known = std::any_of(kGroups.begin(), kGroups.end(),
                                   [&key](const Group &g) { return key == g.key; });
    if (!known) return;
    m_selected = key;
    emit selectedGroupChanged();
}

QString SettingsOverlayModel::selectedLabelKey() const {
    for (const Group &g : kGroups) {
        if (m_selected == g.key) return QString::fromUtf16(g.labelKey);
    }
    return {};
}

int SettingsOverlayModel::selectedIndex() const {
    for (std::size_t i = 0; i < kGroups.size(); ++i) {
        if (m_selected == kGroups[i].key) return int(i);
    }
    return 0;
}
