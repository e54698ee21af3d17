import QtQuick 2.15

// Full-parent panel that takes the focus and swallows hover and every key;
// pop-ups use it as their dimmed background (rect.color).
Rectangle {
    id: rect
    property alias rect: rect
    property Item focusParent: null

    anchors.fill: parent
    color: "transparent"
    focus: true

    // the focus parent (a focus scope above the panel) first, so that the panel
    // itself ends up with the active focus and swallows the keys
    Component.onCompleted: {
        if (focusParent)
            focusParent.forceActiveFocus()
        rect.forceActiveFocus()
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onWheel: wheel.accepted = true
    }

    Keys.onPressed: event.accepted = true
}
