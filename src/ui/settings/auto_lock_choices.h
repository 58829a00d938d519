/*
 * Gives QML a list that is computed on each read and a settable language object that says when to
 * read it again. Both properties share one notify signal, so handing in a manager also refreshes
 * the labels.
 */
#pragma once

#include "l10n/language_manager.h"

#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariantList>

// The auto-lock drop-down's entries: off, then 5, 15 and 30 minutes, relabelled when the
// language changes.
class AutoLockChoices : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(LanguageManager *language READ language WRITE setLanguage NOTIFY itemsChanged)
    // [{ value: minutes, label }]
    Q_PROPERTY(QVariantList items READ items NOTIFY itemsChanged)
public:
    explicit AutoLockChoices(QObject *parent = nullptr) : QObject(parent) {}

    static const QList<qint64> &minutes();
    static QVariantList itemsNow();

    LanguageManager *language() const { return m_language; }
    void setLanguage(LanguageManager *language);
    QVariantList items() const { return itemsNow(); }

signals:
    void itemsChanged();

private:
    // Not owned. It turns null by itself when the manager is destroyed, so setLanguage does not
    // disconnect from a dead object.
    QPointer<LanguageManager> m_language;
};
