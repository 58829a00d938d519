#pragma once

#include <QtQml/qqmlregistration.h>
#include <QImage>
#include <QQuickPaintedItem>

class QPainter;

// The application's mark: a white cup with a teal play symbol on a teal rounded square,
// drawn from its 1024-unit design grid at any size.
class AppLogo : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    // The side of the square; the logo's implicit width and height.
    Q_PROPERTY(qreal size READ size WRITE setSize NOTIFY sizeChanged)
public:
    explicit AppLogo(QQuickItem *parent = nullptr);

    qreal size() const { return m_size; }
    void setSize(qreal size);

    void paint(QPainter *painter) override;

    // The logo as a square image with a transparent outside, for icons and the installer.
    static QImage render(int size);
    // Draws the logo into the square (0, 0, side, side) of the painter.
    static void draw(QPainter &painter, qreal side);

signals:
    void sizeChanged();

private:
    qreal m_size = 48;
};
