import QtQuick
import QtQuick.Controls
import Parlorbox.Base
import Parlorbox.Common

// A two-option switch: a thumb slides under the left option (false) or the right (true).
// It does not change `value` itself: the owner does, on `toggled`.
Rectangle {
    id: slide

    property bool value
    property string leftLabel
    property string leftIcon
    property string leftName
    property string rightLabel
    property string rightIcon
    property string rightName

    signal toggled(bool value)

    implicitHeight: 42
    implicitWidth: 300
    radius: 10
    color: AppTheme.choiceTrack

    Rectangle {
        objectName: "slideToggleThumb"
        y: 3
        // The options swap sides in a right-to-left layout; so does the thumb.
        x: slide.value !== slide.LayoutMirroring.enabled ? slide.width / 2 : 3
        width: slide.width / 2 - 3
        height: slide.height - 6
        radius: 8
        color: AppTheme.status.accent

        Behavior on x {
            NumberAnimation {
                duration: 180
                easing.type: Easing.OutCubic
            }
        }
    }

    Row {
        anchors.fill: parent

        Repeater {
            model: [
                { name: slide.leftName, label: slide.leftLabel, icon: slide.leftIcon,
                  value: false },
                { name: slide.rightName, label: slide.rightLabel, icon: slide.rightIcon,
                  value: true }
            ]

            AbstractButton {
                id: option

                required property var modelData
                readonly property bool chosen: slide.value === modelData.value

                objectName: modelData.name
                width: slide.width / 2
                height: slide.height
                onClicked: slide.toggled(modelData.value)

                contentItem: Item {
                    Row {
                        anchors.centerIn: parent
                        spacing: 6

                        Label {
                            anchors.verticalCenter: parent.verticalCenter
                            text: option.modelData.icon
                            color: option.chosen ? AppTheme.onBrand : AppTheme.status.mutedText
                            font.family: AppTheme.iconFontFamily
                            font.pixelSize: 18
                        }
                        Label {
                            anchors.verticalCenter: parent.verticalCenter
                            text: option.modelData.label
                            color: option.chosen ? AppTheme.onBrand : AppTheme.status.mutedText
                            font.pixelSize: 13
                            font.weight: Font.Medium
                        }
                    }
                }
                background: Item {}
            }
        }
    }
}
