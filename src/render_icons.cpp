// Writes the application icon in the usual sizes, painted by the same code as the logo on
// screen: render_icons <folder> writes <folder>/hicolor/<n>x<n>/apps/parlorbox.png.
#include "ui/common/app_logo.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>

#include <cstdlib>

int main(int argc, char *argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: render_icons <folder>\n";
        return EXIT_FAILURE;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    for (const int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
        const QString folder = QStringLiteral("hicolor/%1x%1/apps").arg(size);
        if (!root.mkpath(folder) ||
            !AppLogo::render(size).save(root.filePath(folder + QStringLiteral("/parlorbox.png")))) {
            QTextStream(stderr) << "render_icons: cannot write " << folder << "\n";
            return EXIT_FAILURE;
        }
    }
    return EXIT_SUCCESS;
}
