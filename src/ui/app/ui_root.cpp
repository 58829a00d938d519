#include "ui/app/ui_root.h"

#include "providers/app_state.h"

#include <QGuiApplication>
#include <QQuickWindow>

UiRoot::UiRoot(AppState &state) : m_state(state), m_scope(state) {
    // Each area's qmldir lives at qrc:/Parlorbox/<Area>/qmldir; without this path only the
    // modules' C++ types would be found, not their QML files.
    m_engine.addImportPath(QStringLiteral("qrc:/"));
    QObject::connect(state.languageProvider(), &LanguageManager::languageChanged, &m_engine,
                     [this] { applyLanguage(); });
    applyLanguage();
}

bool UiRoot::load() {
    m_engine.load(QUrl(QStringLiteral("qrc:/Parlorbox/App/ParlorboxApp.qml")));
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
