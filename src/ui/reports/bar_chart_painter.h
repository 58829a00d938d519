#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QList>
#include <QQuickPaintedItem>
#include <QRectF>
#include <QStringList>

// Revenue over time as bars: three grid lines with their amounts at the start edge, one bar per
// bucket from the oldest at that edge, the bucket labels under the base line. Mirrored (right to
// left) the amounts stand at the right and time runs leftwards.
class BarChartPainter : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<qreal> values READ values WRITE setValues NOTIFY valuesChanged)
    Q_PROPERTY(QStringList labels READ labels WRITE setLabels NOTIFY labelsChanged)
    Q_PROPERTY(QColor accent MEMBER m_accent NOTIFY colorsChanged)
    Q_PROPERTY(QColor outline MEMBER m_outline NOTIFY colorsChanged)
    Q_PROPERTY(QColor labelColor MEMBER m_labelColor NOTIFY colorsChanged)
    Q_PROPERTY(bool mirrored MEMBER m_mirrored NOTIFY mirroredChanged)
public:
    static constexpr qreal plotLeft = 44;
    static constexpr qreal labelRight = 38;
    static constexpr qreal labelBand = 16;

    explicit BarChartPainter(QQuickItem *parent = nullptr);

    // The amount at the top of the chart: the largest bucket with a tenth to spare, or 1.
    static double scaleFor(const QList<qreal> &values);
    // The text of the grid line at `value`: "₺688", "₺1.4K", "₺12K".
    static QString gridLabel(double value);
    // The bars in a chart of `size`; a bucket of 0 gives an empty rectangle.
    static QList<QRectF> barRects(const QList<qreal> &values, const QSizeF &size,
                                  bool mirrored = false);
    // Where the grid lines' amounts are written in a chart of `size`.
    static QRectF axisBand(const QSizeF &size, bool mirrored);

    // As drawn now.
    QRectF axisBand() const { return axisBand(size(), m_mirrored); }
    QList<QRectF> bars() const { return barRects(m_values, size(), m_mirrored); }

    const QList<qreal> &values() const { return m_values; }
    void setValues(const QList<qreal> &values);
    const QStringList &labels() const { return m_labels; }
    void setLabels(const QStringList &labels);

    void paint(QPainter *painter) override;

signals:
    void valuesChanged();
    void labelsChanged();
    void colorsChanged();
    void mirroredChanged();

private:
    QList<qreal> m_values;
    QStringList m_labels;
    QColor m_accent;
    QColor m_outline;
    QColor m_labelColor;
    bool m_mirrored = false;
};
