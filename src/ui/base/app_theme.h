#pragma once

#include "ui/base/app_status_colors.h"

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>

class QJSEngine;
class QQmlEngine;
class ThemeModeSetting;

// The colours of one brightness. Both themes come from one function of the brightness.
struct ThemeColors {
    bool dark = false;
    QColor surface;
    QColor onSurface;
    QColor secondaryText;
    QColor surfaceHighest;
    QColor outline;
    QColor outlineVariant;
    QColor background;
    QColor appBar;
    QColor textFieldFill;  // transparent when fields are not filled
    QColor selectedChip;
    QColor primaryContainer;
    QColor onPrimaryContainer;
    // Teal as text (links, chosen tabs and segments): the brand fill is too dark for text on
    // the dark surfaces and too light on the light ones.
    QColor accentText;
    // Borders that show where a control is (outlined buttons, segments, fields), as opposed
    // to the outline of cards and dividers, which only separates.
    QColor controlBorder;
    QColor placeholderText;
    // The ring around the control that has the keyboard focus.
    QColor focusRing;
    // Under a choice of a few options (the session dialog's switches and duration chips): the
    // chosen one's teal stands out from it.
    QColor choiceTrack;
    // The fill of a button that deletes or overwrites, under white text.
    QColor dangerFill;
    // What a modal sheet, dialog or drawer lays over the page: it darkens in both themes.
    QColor scrim;
    AppStatusColors status;

    bool operator==(const ThemeColors &) const = default;
};

// The current theme for the screens: the colours of the theme mode's brightness, switched
// at once (no transition) when the mode changes.
class AppTheme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool dark READ dark NOTIFY changed)
    Q_PROPERTY(QColor brand READ brand CONSTANT)
    Q_PROPERTY(QColor onBrand READ onBrand CONSTANT)
    Q_PROPERTY(QColor surface READ surface NOTIFY changed)
    Q_PROPERTY(QColor onSurface READ onSurface NOTIFY changed)
    Q_PROPERTY(QColor secondaryText READ secondaryText NOTIFY changed)
    Q_PROPERTY(QColor surfaceHighest READ surfaceHighest NOTIFY changed)
    Q_PROPERTY(QColor outline READ outline NOTIFY changed)
    Q_PROPERTY(QColor outlineVariant READ outlineVariant NOTIFY changed)
    Q_PROPERTY(QColor background READ background NOTIFY changed)
    Q_PROPERTY(QColor appBar READ appBar NOTIFY changed)
    Q_PROPERTY(QColor textFieldFill READ textFieldFill NOTIFY changed)
    Q_PROPERTY(QColor selectedChip READ selectedChip NOTIFY changed)
    Q_PROPERTY(QColor primaryContainer READ primaryContainer NOTIFY changed)
    Q_PROPERTY(QColor onPrimaryContainer READ onPrimaryContainer NOTIFY changed)
    Q_PROPERTY(QColor accentText READ accentText NOTIFY changed)
    Q_PROPERTY(QColor controlBorder READ controlBorder NOTIFY changed)
    Q_PROPERTY(QColor placeholderText READ placeholderText NOTIFY changed)
    Q_PROPERTY(QColor focusRing READ focusRing NOTIFY changed)
    Q_PROPERTY(QColor scrim READ scrim NOTIFY changed)
    Q_PROPERTY(QColor dangerFill READ dangerFill NOTIFY changed)
    Q_PROPERTY(QColor choiceTrack READ choiceTrack NOTIFY changed)
    Q_PROPERTY(AppStatusColors status READ status NOTIFY changed)
    // The shell's own surfaces: the sidebar is dark in both themes.
    Q_PROPERTY(QColor railBackground READ railBackground NOTIFY changed)
    Q_PROPERTY(QColor topPanelBackground READ topPanelBackground NOTIFY changed)
    Q_PROPERTY(QColor statusBarBackground READ statusBarBackground NOTIFY changed)
    // Filled inputs of the lock screen and the dense forms.
    Q_PROPERTY(QColor inputFill READ inputFill NOTIFY changed)
    Q_PROPERTY(QString fontFamily READ fontFamily CONSTANT)
    Q_PROPERTY(QString iconFontFamily READ iconFontFamily CONSTANT)
public:
    explicit AppTheme(ThemeModeSetting &mode, QObject *parent = nullptr);
    static AppTheme *create(QQmlEngine *, QJSEngine *);

    static ThemeColors lightTheme() { return of(false); }
    static ThemeColors darkTheme() { return of(true); }
    static ThemeColors of(bool dark);

    // The same style in Inter with figures of one width, for amounts and clocks. Qt 6.4
    // cannot switch OpenType features, so the family is what it can enforce.
    Q_INVOKABLE static QFont mono(QFont font);

    // One of ten colours, fixed per text (callers pass a member's id).
    Q_INVOKABLE static QColor avatarColor(const QString &text);

    bool dark() const { return m_colors.dark; }
    static QColor brand() { return QColor(0x0E8276); }
    static QColor onBrand() { return QColor(Qt::white); }
    QColor surface() const { return m_colors.surface; }
    QColor onSurface() const { return m_colors.onSurface; }
    QColor secondaryText() const { return m_colors.secondaryText; }
    QColor surfaceHighest() const { return m_colors.surfaceHighest; }
    QColor outline() const { return m_colors.outline; }
    QColor outlineVariant() const { return m_colors.outlineVariant; }
    QColor background() const { return m_colors.background; }
    QColor appBar() const { return m_colors.appBar; }
    QColor textFieldFill() const { return m_colors.textFieldFill; }
    QColor selectedChip() const { return m_colors.selectedChip; }
    QColor primaryContainer() const { return m_colors.primaryContainer; }
    QColor onPrimaryContainer() const { return m_colors.onPrimaryContainer; }
    QColor accentText() const { return m_colors.accentText; }
    QColor controlBorder() const { return m_colors.controlBorder; }
    QColor placeholderText() const { return m_colors.placeholderText; }
    QColor focusRing() const { return m_colors.focusRing; }
    QColor scrim() const { return m_colors.scrim; }
    QColor dangerFill() const { return m_colors.dangerFill; }
    QColor choiceTrack() const { return m_colors.choiceTrack; }
    AppStatusColors status() const { return m_colors.status; }
    QColor railBackground() const;
    QColor topPanelBackground() const;
    QColor statusBarBackground() const;
    QColor inputFill() const;
    static QString fontFamily() { return QStringLiteral("Inter"); }
    static QString iconFontFamily() { return QStringLiteral("Material Icons"); }

signals:
    void changed();

private:
    void follow();

    ThemeModeSetting &m_mode;
    ThemeColors m_colors;
};
