#pragma once

#include "ui/base/app_scope.h"

#include <QQmlApplicationEngine>

class AppState;
class QQuickWindow;

// The user interface of a run: the screens' scope over the state container and the QML
// engine showing `ParlorboxApp`. Texts follow the language setting live: a new language
// retranslates every binding and flips the layout for right-to-left scripts.
class UiRoot {
public:
    explicit UiRoot(AppState &state);

    // Builds the root window; false when it could not be made (the engine printed why).
    bool load();
    QQmlApplicationEngine &engine() { return m_engine; }
    QQuickWindow *window() const;
    AppScope &scope() { return m_scope; }

private:
    void applyLanguage();

    static constexpr int collectEveryTicks = 15;
    static constexpr int collectDelayMs = 100;

    AppState &m_state;
    AppScope m_scope;  // before the engine: the screens hold on to it until the engine goes
    QQmlApplicationEngine m_engine;
    int m_ticksSinceCollect = 0;
};
