#include "ui/base/app_theme.h"

#include "providers/settings.h"
#include "ui/base/app_scope.h"

#include <QGuiApplication>
#include <QPalette>
#include <QQmlEngine>

namespace {

QColor withAlpha(QColor c, double alpha) {
    c.setAlphaF(float(alpha));
    return c;
}

// "system" follows the desktop's palette: a dark window colour means a dark desktop.
bool systemIsDark() {
    // Lightness runs from 0 to 255: a window of 0x27272A has about 40 and counts as dark, white
    // has 255.
    return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
}

}  // namespace

AppTheme::AppTheme(ThemeModeSetting &mode, QObject *parent) : QObject(parent), m_mode(mode) {
    follow();
    connect(&m_mode, &ThemeModeSetting::valueChanged, this, &AppTheme::follow);
}

// Hands QML the scope's own theme, which the scope owns and deletes; current() throws if no scope
// exists.
AppTheme *AppTheme::create(QQmlEngine *, QJSEngine *) {
    AppTheme *theme = AppScope::current().theme();
    QQmlEngine::setObjectOwnership(theme, QQmlEngine::CppOwnership);
    return theme;
}

ThemeColors AppTheme::of(bool dark) {
    const auto pick = [dark](QRgb light, QRgb darkValue) {
        return QColor::fromRgb(dark ? darkValue : light);
    };
    // Every text colour reads at 4.5:1 or more on each surface it is drawn on, every border
    // of a control and the focus ring at 3:1 (WCAG 2.1 AA); the theme's own test holds the
    // pairs. Outline and outline variant only separate cards and rows and stay quiet.
    return {
        .dark = dark,
        .surface = pick(0xFFFFFF, 0x27272A),
        .onSurface = pick(0x18181B, 0xF4F4F5),
        .secondaryText = pick(0x575E6B, 0xBDBDC6),
        .surfaceHighest = pick(0xF4F4F5, 0x47474F),
        .outline = pick(0xE4E4E7, 0x52525B),
        .outlineVariant = pick(0xEFEFF1, 0x333338),
        .background = pick(0xEEF0F2, 0x3F3F46),
        .appBar = pick(0xF7F7F8, 0x323237),
        .textFieldFill = dark ? QColor(0x3A3A40) : QColor(Qt::transparent),
        .selectedChip = withAlpha(brand(), dark ? 0.28 : 0.16),
        .primaryContainer = pick(0xCCFBF1, 0x134E4A),
        .onPrimaryContainer = pick(0x134E4A, 0xCCFBF1),
        .accentText = pick(0x115E59, 0x5EEAD4),
        .controlBorder = pick(0x85858E, 0x9A9AA5),
        .placeholderText = pick(0x575E6B, 0xBDBDC6),
        .focusRing = dark ? QColor(0x5EEAD4) : brand(),
        .choiceTrack = pick(0xF4F4F5, 0x1C1C1F),
        .dangerFill = QColor(0xB91C1C),
        .scrim = withAlpha(QColor(Qt::black), 0.54),
        .status = dark ? AppStatusColors::dark() : AppStatusColors::light(),
    };
}

QColor AppTheme::avatarColor(const QString &text) {
    static const QRgb palette[] = {0x22C55E, 0x3B82F6, 0xA855F7, 0xEC4899, 0xF59E0B,
                                   0x14B8A6, 0xEF4444, 0x6366F1, 0x0EA5E9, 0x84CC16};
    quint64 hash = 0;
    // "AB" gives 65, then 65 * 31 + 66 = 2081, so index 1. The mask keeps the hash to 31 bits, and
    // empty text takes the first colour. Reordering the palette would recolour existing texts.
    for (const QChar c : text) hash = (hash * 31 + c.unicode()) & 0x7FFFFFFF;
    return QColor::fromRgb(palette[hash % 10]);
}

QFont AppTheme::mono(QFont font) {
    font.setFamilies({fontFamily(), QStringLiteral("Noto Color Emoji")});
    return font;
}

QColor AppTheme::railBackground() const {
    return QColor(dark() ? 0x18181B : 0x3F3F46);
}

QColor AppTheme::topPanelBackground() const {
    return QColor(dark() ? 0x27272A : 0xE4E4E7);
}

QColor AppTheme::statusBarBackground() const {
    // Dark needs its own value, since subtleFill is the lighter 0x47474F there.
    return dark() ? QColor(0x27272A) : m_colors.status.subtleFill;
}

QColor AppTheme::inputFill() const {
    // Matches textFieldFill in dark, but stays filled in light, where that one is transparent.
    return QColor(dark() ? 0x3A3A40 : 0xF4F4F5);
}

void AppTheme::follow() {
    using Mode = ThemeModeSetting::ThemeMode;
    const Mode mode = m_mode.value();
    const bool dark = mode == Mode::dark || (mode == Mode::system && systemIsDark());
    const ThemeColors next = of(dark);
    // The first call always passes, since a default ThemeColors holds invalid colours. Later,
    // moving from dark to system on a dark desktop changes nothing and emits nothing.
    if (next == m_colors) return;
    m_colors = next;
    emit changed();
}
