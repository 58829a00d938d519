import QtQuick
import QtQuick.Controls
import Parlorbox.Base

// The small upper-case heading above a part of the maintenance group.
Label {
    property string heading

    leftPadding: 4
    text: App.upper(heading)
    color: AppTheme.status.mutedText
    font.pixelSize: 12
    font.weight: Font.DemiBold
    font.letterSpacing: 0.6
}
