import QtQuick 2.15
import cn.qingyan.cbe 1.0
import Themes 1.0
import "Common"

// Character families: the three families to choose from. Its controller
// also serves the family pages pushed from here.
ViewFrame {
    id: view
    objectName: "ViewHanzijiazu_loader_qml"
    title: "汉字家族"

    onFirstActivated: crto.loadClassList()

    CRTOViewHanzijiazu { id: crto; wndMain: view.wnd }

    Connections {
        target: crto
        function onStateNotify(t, n, m) {
            if (t === CRTOViewHanzijiazu.NT_ClassLoaded)
                ViewResult.check(view.wnd, n, m, true)
        }
    }

    Row {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 30
        spacing: 60
        Repeater {
            model: crto.clsList
            Rectangle {
                objectName: "family_" + index
                width: 300; height: 380
                radius: 24
                color: area.containsMouse ? "#F4B946" : "#428CAB"
                border.color: "white"
                border.width: 4
                Column {
                    anchors.centerIn: parent
                    spacing: 26
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: modelData.family_name
                        color: "white"
                        font.pixelSize: 150
                        font.family: "楷体"
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: modelData.name
                        color: "white"
                        font.pixelSize: 34
                        font.bold: true
                    }
                }
                MouseArea {
                    id: area
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: view.wnd.mainNav.pushView(Qt.resolvedUrl("ViewHanzijiazu.qml"),
                                                         { "wnd": view.wnd, "crtoView": crto,
                                                           "tv_type": parseInt(modelData.type),
                                                           "familyName": modelData.name })
                }
            }
        }
    }

    BusyShield { controller: crto }
}
