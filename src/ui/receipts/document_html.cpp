#include "ui/receipts/document_html.h"

#include <algorithm>

namespace {

QString strongIf(const QString &escaped, bool strong) {
    // Expects text that is already escaped, as escaping afterwards would turn the bold tags into
    // visible text.
    return strong ? u"<b>"_qs + escaped + u"</b>"_qs : escaped;
}

bool holdsRightToLeftLetters(const QString &text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        const QChar::Direction direction = c.direction();
        return direction == QChar::DirR || direction == QChar::DirAL;
    });
}

}  // namespace

DocumentHtml::DocumentHtml(PaperLayout layout, bool rightToLeft)
    : m_layout(layout), m_rightToLeft(rightToLeft) {}

void DocumentHtml::heading(const QString &text) {
    const QString size = m_layout == PaperLayout::roll ? u"11pt"_qs : u"16pt"_qs;
    // Both values go into one arg() call, so a "%1" inside the heading text is not taken for a
    // placeholder.
    m_headings << u"<p align=\"center\" style=\"font-size:%1; font-weight:600;\">%2</p>"_qs.arg(
        size, text.toHtmlEscaped());
}

void DocumentHtml::subheading(const QString &text) {
    m_headings << u"<p align=\"center\">%1</p>"_qs.arg(text.toHtmlEscaped());
}

void DocumentHtml::row(const QString &label, const QString &value, bool strong) {
    // The list starts with one empty section and never shrinks, so last() is valid here.
    m_sections.last().append({label, value, strong});
}

void DocumentHtml::rule() {
    // Repeated calls, or one before the first row, add nothing. A call after the last row leaves
    // an empty section, which html() skips.
    if (!m_sections.last().isEmpty()) m_sections.append(QList<Row>{});
}

QString DocumentHtml::rowHtml(const Row &row) const {
    const QString dir = m_rightToLeft ? u"rtl"_qs : u"ltr"_qs;
    const QString start = m_rightToLeft ? u"right"_qs : u"left"_qs;
    const QString end = m_rightToLeft ? u"left"_qs : u"right"_qs;
    const QString label = u"<td align=\"%1\" dir=\"%2\">%3</td>"_qs.arg(
        start, dir, strongIf(row.label.toHtmlEscaped(), row.strong));
    // A date with its time, an amount or a Latin name reads left to right even on an Arabic
    // receipt; laid out right to left, "14.12.2026 19:30" would show its time first.
    const QString valueDir =
        m_rightToLeft && holdsRightToLeftLetters(row.value) ? u"rtl"_qs : u"ltr"_qs;
    const QString value = u"<td align=\"%1\" dir=\"%2\">%3</td>"_qs.arg(
        end, valueDir, strongIf(row.value.toHtmlEscaped(), row.strong));
    return u"<tr>"_qs + (m_rightToLeft ? value + label : label + value) + u"</tr>"_qs;
}

QString DocumentHtml::html() const {
    const bool roll = m_layout == PaperLayout::roll;
    const QString dir = m_rightToLeft ? u"rtl"_qs : u"ltr"_qs;
    // On a sheet the figures stay together in a column of receipt width, not spread across
    // the page.
    const QString table =
        u"<table width=\"%1\" align=\"center\" cellspacing=\"0\" cellpadding=\"%2\">"_qs.arg(
            roll ? u"100%"_qs : u"60%"_qs, roll ? u"1"_qs : u"3"_qs);
    QString html = u"<html><body dir=\"%1\" style=\"font-size:%2; color:#000000;\">"_qs.arg(
        dir, roll ? u"8pt"_qs : u"10.5pt"_qs);
    html += m_headings.join(QString());
    for (qsizetype i = 0; i < m_sections.size(); ++i) {
        const QList<Row> &section = m_sections.at(i);
        if (section.isEmpty()) continue;
        // The first section gets a line above it only under a heading: two sections make two lines
        // with a heading and one without.
        if (i > 0 || !m_headings.isEmpty()) html += roll ? u"<hr/>"_qs : u"<hr width=\"60%\"/>"_qs;
        html += table;
        for (const Row &row : section) html += rowHtml(row);
        html += u"</table>"_qs;
    }
    html += u"</body></html>"_qs;
    return html;
}
