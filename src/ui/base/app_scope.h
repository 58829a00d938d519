#pragma once

#include "providers/app_state.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class AppTheme;
class QJSEngine;
class QQmlEngine;
class SecondTicker;

// What the screens reach as `App`: the run's state container and the shared pieces built
// over it (the theme, the one-second ticker). One scope is current at a time; the screens'
// singletons are taken from it when an engine first asks for them.
class AppScope : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(App)
    QML_SINGLETON
    Q_PROPERTY(AppState *state READ state CONSTANT)
    // "Parlorbox · v1.0.0": the name shown where the venue has none.
    Q_PROPERTY(QString productLine READ productLine CONSTANT)
public:
    // Becomes the current scope until it is destroyed.
    explicit AppScope(AppState &state, QObject *parent = nullptr);
    ~AppScope() override;

    static AppScope &current();
    static AppScope *create(QQmlEngine *, QJSEngine *);

    AppState *state() const { return &m_state; }
    AppTheme *theme() const { return m_theme.get(); }
    SecondTicker *ticker() const { return m_ticker.get(); }
    static QString productLine();

    // The amount in the venue's currency, as every screen shows money.
    Q_INVOKABLE static QString money(double amount);
    // The texts a view joins, built by the one helper every C++ text uses (sentence.h): the
    // values isolated, a right-to-left sentence marked as one; "Label: value" in the
    // language's own way; capitals as the language writes them (never Font.AllUppercase on
    // translated text).
    Q_INVOKABLE static QString sentence(const QString &pattern, const QStringList &values);
    Q_INVOKABLE static QString labelled(const QString &label, const QString &value);
    Q_INVOKABLE static QString upper(const QString &text);

signals:
    // A message for the person at the counter, shown as a toast over whatever is on screen.
    void toastRequested(const QString &message, const QString &icon);
    // The currency symbol changed: every amount on screen must be drawn again.
    void currencyChanged();

private:
    AppState &m_state;
    std::unique_ptr<AppTheme> m_theme;
    std::unique_ptr<SecondTicker> m_ticker;
};
