/*
 * Draws a soft shadow as one textured scene graph node whose image is painted and blurred on the
 * CPU. Property setters, size changes and pixel density changes mark the image dirty and ask for a
 * repaint; updatePaintNode then calls shadowImage at most once for that repaint and uploads the
 * result. The image is larger than the item by a margin in device pixels, which updatePaintNode
 * keeps and turns back into logical units to place the node. A repaint without a dirty image only
 * repositions the node.
 */
#include "ui/common/soft_shadow.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// One pass of a moving average of width 2r+1 along rows (step 1) or columns (step width).
void boxBlur(std::vector<float> &values, int width, int height, int r, bool alongRows) {
    const int lines = alongRows ? height : width;
    const int length = alongRows ? width : height;
    const int step = alongRows ? 1 : width;
    const float scale = 1.0f / float(2 * r + 1);
    // Results overwrite the source, so each line is copied first: the sliding sum must subtract
    // original samples, not blurred ones.
    std::vector<float> line(length);
    for (int l = 0; l < lines; ++l) {
        float *start = values.data() + (alongRows ? l * width : l);
        for (int i = 0; i < length; ++i) line[i] = start[i * step];
        float sum = 0;
        for (int i = -r; i <= r; ++i) sum += (i >= 0 && i < length) ? line[i] : 0.0f;
        for (int i = 0; i < length; ++i) {
            start[i * step] = sum * scale;
            const int out = i - r;
            const int in = i + r + 1;
            if (out >= 0) sum -= line[out];
            if (in < length) sum += line[in];
        }
    }
}

}  // namespace

SoftShadow::SoftShadow(QQuickItem *parent) : QQuickItem(parent) {
    // Without this flag the scene graph never calls updatePaintNode.
    setFlag(ItemHasContents);
}

// The shared path of the setters: an equal value returns early, so it costs neither a signal nor a
// new blur.
template <class T>
void SoftShadow::assign(T &field, const T &value) {
    if (field == value) return;
    field = value;
    m_imageDirty = true;
    emit changed();
    update();
}

void SoftShadow::setColor(const QColor &color) {
    assign(m_color, color);
}
void SoftShadow::setRadius(qreal radius) {
    assign(m_radius, radius);
}
void SoftShadow::setBlur(qreal blur) {
    assign(m_blur, blur);
}
void SoftShadow::setOffsetX(qreal offset) {
    assign(m_offsetX, offset);
}
void SoftShadow::setOffsetY(qreal offset) {
    assign(m_offsetY, offset);
}

void SoftShadow::geometryChange(const QRectF &next, const QRectF &previous) {
    QQuickItem::geometryChange(next, previous);
    // A pure move keeps the image, since the item's own transform carries the node along.
    if (next.size() != previous.size()) {
        m_imageDirty = true;
        update();
    }
}

void SoftShadow::itemChange(ItemChange change, const ItemChangeData &data) {
    QQuickItem::itemChange(change, data);
    // The image is made in device pixels: a screen of another density needs a new one.
    if (change == ItemDevicePixelRatioHasChanged) {
        m_imageDirty = true;
        update();
    }
}

QImage SoftShadow::shadowImage(QSize size, qreal radius, qreal blur, const QColor &color,
                               int *margin) {
    // A blur radius b fades like a Gaussian of sigma 0.577 b + 0.5; three box passes of
    // width sqrt(4 sigma^2 + 1) come close to it, and 3 sigma holds all of it.
    const qreal sigma = blur > 0 ? blur * 0.57735 + 0.5 : 0;
    // A blur of 16 gives sigma 9.74, a pad of 30 and r = 9, so three passes spread 27 pixels and
    // stay within the pad. A blur of 0 gives 0 for both, leaving a crisp box.
    const int pad = int(std::ceil(3 * sigma));
    const int r = std::max(0, int(std::lround((std::sqrt(4 * sigma * sigma + 1) - 1) / 2)));
    const int w = size.width() + 2 * pad;
    const int h = size.height() + 2 * pad;
    *margin = pad;

    QImage mask(w, h, QImage::Format_Alpha8);
    mask.fill(0);
    {
        // The painter lives in its own block so that it has finished before the mask is read.
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawRoundedRect(QRectF(pad, pad, size.width(), size.height()), radius, radius);
    }
    std::vector<float> alpha(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y) {
        // Rows are fetched one by one because QImage aligns them to four bytes, so a row may be
        // longer than w.
        const uchar *row = mask.constScanLine(y);
        for (int x = 0; x < w; ++x) alpha[size_t(y) * w + x] = row[x] / 255.0f;
    }
    if (r > 0) {
        for (int pass = 0; pass < 3; ++pass) {
            boxBlur(alpha, w, h, r, true);
            boxBlur(alpha, w, h, r, false);
        }
    }

    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    const float a = float(color.alphaF());
    for (int y = 0; y < h; ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const float cover = std::clamp(alpha[size_t(y) * w + x] * a, 0.0f, 1.0f);
            // The format expects colour channels already multiplied by alpha; plain values would
            // draw too bright.
            row[x] = qPremultiply(
                qRgba(color.red(), color.green(), color.blue(), int(std::lround(cover * 255))));
        }
    }
    return image;
}

QSGNode *SoftShadow::updatePaintNode(QSGNode *old, UpdatePaintNodeData *) {
    auto *node = static_cast<QSGImageNode *>(old);
    const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const QSize pixels(int(std::ceil(width() * dpr)), int(std::ceil(height() * dpr)));
    if (pixels.isEmpty() || m_color.alpha() == 0) {
        // Returning null after deleting the node takes the shadow out of the scene; the next
        // visible shadow starts with a new node.
        delete node;
        return nullptr;
    }
    if (!node) {
        node = window()->createImageNode();
        // The node frees its texture when it is replaced or when the node itself goes, so nothing
        // here has to track it.
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
        // A new node has no texture, even if the last image was still current.
        m_imageDirty = true;
    }
    if (m_imageDirty) {
        const QImage image = shadowImage(pixels, m_radius * dpr, m_blur * dpr, m_color, &m_margin);
        node->setTexture(window()->createTextureFromImage(image));
        node->setSourceRect(QRectF(QPointF(0, 0), image.size()));
        m_imageDirty = false;
    }
    // The margin is in device pixels but the rect is logical: 30 pixels at a ratio of 2 spread the
    // shadow by 15.
    const qreal spread = m_margin / dpr;
    node->setRect(QRectF(m_offsetX - spread, m_offsetY - spread, width() + 2 * spread,
                         height() + 2 * spread));
    return node;
}
