import QtQuick 2.15
import cn.qingyan.cbe 1.0
import Themes 1.0
import "Common"

// The recited classics: the Analects ("论语", classic 2) with its chapters
// and sentence videos. Its controller serves the deeper pages too.
ViewFrame {
    id: view
    objectName: "ViewGuoxuejingdian_qml"
    title: "演说论语"
    readonly property int gxid: 2

    CRTOViewGuoxuejingdian { id: crto; wndMain: view.wnd }

    function openCatalogue() {
        wnd.mainNav.pushView(Qt.resolvedUrl("ViewGuoxuejingdianMulu.qml"),
                             { "wnd": view.wnd, "crtoView": crto, "gxid": view.gxid })
    }

    Column {
        anchors.centerIn: parent
        spacing: 36
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "论　语"
            color: "#6b3e12"
            font.pixelSize: 120
            font.family: "迷你简少儿"
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 760
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: "《论语》记录孔子及其弟子的言行，共二十篇。跟着视频诵读经典，体会先贤的智慧。"
            color: "#404040"
            font.pixelSize: 24
        }
        Rectangle {
            objectName: "btnStartClassic"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 240; height: 64
            radius: 32
            color: startArea.containsMouse ? "#F4B946" : "#428CAB"
            border.color: "white"
            border.width: 3
            Text {
                anchors.centerIn: parent
                text: "开始学习"
                color: "white"
                font.pixelSize: 26
                font.bold: true
            }
            MouseArea {
                id: startArea
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: view.openCatalogue()
            }
        }
    }
}
