#include "ui/settings/auto_lock_choices.h"

#include <QVariantMap>
#include "l10n/sentence.h"

const QList<qint64> &AutoLockChoices::minutes() {
    // A function-local static, so the returned reference stays valid after the call.
    static const QList<qint64> offered{0, 5, 15, 30};
    return offered;
}

QVariantList AutoLockChoices::itemsNow() {
    QVariantList out;
    for (const qint64 n : minutes()) {
        const QString label = n == 0 ? qtTrId("autoLockOff")
                                     : sentence(qtTrId("autoLockMinutes"), {QString::number(n)});
        out.append(QVariantMap{{QStringLiteral("value"), n}, {QStringLiteral("label"), label}});
    }
    return out;
}

void AutoLockChoices::setLanguage(LanguageManager *language) {
    if (language == m_language) return;
    // Cuts the old manager off first, otherwise its later changes would still emit itemsChanged
    // here.
    if (m_language) disconnect(m_language, nullptr, this, nullptr);
    m_language = language;
    if (m_language) {
        connect(m_language, &LanguageManager::languageChanged, this,
                &AutoLockChoices::itemsChanged);
    }
    emit itemsChanged();
}
