import QtQuick 2.15
import QtQuick.Controls 2.15
import cn.qingyan.cbe 1.0
import Themes 1.0

// The famous copybooks of one script (`zitiCode`: "ks", "ds", "xs" or "mjtj"):
// one card per work with its title, author and number of pages; a card opens
// the page viewer.
ListLoadFrame {
    id: view
    property string zitiCode: ""
    loadedId: CWndMain.NTS_MJMTLoaded
    load: function () { wnd.loadMJMTList(zitiCode); return 0 }

    Grid {
        objectName: "copybookGrid"
        anchors.top: parent.top
        anchors.topMargin: 110
        anchors.horizontalCenter: parent.horizontalCenter
        columns: 3
        spacing: 24
        Repeater {
            model: view.wnd ? view.wnd.zitieList : []
            Rectangle {
                objectName: "copybook_" + index
                width: 340
                height: 170
                radius: 12
                color: cardArea.containsMouse ? "#fff3d6" : "white"
                border.color: "#F4B946"
                border.width: 2
                Column {
                    anchors.fill: parent
                    anchors.margins: 18
                    spacing: 8
                    Text {
                        width: parent.width
                        text: modelData.title
                        font.family: "楷体"
                        font.pixelSize: 36
                        color: "#1a1a1a"
                        elide: Text.ElideRight
                    }
                    Text {
                        width: parent.width
                        text: modelData.work
                        font.pixelSize: 20
                        color: "#505050"
                        elide: Text.ElideRight
                    }
                    Text {
                        text: "共 " + modelData.total + " 页"
                        font.pixelSize: 20
                        color: "#808080"
                    }
                }
                MouseArea {
                    id: cardArea
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: view.wnd.mainNav.pushView(Qt.resolvedUrl("../ViewMingjiamingtieShow.qml"),
                        { "wnd": view.wnd, "book": modelData }, modelData.title)
                }
            }
        }
    }
}
