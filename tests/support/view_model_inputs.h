#pragma once

#include <QtQml/qqmlparserstatus.h>
#include <QByteArray>
#include <QList>
#include <QMetaProperty>
#include <QObject>
#include <QVariant>

#include <initializer_list>
#include <memory>
#include <type_traits>
#include <utility>

// One input of a view-model, by the name of its property: the name the view passes it by.
struct Input {
    const char *name;
    QVariant value;

    template <class T>
    Input(const char *property, T *object) : name(property), value(QVariant::fromValue(object)) {}
    Input(const char *property, QVariant plain) : name(property), value(std::move(plain)) {}
};

// Sets each input as its property. A name the model has no property for, a value of a type it
// does not take, or a required input left out ends the test program: the view would not load
// either.
inline void setInputs(QObject &model, std::initializer_list<Input> inputs) {
    const QMetaObject *meta = model.metaObject();
    QList<QByteArray> given;
    for (const Input &input : inputs) {
        const int at = meta->indexOfProperty(input.name);
        if (at < 0 || !meta->property(at).write(&model, input.value))
            qFatal("%s takes no input %s of type %s", meta->className(), input.name,
                   input.value.typeName());
        given.append(input.name);
    }
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (property.isRequired() && !given.contains(property.name()))
            qFatal("%s needs its input %s", meta->className(), property.name());
    }
}

// Hands a view-model its inputs, then starts it (when it has a start) without the rest of
// what the view's completion does.
template <class Model>
Model &withInputs(Model &model, std::initializer_list<Input> inputs) {
    setInputs(model, inputs);
    if constexpr (requires { model.start(); }) model.start();
    return model;
}

// A view-model made the way its view makes it: each input set as its property, then the
// component completed.
template <class T>
std::unique_ptr<T> madeAsQml(std::initializer_list<Input> inputs) {
    auto model = std::make_unique<T>();
    constexpr bool parserStatus = std::is_base_of_v<QQmlParserStatus, T>;
    if constexpr (parserStatus) model->classBegin();
    setInputs(*model, inputs);
    if constexpr (parserStatus) model->componentComplete();
    return model;
}
