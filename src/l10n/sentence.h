#pragma once

#include <QString>
#include <QStringList>

// Texts joined from a translated pattern and the values put into it. Every screen, receipt
// and message builds such a text here, so inserted values never reorder a right-to-left
// sentence and the sentence never takes its direction from a value.

// The language the interface speaks now; the language manager sets it. "en" until set.
void setInterfaceLanguage(const QString &code);
QString interfaceLanguage();

// `pattern` with %1 … %9 replaced in one pass by the values, each inside an isolate (FSI …
// PDI unless the value already is one, as moneyInText() and isolatedLeftToRight() give). A
// right-to-left sentence starts with a right-to-left mark (U+200F): a plain-text label takes
// its direction from its first strong letter, which would otherwise be a Latin word at the
// start ("Parlorbox …", a fixed product name) and lay the whole sentence out left to right.
QString sentence(const QString &pattern, const QStringList &values, bool rightToLeft);
// The same in the interface's language.
QString sentence(const QString &pattern, const QStringList &values);

// "Label: value" as the interface's language writes it (French "Label : value", Chinese
// "标签：value").
QString labelled(const QString &label, const QString &value);

// Capitals as the interface's language writes them (Turkish "SİPARİŞLER").
QString upperCased(const QString &text);
