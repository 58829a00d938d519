import QtQuick

// Keeps every page alive and shows only the selected one, fading it in over 160 ms each
// time the selection changes (not on the first showing).
Item {
    id: stack

    property int currentIndex: 0
    default property alias pages: holder.data

    Item {
        id: holder
        anchors.fill: parent
    }

    function apply(fade) {
        for (let i = 0; i < holder.children.length; ++i) {
            const page = holder.children[i]
            page.anchors.fill = holder
            page.visible = i === stack.currentIndex
        }
        const shown = holder.children[stack.currentIndex]
        if (fade && shown) {
            fadeIn.target = shown
            fadeIn.restart()
        }
    }

    NumberAnimation {
        id: fadeIn
        property: "opacity"
        from: 0
        to: 1
        duration: 160
    }

    onCurrentIndexChanged: apply(true)
    Component.onCompleted: apply(false)
}
