#include "contrast.h"
#include "ui/base/app_scope.h"
#include "ui/base/app_theme.h"
#include "ui_driver.h"
#include "ui_fixture.h"

#include <QMetaProperty>
#include <QtTest>

#include <map>

namespace {

using Palette = std::map<QString, QColor>;

// Every colour role the theme offers the screens, read by name from the theme the loaded
// root draws with: its own properties and those of its status colours ("status.<name>").
Palette rolesOf(const AppTheme &theme) {
    Palette roles;
    const QMetaObject *meta = theme.metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (property.metaType() == QMetaType::fromType<QColor>())
            roles[QString::fromLatin1(property.name())] = property.read(&theme).value<QColor>();
    }
    const AppStatusColors status = theme.property("status").value<AppStatusColors>();
    const QMetaObject &statusMeta = AppStatusColors::staticMetaObject;
    for (int i = 0; i < statusMeta.propertyCount(); ++i) {
        const QMetaProperty property = statusMeta.property(i);
        roles[QStringLiteral("status.") + QString::fromLatin1(property.name())] =
            property.readOnGadget(&status).value<QColor>();
    }
    return roles;
}

// The palettes of both themes as the application loads them: a root over a settings store
// that names the theme.
const Palette &palette(bool dark) {
    static std::map<bool, Palette> loaded;
    if (!loaded.contains(dark)) {
        UiVenue venue([dark](SettingsStore &s) {
            s.setString(QStringLiteral("theme_mode"),
                        dark ? QStringLiteral("dark") : QStringLiteral("light"));
        });
        const AppTheme &theme = *venue.ui->scope().theme();
        if (theme.dark() != dark) qFatal("the root did not load the theme of its setting");
        loaded[dark] = rolesOf(theme);
    }
    return loaded[dark];
}

// A colour as a screen draws it: layers from the top down, "role" or "role@opacity", joined
// by "+", each laid over the ones below it ("status.accent@0.16+surface": a tint on a card).
// Invalid when a role is unknown.
QColor drawn(const Palette &roles, const QString &layers) {
    QColor result;
    const QStringList parts = layers.split(QLatin1Char('+'));
    for (auto part = parts.crbegin(); part != parts.crend(); ++part) {
        const QStringList roleAndOpacity = part->split(QLatin1Char('@'));
        const auto found = roles.find(roleAndOpacity.first());
        if (found == roles.end()) return {};
        QColor layer = found->second;
        if (roleAndOpacity.size() == 2)
            layer.setAlphaF(layer.alphaF() * roleAndOpacity.last().toFloat());
        result = result.isValid() ? over(layer, result) : layer;
    }
    return result;
}

constexpr double textMinimum = 4.5;     // text of any size the screens use
constexpr double controlMinimum = 3.0;  // borders of controls, focus rings, filled controls

struct Pair {
    const char *foreground;
    QStringList backgrounds;
    double minimum;
};

// Each colour of text or of a control on every surface the screens draw it on.
const Pair pairs[] = {
    {"onSurface",
     {"surface", "background", "appBar", "surfaceHighest", "inputFill", "topPanelBackground",
      "statusBarBackground", "selectedChip+surface"},
     textMinimum},
    // Dates, headers and hints on cards, on the page and in the status bar.
    {"secondaryText",
     {"surface", "background", "appBar", "surfaceHighest", "inputFill", "topPanelBackground",
      "statusBarBackground", "selectedChip+surface"},
     textMinimum},
    // The search fields sit on the page, the toolbars and dialogs.
    {"placeholderText", {"surface", "background", "appBar", "inputFill"}, textMinimum},
    // Figure cards' labels, the options not chosen on the session dialog's switches.
    {"status.mutedText",
     {"surface", "background", "surfaceHighest", "status.subtleFill", "choiceTrack"},
     textMinimum},
    // The durations not chosen.
    {"onSurface", {"choiceTrack"}, textMinimum},
    {"status.strongText", {"surface", "background"}, textMinimum},
    // Links and text buttons; chosen tabs, segments and settings groups on their tint.
    {"accentText",
     {"surface", "background", "appBar", "surfaceHighest", "status.accent@0.16+surface",
      "status.accent@0.14+surfaceHighest", "status.accent@0.10+background"},
     textMinimum},
    // Filled buttons (delete ones too), the chosen duration and the switch's thumb.
    {"onBrand", {"status.accent", "brand", "dangerFill"}, textMinimum},
    {"status.success", {"surface", "background"}, textMinimum},
    {"status.warning", {"surface", "background"}, textMinimum},
    {"status.danger", {"surface", "background"}, textMinimum},
    {"onPrimaryContainer", {"primaryContainer"}, textMinimum},
    {"controlBorder", {"surface", "background", "appBar", "surfaceHighest"}, controlMinimum},
    {"focusRing",
     {"surface", "background", "appBar", "surfaceHighest", "topPanelBackground"},
     controlMinimum},
    // A filled button on its card; the chosen option against the others' track.
    {"status.accent", {"surface", "choiceTrack"}, controlMinimum},
    // The strip that says the database file is gone.
    {"surface", {"status.danger"}, textMinimum},
};

}  // namespace

class TstThemeContrast : public QObject {
    Q_OBJECT
private slots:
    void pairsMeetWcagAA_data();
    void pairsMeetWcagAA();
    void modalsDimThePage_data();
    void modalsDimThePage();
};

void TstThemeContrast::pairsMeetWcagAA_data() {
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("foreground");
    QTest::addColumn<QString>("background");
    QTest::addColumn<double>("minimum");
    for (const bool dark : {false, true})
        for (const Pair &pair : pairs)
            for (const QString &background : pair.backgrounds)
                QTest::addRow("%s: %s on %s", dark ? "dark" : "light", pair.foreground,
                              qPrintable(background))
                    << dark << QString::fromLatin1(pair.foreground) << background << pair.minimum;
}

void TstThemeContrast::pairsMeetWcagAA() {
    QFETCH(bool, dark);
    QFETCH(QString, foreground);
    QFETCH(QString, background);
    QFETCH(double, minimum);
    const Palette &roles = palette(dark);
    const QColor below = drawn(roles, background);
    QVERIFY2(below.isValid(), qPrintable(QStringLiteral("no role ") + background));
    const QColor top = drawn(roles, foreground + QLatin1Char('+') + background);
    QVERIFY2(top.isValid(), qPrintable(QStringLiteral("no role ") + foreground));
    const double ratio = contrastRatio(top, below);
    qInfo("contrast %s %s on %s (%s on %s): %.2f", dark ? "dark" : "light", qPrintable(foreground),
          qPrintable(background), qPrintable(top.name()), qPrintable(below.name()), ratio);
    QVERIFY2(ratio >= minimum,
             qPrintable(
                 QStringLiteral("%1:1, below %2:1").arg(ratio, 0, 'f', 2).arg(minimum, 0, 'f', 1)));
}

// The layer of the window that holds the popups and their dimmers.
static QQuickItem *overlayIn(QQuickItem *item) {
    if (qstrcmp(item->metaObject()->className(), "QQuickOverlay") == 0) return item;
    for (QQuickItem *child : item->childItems())
        if (QQuickItem *found = overlayIn(child)) return found;
    return nullptr;
}

// The dimmers the window's overlay shows under its open popups, as drawn (colour and opacity).
static QList<QColor> dimmersOf(QQuickWindow *window) {
    QList<QColor> out;
    QQuickItem *overlay = overlayIn(window->contentItem());
    if (!overlay) return out;
    for (QQuickItem *child : overlay->childItems()) {
        const QVariant color = child->property("color");
        if (!child->isVisible() || !color.isValid() || child->width() < overlay->width() ||
            child->height() < overlay->height())
            continue;
        QColor drawn = color.value<QColor>();
        drawn.setAlphaF(drawn.alphaF() * float(child->opacity()));
        out.append(drawn);
    }
    return out;
}

void TstThemeContrast::modalsDimThePage_data() {
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("popup");
    for (const bool dark : {false, true}) {
        const char *theme = dark ? "dark" : "light";
        QTest::addRow("%s: handset drawer", theme) << dark << QStringLiteral("drawer");
        QTest::addRow("%s: plain dialog", theme) << dark << QStringLiteral("dialog");
    }
}

// A modal drawer or dialog takes light away from everything under it (cards, panels, the
// page) in both themes; the style's own dimmer lightens a dark page.
void TstThemeContrast::modalsDimThePage() {
    QFETCH(bool, dark);
    QFETCH(QString, popup);
    const bool handset = popup == QStringLiteral("drawer");
    UiVenue venue(
        [dark](SettingsStore &s) {
            s.setBool(QStringLiteral("start_locked"), false);
            s.setString(QStringLiteral("theme_mode"),
                        dark ? QStringLiteral("dark") : QStringLiteral("light"));
        },
        handset ? 400 : 1280);
    UiDriver ui{venue};
    QVERIFY(venue.waitFor(QStringLiteral("homeShell")));
    QObject *shown = nullptr;
    if (handset) {
        QVERIFY(ui.clickWhenShown(QStringLiteral("menuButton")));
        shown = venue.window()->findChild<QObject *>(QStringLiteral("navigationDrawer"));
    } else {
        QVERIFY(ui.clickWhenShown(QStringLiteral("nav_navSettings")));
        QVERIFY(ui.clickWhenShown(QStringLiteral("settingsGroup_venue")));
        QVERIFY(ui.clickWhenShown(QStringLiteral("venueNameEdit")));
        shown = venue.window()->findChild<QObject *>(QStringLiteral("venueNameDialog"));
    }
    QVERIFY(shown);
    QTRY_VERIFY(shown->property("opened").toBool());

    const Palette &roles = palette(dark);
    const QList<QColor> dimmers = dimmersOf(venue.window());
    QVERIFY(!dimmers.isEmpty());
    for (const QColor &dimmer : dimmers)
        for (const char *page : {"background", "surface", "appBar", "topPanelBackground"}) {
            const QColor below = roles.at(QString::fromLatin1(page));
            QVERIFY2(relativeLuminance(over(dimmer, below)) < relativeLuminance(below),
                     qPrintable(QStringLiteral("%1 over %2 (%3)")
                                    .arg(dimmer.name(QColor::HexArgb), below.name(),
                                         QString::fromLatin1(page))));
        }
}

QTEST_MAIN(TstThemeContrast)
#include "tst_theme_contrast.moc"
