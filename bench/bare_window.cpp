// The floor of the start-up figures: a bare Qt Quick Controls window in the Material style,
// at the size the application opens at, with one label. Like the application, it prints a
// line once its first frame is shown when PARLORBOX_REPORT_FIRST_FRAME is set.

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>

#include <cstdio>

int main(int argc, char **argv) {
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QQmlApplicationEngine engine;
    engine.loadData(R"(
import QtQuick
import QtQuick.Controls

ApplicationWindow {
    visible: true
    width: 1280
    height: 800
    title: "bare window"

    Label {
        anchors.centerIn: parent
        text: "Parlorbox"
    }
}
)");
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window) return 1;
    if (!qEnvironmentVariableIsEmpty("PARLORBOX_REPORT_FIRST_FRAME")) {
        QObject::connect(
            window, &QQuickWindow::frameSwapped, window,
            [] {
                static bool reported = false;
                if (reported) return;
                reported = true;
                std::printf("bare_window: first frame\n");
                std::fflush(stdout);
            },
            Qt::DirectConnection);
    }
    return app.exec();
}
