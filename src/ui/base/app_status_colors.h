#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>

// The colours screens use for meaning (active, positive, warning, danger, paused, progress),
// carried by each theme.
class AppStatusColors {
    Q_GADGET
    QML_VALUE_TYPE(appStatusColors)
    Q_PROPERTY(QColor accent MEMBER accent CONSTANT)
    Q_PROPERTY(QColor strongText MEMBER strongText CONSTANT)
    Q_PROPERTY(QColor mutedText MEMBER mutedText CONSTANT)
    Q_PROPERTY(QColor success MEMBER success CONSTANT)
    Q_PROPERTY(QColor warning MEMBER warning CONSTANT)
    Q_PROPERTY(QColor danger MEMBER danger CONSTANT)
    // A paused session's label, stripe and badge; text on the surface at AA contrast.
    Q_PROPERTY(QColor paused MEMBER paused CONSTANT)
    Q_PROPERTY(QColor progressLow MEMBER progressLow CONSTANT)
    Q_PROPERTY(QColor progressMid MEMBER progressMid CONSTANT)
    Q_PROPERTY(QColor progressHigh MEMBER progressHigh CONSTANT)
    Q_PROPERTY(QColor track MEMBER track CONSTANT)
    Q_PROPERTY(QColor subtleFill MEMBER subtleFill CONSTANT)
    Q_PROPERTY(QColor border MEMBER border CONSTANT)
public:
    QColor accent;
    QColor strongText;
    QColor mutedText;
    QColor success;
    QColor warning;
    QColor danger;
    QColor paused;
    QColor progressLow;
    QColor progressMid;
    QColor progressHigh;
    QColor track;
    QColor subtleFill;
    QColor border;

    static AppStatusColors light();
    static AppStatusColors dark();

    // Each colour blended separately, t = 0 gives this, t = 1 gives `other`.
    AppStatusColors lerp(const AppStatusColors &other, double t) const;
    // The same for any value: only status colours blend, anything else leaves this as it is.
    AppStatusColors lerp(const QVariant &other, double t) const;

    bool operator==(const AppStatusColors &) const = default;
};
Q_DECLARE_METATYPE(AppStatusColors)
