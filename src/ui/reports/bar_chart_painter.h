#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QList>
#include <QQuickPaintedItem>
#include <QRectF>
#include <QStringList>

// Revenue over time as bars: three grid lines with their amounts at the left, one bar per
// bucket, the bucket labels under the base line.
class BarChartPainter : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<qreal> values READ values WRITE setValues NOTIFY valuesChanged)
    Q_PROPERTY(QStringList labels READ labels WRITE setLabels NOTIFY labelsChanged)
    Q_PROPERTY(QColor accent MEMBER m_accent NOTIFY colorsChanged)
    Q_PROPERTY(QColor outline MEMBER m_outline NOTIFY colorsChanged)
    Q_PROPERTY(QColor labelColor MEMBER m_labelColor NOTIFY colorsChanged)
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
    static QList<QRectF> barRects(const QList<qreal> &values, const QSizeF &size);

    const QList<qreal> &values() const { return m_values; }
    void setValues(const QList<qreal> &values);
    const QStringList &labels() const { return m_labels; }
    void setLabels(const QStringList &labels);

    void paint(QPainter *painter) override;

signals:
    void valuesChanged();
    void labelsChanged();
    void colorsChanged();

private:
    QList<qreal> m_values;
    QStringList m_labels;
    QColor m_accent;
    QColor m_outline;
    QColor m_labelColor;
};
