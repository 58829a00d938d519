#include "ui/app/ui_root.h"

#include "providers/app_state.h"
#include "ui/base/second_ticker.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QTimer>

UiRoot::UiRoot(AppState &state) : m_state(state), m_scope(state) {
    // Each area's qmldir lives at qrc:/Parlorbox/<Area>/qmldir; without this path only the
    // modules' C++ types would be found, not their QML files.
    m_engine.addImportPath(QStringLiteral("qrc:/"));
    QObject::connect(state.languageProvider(), &LanguageManager::languageChanged, &m_engine,
                     [this] { applyLanguage(); });
    applyLanguage();

    // The running figures make a little garbage every second; left to itself the collector
    // would run every minute or so in the middle of a tick and hold its frame up by several
    // milliseconds. Collecting a moment after every few ticks, between frames, keeps it out.
    QObject::connect(m_scope.ticker(), &SecondTicker::ticked, &m_engine, [this] {
        if (++m_ticksSinceCollect < collectEveryTicks) return;
        m_ticksSinceCollect = 0;
        QTimer::singleShot(collectDelayMs, &m_engine, [this] { m_engine.collectGarbage(); });
    });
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
