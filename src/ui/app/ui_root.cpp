#include "ui_root.h"

#include "providers/app_state.h"

#include <QGuiApplication>
#include <QQuickWindow>

UiRoot::UiRoot(AppState &state) : m_state(state), m_scope(state) {
    // The module's qmldir lives at qrc:/Parlorbox/qmldir; without this path only its C++
    // types would be found, not the QML files of its folders.
    m_engine.addImportPath(QStringLiteral("qrc:/"));
    QObject::connect(state.languageProvider(), &LanguageManager::languageChanged, &m_engine,
                     [this] { applyLanguage(); });
    applyLanguage();
}

bool UiRoot::load() {
    m_engine.load(QUrl(QStringLiteral("qrc:/Parlorbox/app/ParlorboxApp.qml")));
    return window() != nullptr;
}

QQuickWindow *UiRoot::window() const {
    const auto roots = m_engine.rootObjects();
    return roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.first());
}

void UiRoot::applyLanguage() {
    const LanguageManager &language = *m_state.languageProvider();
    QGuiApplication::setLayoutDirection(language.rightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    m_engine.retranslate();
}
