/*
 * Paints the logo as vector shapes on a fixed square grid, scaled to the side asked for. The
 * item's paint and the static render both end in draw, so the screen and rendered images share the
 * same shapes: paint centres the largest square that fits the item, render supplies a transparent
 * image. The size property only sets the implicit size, so a layout can still give the item other
 * dimensions.
 */
#include "ui/common/app_logo.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace {

constexpr qreal kGrid = 1024;
const QColor kTeal(0x0D9488);

// The handle: an arc of radius 86 from (620, 425) down to (620, 575) bulging to the right,
// so its centre lies left of that chord.
QPainterPath handlePath() {
    constexpr qreal radius = 86;
    constexpr qreal halfChord = 75;
    // Radius, half chord and inset form a right triangle: sqrt(86² - 75²) is about 42.1, which
    // puts the centre near x = 577.9.
    const qreal inset = std::sqrt(radius * radius - halfChord * halfChord);
    const QPointF centre(620 - inset, 500);
    const qreal startDeg = std::atan2(halfChord, inset) * 180 / std::numbers::pi;
    QPainterPath path(QPointF(620, 425));
    // Qt measures angles counter-clockwise from three o'clock, so the arc starts at about +60.7
    // degrees, the chord's upper end, and the negative sweep of about 121.4 degrees runs clockwise
    // to the lower end.
    path.arcTo(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), startDeg,
               -2 * startDeg);
    return path;
}

}  // namespace

AppLogo::AppLogo(QQuickItem *parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    setImplicitSize(m_size, m_size);
}

void AppLogo::setSize(qreal size) {
    if (qFuzzyCompare(size, m_size)) return;
    m_size = size;
    setImplicitSize(size, size);
    emit sizeChanged();
}

void AppLogo::paint(QPainter *painter) {
    const qreal side = std::min(width(), height());
    painter->save();
    painter->translate((width() - side) / 2, (height() - side) / 2);
    draw(*painter, side);
    painter->restore();
}

QImage AppLogo::render(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    draw(painter, size);
    return image;
}

void AppLogo::draw(QPainter &painter, qreal side) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(side / kGrid, side / kGrid);
    painter.setPen(Qt::NoPen);

    painter.setBrush(kTeal);
    painter.drawRoundedRect(QRectF(0, 0, kGrid, kGrid), 225, 225);

    // The cup is drawn a quarter larger than its grid, about its visual centre.
    painter.translate(512, 536);
    painter.scale(1.25, 1.25);
    painter.translate(-512, -536);

    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(QPointF(320, 360), QPointF(620, 645)), 46, 46);
    painter.drawRoundedRect(QRectF(QPointF(300, 672), QPointF(660, 712)), 20, 20);

    // Flat caps add no length beyond the arc's ends, which lie on the cup's right edge at x = 620.
    QPen handlePen(Qt::white, 46);
    handlePen.setCapStyle(Qt::FlatCap);
    painter.strokePath(handlePath(), handlePen);

    painter.setBrush(kTeal);
    const QPointF play[] = {{426, 438}, {534, 502}, {426, 566}};
    painter.drawPolygon(play, 3);
    painter.restore();
}
