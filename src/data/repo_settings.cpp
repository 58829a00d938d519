// What the activity log keeps of the preferences: their changes.

#include "data/app_repository.h"

QFuture<void> AppRepository::logSettingChange(const QString &key,
                                              const std::optional<QString> &before,
                                              const std::optional<QString> &after) {
    QString detail = key;
    if (before && after)
        detail += QStringLiteral(": ") + *before + QStringLiteral(" \u2192 ") + *after;
    return m_db.transaction([=, this](Connection &c) { _log(c, LogType::settingChange, detail); });
}
