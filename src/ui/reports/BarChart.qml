import QtQuick
import Parlorbox.Base
import Parlorbox.Reports

// Revenue over time, 190 high.
BarChartPainter {
    objectName: "reportChart"
    implicitHeight: 190
    accent: AppTheme.status.accent
    outline: AppTheme.outline
    labelColor: AppTheme.status.mutedText
}
