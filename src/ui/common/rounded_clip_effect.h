#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QQuickItem>

// Draws a layered item clipped to a rounded rectangle, with smoothed corners: the layer
// effect behind RoundedClip.qml. Qt Quick 6.4 clips only to rectangles and this build has no
// shader tools, so the shape is made of geometry over the layer's texture: pixels well inside
// the outline take the texture, pixels on it take half of it.
class RoundedClipEffect : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    // The texture provider to draw: set by `layer.effect` to the layer's source.
    Q_PROPERTY(QObject *source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)
public:
    explicit RoundedClipEffect(QQuickItem *parent = nullptr);

    QObject *source() const { return m_source; }
    void setSource(QObject *source);
    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);

    // The outline of a w x h rectangle with corner radius r, moved outwards by `grow`
    // (inwards when negative), `perCorner` + 1 points per corner, clockwise from the top left.
    static QList<QPointF> outline(qreal w, qreal h, qreal r, qreal grow, int perCorner);

signals:
    void sourceChanged();
    void radiusChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;
    void geometryChange(const QRectF &next, const QRectF &previous) override;

private:
    QPointer<QObject> m_source;
    qreal m_radius = 0;
};
