/*
 * Registers the bundled font files and then sets the default font. It needs an existing
 * QGuiApplication.
 */
#include "ui/base/app_fonts.h"

#include "util/error_report.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>

void loadAppFonts() {
    static const char *const files[] = {
        ":/fonts/Inter-Regular.otf",         ":/fonts/Inter-Medium.otf",
        ":/fonts/Inter-SemiBold.otf",        ":/fonts/Inter-Bold.otf",
        ":/fonts/MaterialIcons-Regular.ttf",
    };
    for (const char *file : files) {
        // A negative id means the file could not be loaded; it is reported and the remaining fonts
        // are still tried.
        if (QFontDatabase::addApplicationFont(QString::fromLatin1(file)) < 0)
            reportError(QStringLiteral("fonts"), QStringLiteral("cannot load %1").arg(file));
    }
    QFont font(QStringList{QStringLiteral("Inter"), QStringLiteral("Noto Color Emoji")});
    // Pixels, not points, so the size does not vary with the screen's DPI.
    font.setPixelSize(14);
    QGuiApplication::setFont(font);
}
