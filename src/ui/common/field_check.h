#pragma once

#include "data/validation.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

#include <optional>

// What a form field holds, checked by the rules every repository write applies, and the
// message under the field that says what is wrong; the message is empty while the text is
// fine. A form that sends only values these checks passed never sees the repository refuse.
namespace fieldCheck {

struct Text {
    QString value;  // trimmed; empty for a blank optional text
    QString error;
};

struct Amount {
    std::optional<double> value;
    QString error;
};

struct Count {
    std::optional<qint64> value;
    QString error;
};

// The message for a problem the rules found: the longest text `maxLength` for a text too
// long, the largest count `largest` for a count too large (amounts name their ceiling).
QString message(validation::Problem problem, int maxLength = 0, qint64 largest = 0);

// A name: required, trimmed, at most `maxLength` characters, no control characters.
Text name(const QString &text, int maxLength);
// A phone or a category: the same, but a blank one is fine and none.
Text optionalText(const QString &text, int maxLength);
// A typed amount ("," reads as "."). A blank field is "Required", or 0 with `blankIsZero`.
Amount amount(const QString &text, validation::AmountRule rule, bool blankIsZero = false);
// A typed whole number from 1 to `largest`.
Count count(const QString &text, qint64 largest);

}  // namespace fieldCheck

// The longest text each kind of field takes, for QML's maximumLength: the text a person types
// stops there, so neither the field nor what shows it ever lays out more. Stateless, so the
// engine may make its own instance.
class FieldLimits : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int stationName READ stationName CONSTANT)
    Q_PROPERTY(int name READ name CONSTANT)
    Q_PROPERTY(int phone READ phone CONSTANT)
    // An amount, a count or minutes: room for the largest value and more, so that one too
    // large is still typed whole and told so.
    Q_PROPERTY(int number READ number CONSTANT)
    // A search finds names, so it needs no more than the longest name.
    Q_PROPERTY(int search READ name CONSTANT)
public:
    explicit FieldLimits(QObject *parent = nullptr) : QObject(parent) {}

    static int stationName() { return validation::kStationNameLength; }
    static int name() { return validation::kNameLength; }
    static int phone() { return validation::kPhoneLength; }
    static constexpr int number() { return 16; }
};
