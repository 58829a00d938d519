import QtQuick
import QtQuick.Controls
import Parlorbox.Base

// A row of two or three segments of which one is chosen, drawn tinted. It does not change
// `value` itself: the owner does, on `activated`.
Rectangle {
    id: segments

    property string value
    // [{ value, labelKey }]
    property var items: []
    // Each segment is named <prefix><value>.
    property string segmentPrefix
    // Tighter segments leave the row's title some room on a narrow overlay.
    property bool compact: false

    signal activated(string value)

    implicitWidth: row.implicitWidth + 4
    implicitHeight: 34
    radius: 8
    color: "transparent"
    border.color: AppTheme.controlBorder

    Row {
        id: row

        anchors.centerIn: parent
        spacing: 2

        Repeater {
            model: segments.items
            delegate: AbstractButton {
                id: segment

                required property var modelData
                readonly property bool chosen: modelData.value === segments.value

                objectName: segments.segmentPrefix + modelData.value
                height: segments.height - 4
                leftPadding: segments.compact ? 7 : 12
                rightPadding: segments.compact ? 7 : 12
                hoverEnabled: true
                checkable: false
                onClicked: segments.activated(modelData.value)

                background: Rectangle {
                    radius: 6
                    color: segment.chosen ? Qt.rgba(AppTheme.status.accent.r,
                                                    AppTheme.status.accent.g,
                                                    AppTheme.status.accent.b, 0.16)
                           : segment.hovered ? AppTheme.status.subtleFill : "transparent"
                }
                contentItem: Label {
                    text: qsTrId(segment.modelData.labelKey)
                    color: segment.chosen ? AppTheme.accentText : AppTheme.onSurface
                    font.pixelSize: segments.compact ? 12 : 13
                    font.weight: segment.chosen ? Font.DemiBold : Font.Normal
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
    }
}
