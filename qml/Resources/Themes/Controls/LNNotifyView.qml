import QtQuick 2.15

// A short centred notice that removes itself after delay ms.
Item {
    id: root
    property string msg: "提示信息"
    property int delay: 1500
    property real hMargin: 30
    property real vMargin: 20

    anchors.centerIn: parent
    width: label.implicitWidth + 2 * hMargin
    height: label.implicitHeight + 2 * vMargin
    z: 10000

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Qt.rgba(0, 0, 0, 0.9)
    }
    Text {
        id: label
        anchors.centerIn: parent
        text: root.msg
        color: "white"
        font.pixelSize: 21
    }
    Timer {
        interval: root.delay
        running: true
        onTriggered: root.destroy()
    }
}
