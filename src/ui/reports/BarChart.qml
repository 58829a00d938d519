import QtQuick
import Parlorbox.Base
import Parlorbox.Reports

// Revenue over time, 190 high; right to left its amounts stand at the right and time runs
// leftwards.
BarChartPainter {
    objectName: "reportChart"
    implicitHeight: 190
    mirrored: LayoutMirroring.enabled
    accent: AppTheme.status.accent
    outline: AppTheme.outline
    labelColor: AppTheme.status.mutedText
}
