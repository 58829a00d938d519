#pragma once

#include "ui/receipts/paper_layout.h"

#include <QList>
#include <QString>

// Builds the rich text of a printed document: a centred heading, then sections of
// label–value rows separated by rules. Rich-text tables do not mirror, so in a right-to-left
// language the columns are written in mirrored order.
class DocumentHtml {
public:
    DocumentHtml(PaperLayout layout, bool rightToLeft);

    void heading(const QString &text);
    void subheading(const QString &text);
    void row(const QString &label, const QString &value, bool strong = false);
    // Ends the current section with a rule.
    void rule();

    QString html() const;

private:
    struct Row {
        QString label;
        QString value;
        bool strong = false;
    };

    QString rowHtml(const Row &row) const;

    PaperLayout m_layout;
    bool m_rightToLeft;
    QStringList m_headings;
    QList<QList<Row>> m_sections{{}};
};
