#include "ui/base/app_scope.h"

#include "cloud/app_version.h"
#include "l10n/sentence.h"
#include "providers/app_state.h"
#include "ui/base/app_theme.h"
#include "ui/base/second_ticker.h"
#include "util/formatting.h"

#include <QCoreApplication>
#include <QQmlEngine>

#include <stdexcept>

namespace {
AppScope *g_current = nullptr;
}

AppScope::AppScope(AppState &state, QObject *parent)
    : QObject(parent),
      m_state(state),
      m_theme(std::make_unique<AppTheme>(*state.themeModeProvider())),
      m_ticker(std::make_unique<SecondTicker>(state.clock())) {
    g_current = this;
    connect(state.currencyProvider(), &CurrencySetting::valueChanged, this,
            &AppScope::currencyChanged);
}

AppScope::~AppScope() {
    // With scopes A then B, destroying A must leave B current; destroying B leaves none, not A.
    if (g_current == this) g_current = nullptr;
}

AppScope &AppScope::current() {
    if (!g_current) throw std::logic_error("no application scope exists");
    return *g_current;
}

AppScope *AppScope::create(QQmlEngine *, QJSEngine *) {
    AppScope *scope = &current();
    // Without this the QML engine could delete an object that C++ owns.
    QQmlEngine::setObjectOwnership(scope, QQmlEngine::CppOwnership);
    return scope;
}

QString AppScope::productLine() {
    return appProductLine();
}

QString AppScope::money(double amount) {
    // The leading :: reaches the free function; without it this would call itself.
    return ::money(amount);
}

QString AppScope::sentence(const QString &pattern, const QStringList &values) {
    return ::sentence(pattern, values);
}

QString AppScope::labelled(const QString &label, const QString &value) {
    return ::labelled(label, value);
}

QString AppScope::upper(const QString &text) {
    return upperCased(text);
}
