#pragma once

#include <QtQml/qqmlregistration.h>
#include <QQuickPaintedItem>
#include <QString>
#include <QTextDocument>

// A printed document's rich text drawn on white paper at the item's width; its implicit
// height is the text's, so a Flickable around it scrolls it.
class DocumentView : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString html READ html WRITE setHtml NOTIFY htmlChanged)
    // Around the text, inside the paper.
    Q_PROPERTY(qreal padding READ padding WRITE setPadding NOTIFY paddingChanged)
public:
    explicit DocumentView(QQuickItem *parent = nullptr);

    const QString &html() const { return m_html; }
    void setHtml(const QString &html);
    qreal padding() const { return m_padding; }
    void setPadding(qreal padding);

    void paint(QPainter *painter) override;

signals:
    void htmlChanged();
    void paddingChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void relayout();

    QString m_html;
    qreal m_padding = 16;
    QTextDocument m_text;
};
