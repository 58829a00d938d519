import QtQuick
import QtQuick.Controls
import Parlorbox.Base

// A field for an amount of money. The number reads left to right in every language and its
// currency symbol stays just before it, as money is written on screen; the two start at the
// field's start edge, the right one in a right-to-left language, where the cursor of the
// empty field waits too.
TextField {
    id: field

    // Shown before the number; none when empty.
    property string symbol
    // Between the field's edge and its text (or its symbol).
    property real edgePadding: 8

    readonly property bool mirrored: LayoutMirroring.enabled
    readonly property real symbolRoom: symbol === "" ? 0 : symbolLabel.implicitWidth + 8
    // The width of what the symbol stands before: the number, or the hint while none is typed.
    readonly property real runWidth: text !== "" ? contentWidth
                                                 : placeholderText !== "" ? hintMetrics.advanceWidth
                                                                          : 0

    placeholderTextColor: AppTheme.placeholderText
    inputMethodHints: Qt.ImhFormattedNumbersOnly
    // Set, not implied: an implied alignment follows the digits' own direction, always left.
    horizontalAlignment: TextInput.AlignLeft
    leftPadding: edgePadding + symbolRoom
    rightPadding: edgePadding

    TextMetrics {
        id: hintMetrics

        font: field.font
        text: field.placeholderText
    }

    Label {
        id: symbolLabel

        objectName: "amountSymbol"
        visible: field.symbol !== ""
        // Positioned, not anchored: in a mirrored layout it follows the number's left end.
        x: field.mirrored ? Math.max(field.edgePadding,
                                     field.width - field.rightPadding - field.runWidth
                                     - field.symbolRoom)
                          : field.edgePadding
        anchors.verticalCenter: parent.verticalCenter
        text: field.symbol
        color: AppTheme.status.mutedText
        font: field.font
    }
}
