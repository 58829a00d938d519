#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QImage>
#include <QQuickItem>

// The blurred shadow of a rounded box, drawn beneath the box it fills (anchors.fill the
// box, declared before it) and spreading beyond it. Qt Quick 6.4 brings no drop-shadow
// effect of its own, so the blur is computed once per size on the CPU.
class SoftShadow : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed)
    // The corner radius of the box that casts the shadow.
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY changed)
    // How far the shadow fades out, as a blur radius in logical pixels.
    Q_PROPERTY(qreal blur READ blur WRITE setBlur NOTIFY changed)
    Q_PROPERTY(qreal offsetX READ offsetX WRITE setOffsetX NOTIFY changed)
    Q_PROPERTY(qreal offsetY READ offsetY WRITE setOffsetY NOTIFY changed)
public:
    explicit SoftShadow(QQuickItem *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);
    qreal blur() const { return m_blur; }
    void setBlur(qreal blur);
    qreal offsetX() const { return m_offsetX; }
    void setOffsetX(qreal offset);
    qreal offsetY() const { return m_offsetY; }
    void setOffsetY(qreal offset);

    // The shadow of a box of `size` device pixels; `margin` receives how far the image
    // reaches beyond the box on each side.
    static QImage shadowImage(QSize size, qreal radius, qreal blur, const QColor &color,
                              int *margin);

signals:
    void changed();

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;
    void geometryChange(const QRectF &next, const QRectF &previous) override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;

private:
    template <class T>
    void assign(T &field, const T &value);

    QColor m_color = QColor(0, 0, 0, 46);
    qreal m_radius = 0;
    qreal m_blur = 16;
    qreal m_offsetX = 0;
    qreal m_offsetY = 0;
    bool m_imageDirty = true;
    int m_margin = 0;  // how far the current image reaches beyond the box, in device pixels
};
