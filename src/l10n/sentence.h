#pragma once

#include <QString>
#include <QStringList>

// Texts joined from a translated pattern and the values put into it. Every screen, receipt
// and message builds such a text here, so inserted values never reorder a right-to-left
// sentence and the sentence never takes its direction from a value.

// The language the interface speaks now; the language manager sets it. "en" until set.
void setInterfaceLanguage(const QString &code);
QString interfaceLanguage();

// `pattern` with %1 … %9 replaced in one pass by the values. In a right-to-left sentence every
// value goes inside an isolate (FSI … PDI: an amount, a date or a Latin name reads left to
// right as one unit, an Arabic name right to left), and the sentence starts with a
// right-to-left mark (U+200F): a plain-text label takes its direction from its first strong
// letter, which would otherwise be a Latin word at the start ("Parlorbox …") and lay the
// whole sentence out left to right. In a left-to-right sentence only a value that holds
// right-to-left letters or direction controls needs one: the others already read in the
// sentence's direction. A value that is already an isolate (isolatedLeftToRight(): a path)
// is kept as it is.
QString sentence(const QString &pattern, const QStringList &values, bool rightToLeft);
// The same in the interface's language.
QString sentence(const QString &pattern, const QStringList &values);

// "Label: value" as the interface's language writes it (French "Label : value", Chinese
// "标签：value").
QString labelled(const QString &label, const QString &value);

// Capitals as the interface's language writes them (Turkish "SİPARİŞLER").
QString upperCased(const QString &text);
