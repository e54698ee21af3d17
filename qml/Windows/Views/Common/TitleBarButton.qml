import QtQuick 2.15
import cn.qingyan.cbe 1.0
import Themes 1.0

// A button of the main window's title bar: a large icon (tall bar) or a small
// icon with its text (short bar). Hit-test visible, so the frameless window
// does not treat a press on it as a drag.
Rectangle {
    id: btn

    property string text: ""
    property url icon
    property bool large: false
    signal clicked()

    LNWindow.hitTestVisible: true
    width: large ? 96 : row.implicitWidth + 20
    height: large ? 90 : 30
    radius: large ? 8 : 0
    color: area.containsMouse ? (large ? Qt.rgba(1, 1, 1, 0.18) : "#8ab9bd") : "transparent"

    Column {
        visible: btn.large
        anchors.centerIn: parent
        spacing: 4
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 52; height: 52
            source: btn.icon
            sourceSize: Qt.size(52, 52)
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: btn.text
            color: "white"
            font.pixelSize: 15
        }
    }
    Row {
        id: row
        visible: !btn.large
        anchors.centerIn: parent
        spacing: 6
        Image {
            anchors.verticalCenter: parent.verticalCenter
            width: 18; height: 18
            source: btn.icon
            sourceSize: Qt.size(18, 18)
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: btn.text
            color: "white"
            font.pixelSize: 14
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: btn.clicked()
    }
}
