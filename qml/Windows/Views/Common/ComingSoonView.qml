import QtQuick 2.15
import Themes 1.0

// Stands in for a screen that is not part of this build yet: the frame with
// its back button and a short notice. WndMain pushes it when a view file is
// missing, so navigation never ends in a blank stack.
ViewFrame {
    id: view
    objectName: "ViewComingSoon_qml"
    title: "敬请期待"
    titleColor: "#5a3a1a"
    property string missingFile: ""

    Column {
        anchors.centerIn: parent
        spacing: 18
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 160; height: 160
            source: "qrc:/Resources/Themes/Images/Icons/Main/comingsoon.png"
            sourceSize: Qt.size(160, 160)
        }
        Text {
            objectName: "comingSoonText"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "该功能即将推出，敬请期待！"
            color: "#404040"
            font.pixelSize: 30
            font.bold: true
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "点击右上角的“返回”回到上一页。"
            color: "#6c757d"
            font.pixelSize: 18
        }
    }
}
