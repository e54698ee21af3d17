import QtQuick 2.15

// Like LNShieldPanel, but key presses pass on.
Item {
    id: root
    property alias rect: bg
    property Item focusParent: parent

    anchors.fill: parent

    Rectangle {
        id: bg
        anchors.fill: parent
        color: "transparent"
    }

    Component.onCompleted: {
        if (focusParent)
            focusParent.forceActiveFocus()
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onWheel: wheel.accepted = true
    }
}
