import QtQuick 2.15
import cn.qingyan.cbe 1.0
import Themes 1.0

// Covers a screen that lives on the server while the client is offline: one
// clear message instead of half-loaded lists and an error per call.
//   text   the message ("班级与作业需要联网" unless given)
// It leaves the screen's title row (and its back button) free.
Rectangle {
    id: shield
    objectName: "needsNetworkShield"
    property string text: LNOffline.classesNeedNetworkText

    anchors.fill: parent
    anchors.topMargin: 120
    anchors.leftMargin: 90
    anchors.rightMargin: 90
    anchors.bottomMargin: 40
    radius: 16
    visible: LNOffline.offline
    z: 100
    color: Qt.rgba(1, 1, 1, 0.96)

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onWheel: wheel.accepted = true
    }

    Column {
        anchors.centerIn: parent
        spacing: 14
        Text {
            objectName: "needsNetworkText"
            anchors.horizontalCenter: parent.horizontalCenter
            text: shield.text
            font.pixelSize: 26
            font.weight: Font.DemiBold
            color: ThemeValues.colorBody
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "网络恢复后，此页会自动可用。"
            font.pixelSize: 16
            color: ThemeValues.colorSpan
        }
    }
}
