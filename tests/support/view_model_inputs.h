#pragma once

#include <QByteArray>
#include <QList>
#include <QMetaProperty>
#include <QObject>
#include <QVariant>

#include <initializer_list>
#include <utility>

// One input of a view-model, by the name of its property: the name the view passes it by.
struct Input {
    const char *name;
    QVariant value;

    template <class T>
    Input(const char *property, T *object) : name(property), value(QVariant::fromValue(object)) {}
    Input(const char *property, QVariant plain) : name(property), value(std::move(plain)) {}
};

// Hands a view-model its inputs as QML does, then starts it (when it has a start) as the
// view's completion would.
// A name the model has no property for, a value of a type it does not take, or a required
// input left out ends the test program: the names are those the views pass.
template <class Model>
Model &withInputs(Model &model, std::initializer_list<Input> inputs) {
    QList<QByteArray> given;
    for (const Input &input : inputs) {
        const int at = model.metaObject()->indexOfProperty(input.name);
        if (at < 0 || !model.metaObject()->property(at).write(&model, input.value))
            qFatal("%s takes no input %s of this type", model.metaObject()->className(),
                   input.name);
        given.append(input.name);
    }
    const QMetaObject *meta = model.metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (property.isRequired() && !given.contains(property.name()))
            qFatal("%s needs its input %s", meta->className(), property.name());
    }
    if constexpr (requires { model.start(); }) model.start();
    return model;
}
