#include "ui/common/rounded_clip_effect.h"

#include <QQuickWindow>
#include <QSGDynamicTexture>
#include <QSGGeometryNode>
#include <QSGOpacityNode>
#include <QSGTextureMaterial>
#include <QSGTextureProvider>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr int kPointsPerCorner = 12;

// Pixel centres this far inside the outline (in device pixels) show the texture fully, those
// closer to it on either side show half of it: three steps of coverage smooth the curve.
constexpr qreal kFringe = 0.25;

// The node tree: the inner shape, and the fringe ring under a half opacity. It follows the
// provider's texture, which may be replaced while rendering, and keeps that texture current.
class ClipNode : public QObject, public QSGNode {
public:
    ClipNode() {
        for (QSGGeometryNode *node : {inner, ring}) {
            node->setFlags(QSGNode::OwnsGeometry | QSGNode::OwnsMaterial);
            auto *material = new QSGTextureMaterial;
            material->setFiltering(QSGTexture::Linear);
            node->setMaterial(material);
        }
        fringe->setOpacity(0.5);
        fringe->appendChildNode(ring);
        appendChildNode(inner);
        appendChildNode(fringe);
        setFlag(QSGNode::UsePreprocess);
    }

    // A layer renders its item again only when the node drawing it asks, before each frame.
    void preprocess() override {
        if (auto *layer =
                qobject_cast<QSGDynamicTexture *>(provider ? provider->texture() : nullptr))
            layer->updateTexture();
    }

    void follow(QSGTextureProvider *next) {
        if (provider == next) return;
        if (provider) disconnect(provider, nullptr, this, nullptr);
        provider = next;
        connect(
            provider, &QSGTextureProvider::textureChanged, this,
            [this] {
                if (provider && provider->texture()) setTexture(provider->texture());
            },
            Qt::DirectConnection);
        setTexture(provider->texture());
    }

    void setTexture(QSGTexture *texture) {
        for (QSGGeometryNode *node : {inner, ring}) {
            static_cast<QSGTextureMaterial *>(node->material())->setTexture(texture);
            node->markDirty(QSGNode::DirtyMaterial);
        }
    }

    QPointer<QSGTextureProvider> provider;
    // Owned by the tree (they are children of this node).
    QSGGeometryNode *inner = new QSGGeometryNode;
    QSGOpacityNode *fringe = new QSGOpacityNode;
    QSGGeometryNode *ring = new QSGGeometryNode;
};

QSGGeometry *strip(int count) {
    auto *geometry = new QSGGeometry(QSGGeometry::defaultAttributes_TexturedPoint2D(), count);
    geometry->setDrawingMode(QSGGeometry::DrawTriangleStrip);
    return geometry;
}

}  // namespace

RoundedClipEffect::RoundedClipEffect(QQuickItem *parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
}

void RoundedClipEffect::setSource(QObject *source) {
    if (m_source == source) return;
    m_source = source;
    emit sourceChanged();
    update();
}

void RoundedClipEffect::setRadius(qreal radius) {
    if (qFuzzyCompare(m_radius, radius)) return;
    m_radius = radius;
    emit radiusChanged();
    update();
}

void RoundedClipEffect::geometryChange(const QRectF &next, const QRectF &previous) {
    QQuickItem::geometryChange(next, previous);
    update();
}

QList<QPointF> RoundedClipEffect::outline(qreal w, qreal h, qreal r, qreal grow, int perCorner) {
    const qreal radius = std::max<qreal>(0, std::min({r, w / 2, h / 2}) + grow);
    const qreal left = -grow, top = -grow, right = w + grow, bottom = h + grow;
    // Corner centres clockwise from the top left, with the angle where each corner's arc
    // starts (y grows downwards, so clockwise runs through increasing angles).
    const struct {
        QPointF centre;
        qreal start;
    } corners[] = {
        {{left + radius, top + radius}, 180},
        {{right - radius, top + radius}, 270},
        {{right - radius, bottom - radius}, 0},
        {{left + radius, bottom - radius}, 90},
    };
    QList<QPointF> points;
    points.reserve(4 * (perCorner + 1));
    for (const auto &corner : corners) {
        for (int i = 0; i <= perCorner; ++i) {
            const qreal a = (corner.start + 90.0 * i / perCorner) * std::numbers::pi / 180;
            points.append(corner.centre + radius * QPointF(std::cos(a), std::sin(a)));
        }
    }
    return points;
}

QSGNode *RoundedClipEffect::updatePaintNode(QSGNode *old, UpdatePaintNodeData *) {
    auto *item = qobject_cast<QQuickItem *>(m_source.data());
    QSGTextureProvider *provider =
        item && item->isTextureProvider() ? item->textureProvider() : nullptr;
    // The layer may make its texture later in this same frame: look again when it does.
    if (provider)
        connect(provider, &QSGTextureProvider::textureChanged, this, &QQuickItem::update,
                static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::UniqueConnection));
    if (!provider || !provider->texture() || width() <= 0 || height() <= 0) {
        delete old;
        return nullptr;
    }
    auto *node = static_cast<ClipNode *>(old);
    if (!node) node = new ClipNode;
    node->follow(provider);

    const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const qreal w = width(), h = height();
    const QList<QPointF> inside = outline(w, h, m_radius, -kFringe / dpr, kPointsPerCorner);
    const QList<QPointF> outside = outline(w, h, m_radius, kFringe / dpr, kPointsPerCorner);
    const QRectF sub = provider->texture()->normalizedTextureSubRect();
    const auto vertex = [&](QSGGeometry::TexturedPoint2D &v, QPointF p) {
        v.set(float(p.x()), float(p.y()), float(sub.x() + sub.width() * p.x() / w),
              float(sub.y() + sub.height() * p.y() / h));
    };

    // A convex polygon as one strip: alternately from its front and from its back.
    const int n = int(inside.size());
    QSGGeometry *fill = strip(n);
    auto *fillVertices = fill->vertexDataAsTexturedPoint2D();
    for (int k = 0, front = 0, back = n - 1; k < n; ++k)
        vertex(fillVertices[k], inside[(k % 2 == 0) ? front++ : back--]);
    node->inner->setGeometry(fill);
    node->inner->markDirty(QSGNode::DirtyGeometry);

    // The ring between the two outlines, closed on its first pair.
    QSGGeometry *band = strip(2 * (n + 1));
    auto *bandVertices = band->vertexDataAsTexturedPoint2D();
    for (int k = 0; k <= n; ++k) {
        vertex(bandVertices[2 * k], outside[k % n]);
        vertex(bandVertices[2 * k + 1], inside[k % n]);
    }
    node->ring->setGeometry(band);
    node->ring->markDirty(QSGNode::DirtyGeometry);
    return node;
}
