#pragma once

#include <QColor>

#include <algorithm>
#include <cmath>

// Contrast as WCAG 2.1 defines it: the relative luminance of each sRGB colour, and the ratio
// (L1 + 0.05) / (L2 + 0.05) of the lighter to the darker, from 1 to 21.
inline double relativeLuminance(const QColor &color) {
    const auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = color.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) +
           0.0722 * channel(rgb.blueF());
}

inline double contrastRatio(const QColor &a, const QColor &b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// `top` laid over the opaque `below` with its own opacity, as the scene graph blends it.
inline QColor over(const QColor &top, const QColor &below) {
    const double a = top.alphaF();
    const auto mix = [a](double t, double b) { return t * a + b * (1 - a); };
    return QColor::fromRgbF(float(mix(top.redF(), below.redF())),
                            float(mix(top.greenF(), below.greenF())),
                            float(mix(top.blueF(), below.blueF())));
}
