#pragma once

#include <QtQml/qqmlparserstatus.h>
#include <QByteArray>
#include <QMetaObject>
#include <QMetaProperty>
#include <QSet>
#include <QVariant>

#include <initializer_list>
#include <memory>
#include <type_traits>
#include <utility>

// One input of a view-model: the property its view sets, and the value.
struct QmlInput {
    template <class T>
    QmlInput(const char *name, T &&value)
        : name(name), value(QVariant::fromValue(std::forward<T>(value))) {}
    const char *name;
    QVariant value;
};

// A view-model made the way its view makes it: each input set as its property, then the
// component completed. An input it has no property of that type for, or a required one left
// out, ends the run, as the view would not load either.
template <class T>
std::unique_ptr<T> madeAsQml(std::initializer_list<QmlInput> inputs) {
    auto model = std::make_unique<T>();
    constexpr bool parserStatus = std::is_base_of_v<QQmlParserStatus, T>;
    if constexpr (parserStatus) model->classBegin();
    const QMetaObject &meta = T::staticMetaObject;
    QSet<QByteArray> given;
    for (const QmlInput &input : inputs) {
        const int index = meta.indexOfProperty(input.name);
        if (index < 0 || !meta.property(index).write(model.get(), input.value))
            qFatal("%s takes no input %s of type %s", meta.className(), input.name,
                   input.value.typeName());
        given.insert(input.name);
    }
    for (int index = 0; index < meta.propertyCount(); ++index) {
        const QMetaProperty property = meta.property(index);
        if (property.isRequired() && !given.contains(property.name()))
            qFatal("%s needs its input %s", meta.className(), property.name());
    }
    if constexpr (parserStatus) model->componentComplete();
    return model;
}
