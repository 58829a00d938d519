#pragma once

class QQuickWindow;

// For the start-up benchmark, which measures start to first frame from outside the process:
// when the environment variable PARLORBOX_REPORT_FIRST_FRAME is set, prints
// "parlorbox: first frame" once `window` has shown its first frame. Nothing otherwise.
void reportFirstFrameIfAsked(QQuickWindow *window);
