/*
 * Wraps rich text to the item's width and paints it inside a padding. Changes of text, padding or
 * width go through relayout(), which also updates the implicit height.
 */
#include "ui/receipts/document_view.h"

#include <QPainter>

DocumentView::DocumentView(QQuickItem *parent) : QQuickPaintedItem(parent) {
    m_text.setDocumentMargin(0);
    setFillColor(Qt::white);  // paper stays white in the dark theme too
}

void DocumentView::setHtml(const QString &html) {
    if (html == m_html) return;
    m_html = html;
    m_text.setHtml(html);
    relayout();
    emit htmlChanged();
}

void DocumentView::setPadding(qreal padding) {
    if (qFuzzyCompare(padding, m_padding)) return;
    m_padding = padding;
    relayout();
    emit paddingChanged();
}

void DocumentView::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) {
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // Height is ignored: relayout() sets the implicit height, which may itself change the item's
    // height and lead back here.
    if (newGeometry.width() != oldGeometry.width()) relayout();
}

void DocumentView::relayout() {
    // An item 300 wide with padding 16 leaves 268 for text. The floor of 0 matters because a
    // negative text width turns wrapping off.
    m_text.setTextWidth(qMax<qreal>(0, width() - 2 * m_padding));
    setImplicitHeight(m_text.size().height() + 2 * m_padding);
    update();
}

void DocumentView::paint(QPainter *painter) {
    painter->translate(m_padding, m_padding);
    m_text.drawContents(painter);
}
