#include "ui/reports/bar_chart_painter.h"

#include "util/formatting.h"

#include <QFontDatabase>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

BarChartPainter::BarChartPainter(QQuickItem *parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    connect(this, &BarChartPainter::valuesChanged, this, [this] { update(); });
    connect(this, &BarChartPainter::labelsChanged, this, [this] { update(); });
    connect(this, &BarChartPainter::colorsChanged, this, [this] { update(); });
    connect(this, &BarChartPainter::mirroredChanged, this, [this] { update(); });
}

// A largest value of 625 gives 687.5. When nothing is above zero the result is 1, which keeps
// barRects() from dividing by zero.
double BarChartPainter::scaleFor(const QList<qreal> &values) {
    double top = 0;
    for (const qreal v : values) top = std::max(top, double(v));
    return top > 0 ? top * 1.1 : 1.0;
}

// 687.5 becomes 688, 1375 becomes 1.4K and 12345 becomes 12K, each after the currency symbol.
QString BarChartPainter::gridLabel(double value) {
    if (value >= 1000) {
        const double thousands = value / 1000;
        const QString number = thousands < 10 ? QString::number(thousands, 'f', 1)
                                              : QString::number(std::round(thousands), 'f', 0);
        return currencySymbol() + number + QLatin1Char('K');
    }
    return currencySymbol() + QString::number(std::round(value), 'f', 0);
}

QRectF BarChartPainter::axisBand(const QSizeF &size, bool mirrored) {
    const double height = size.height() - labelBand;
    return mirrored ? QRectF(size.width() - labelRight, 0, labelRight, height)
                    : QRectF(0, 0, labelRight, height);
}

QList<QRectF> BarChartPainter::barRects(const QList<qreal> &values, const QSizeF &size,
                                        bool mirrored) {
    QList<QRectF> rects;
    if (values.isEmpty()) return rects;
    const double scale = scaleFor(values);
    const double h = size.height() - labelBand;
    const double slot = (size.width() - plotLeft) / double(values.size());
    const double bar = std::clamp(0.62 * slot, 2.0, 26.0);
    for (qsizetype k = 0; k < values.size(); ++k) {
        const double height = std::max(0.0, double(values.at(k))) / scale * h;
        // Slot k counted from the axis's side of the plot.
        const double slotLeft =
            mirrored ? size.width() - plotLeft - double(k + 1) * slot : plotLeft + double(k) * slot;
        const double left = slotLeft + (slot - bar) / 2;
        rects.append(height > 0 ? QRectF(left, h - height, bar, height) : QRectF(left, h, bar, 0));
    }
    return rects;
}

void BarChartPainter::setValues(const QList<qreal> &values) {
    if (values == m_values) return;
    m_values = values;
    emit valuesChanged();
}

void BarChartPainter::setLabels(const QStringList &labels) {
    if (labels == m_labels) return;
    m_labels = labels;
    emit labelsChanged();
}

void BarChartPainter::paint(QPainter *painter) {
    if (m_values.isEmpty()) return;
    const double W = width();
    const double h = height() - labelBand;
    const double scale = scaleFor(m_values);

    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(10);
    painter->setFont(font);

    QColor grid = m_outline;
    grid.setAlphaF(0.6f * grid.alphaF());
    const QRectF axis = axisBand();
    // The amounts hug the plot: right-aligned at its left, left-aligned at its right.
    const Qt::Alignment toPlot = m_mirrored ? Qt::AlignLeft : Qt::AlignRight;
    const double lineFrom = m_mirrored ? 0 : plotLeft;
    const double lineTo = m_mirrored ? W - plotLeft : W;
    for (int i = 0; i < 3; ++i) {
        const double y = h - i * h / 2;
        painter->setPen(QPen(grid, 1));
        painter->drawLine(QPointF(lineFrom, y), QPointF(lineTo, y));
        painter->setPen(m_labelColor);
        // The top line runs along the item's edge: its label hangs below it rather than
        // being cut in half.
        const QRectF box(axis.left(), std::max(0.0, y - 8), axis.width(), 16);
        painter->drawText(box, toPlot | Qt::AlignVCenter, gridLabel(i * scale / 2));
    }

    const QList<QRectF> bars = this->bars();
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_accent);
    for (const QRectF &bar : bars) {
        if (bar.height() <= 0) continue;
        // Rounded top, square foot: the rounding is cut off below by a plain rectangle.
        const double r = std::min(3.0, std::min(bar.width(), bar.height()) / 2);
        QPainterPath path;
        path.addRoundedRect(bar, r, r);
        path.addRect(QRectF(bar.left(), bar.bottom() - r, bar.width(), r));
        painter->drawPath(path.simplified());
    }

    painter->setPen(m_labelColor);
    for (qsizetype k = 0; k < bars.size() && k < m_labels.size(); ++k) {
        if (m_labels.at(k).isEmpty()) continue;
        const QRectF &bar = bars.at(k);
        const QRectF box(bar.center().x() - 20, h + 3, 40, labelBand - 3);
        painter->drawText(box, Qt::AlignHCenter | Qt::AlignTop, m_labels.at(k));
    }
}
