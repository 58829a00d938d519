import QtQuick

// The shell's pages: each is made the first time it is shown and then kept alive, so its
// scroll position, filters and inputs survive while another page is shown. Only the
// selected page is visible; each change of selection fades it in over 160 ms (the first
// showing is not faded). `pages` is the shell model's list of every page.
Item {
    id: stack

    property int currentIndex: 0
    property var pages: []
    // The page items made so far, by index (for tests).
    function pageAt(index) {
        const slot = slots.itemAt(index)
        return slot ? slot.item : null
    }

    property bool _started: false

    Repeater {
        id: slots
        model: stack.pages

        delegate: Loader {
            id: slot
            required property var modelData
            required property int index
            readonly property bool current: index === stack.currentIndex

            anchors.fill: parent
            visible: current

            function show(fade) {
                if (!item) {
                    if (modelData.source)
                        setSource(modelData.source)
                    else
                        setSource(Qt.resolvedUrl("PagePlaceholder.qml"),
                                  { titleKey: modelData.titleKey })
                }
                if (fade && item) {
                    fadeIn.target = item
                    fadeIn.restart()
                }
            }

            onCurrentChanged: if (current) show(stack._started)
            Component.onCompleted: if (current) show(false)
        }
    }

    NumberAnimation {
        id: fadeIn
        property: "opacity"
        from: 0
        to: 1
        duration: 160
    }

    Component.onCompleted: _started = true
}
