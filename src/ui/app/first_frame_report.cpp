#include "ui/app/first_frame_report.h"

#include <QQuickWindow>

#include <cstdio>

void reportFirstFrameIfAsked(QQuickWindow *window) {
    if (!window || qEnvironmentVariableIsEmpty("PARLORBOX_REPORT_FIRST_FRAME")) return;
    // Emitted on the render thread where there is one; the line only has to go out once.
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [] {
            static bool reported = false;
            if (reported) return;
            reported = true;
            std::printf("parlorbox: first frame\n");
            std::fflush(stdout);
        },
        Qt::DirectConnection);
}
