/*
 * Sorts a window width into one of three layouts by two fixed breakpoints, keeping no state.
 */
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

// The three layouts, chosen from the window's logical width.
class Responsive : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    enum FormFactor { Handset, Tablet, Desktop };
    Q_ENUM(FormFactor)

    explicit Responsive(QObject *parent = nullptr) : QObject(parent) {}

    // Each breakpoint belongs to the wider layout: 639.5 is Handset, 640 is Tablet, 1024 is
    // Desktop.
    Q_INVOKABLE static FormFactor formFactor(double width) {
        if (width < 640) return Handset;
        return width < 1024 ? Tablet : Desktop;
    }
    Q_INVOKABLE static bool isHandset(double width) { return formFactor(width) == Handset; }
};
