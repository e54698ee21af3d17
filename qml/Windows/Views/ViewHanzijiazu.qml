import QtQuick 2.15
import cn.qingyan.cbe 1.0
import Themes 1.0
import "Common"

// One character family: its characters, 48 to a page.
ViewFrame {
    id: view
    objectName: "ViewHanzijiazu_qml"
    property QtObject crtoView: null
    property int tv_type: 1
    property string familyName: ""
    title: familyName

    onFirstActivated: crtoView.loadClassItemList(tv_type)

    Connections {
        target: view.crtoView
        function onStateNotify(t, n, m) {
            if (t === CRTOViewHanzijiazu.NT_ClassItemLoaded)
                ViewResult.check(view.wnd, n, m, true)
        }
    }

    CatalogueGrid {
        id: grid
        objectName: "familyCatalogue"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 80
        model: view.crtoView ? view.crtoView.clsItemList : []
        pageSize: 48; cellWidth: 240; cellHeight: 38; gridWidth: 960; gridHeight: 456
        delegate: Item {
            objectName: "catEntry_" + entryIndex
            anchors.fill: parent
            Text {
                anchors.left: parent.left
                anchors.leftMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                text: entry.title + "<font color='#808080' size='3'>　" + entry.directory_name + "</font>"
                textFormat: Text.StyledText
                color: area.containsMouse ? ThemeValues.colorDanger : "#404040"
                font.pixelSize: area.containsMouse ? 26 : 24
                font.family: "楷体"
            }
            MouseArea {
                id: area
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: catalogue.entryClicked(entry, entryIndex)
            }
        }
        onEntryClicked: view.wnd.mainNav.pushView(Qt.resolvedUrl("ViewHanzijiazuDetail.qml"),
                                                   { "wnd": view.wnd, "crtoView": view.crtoView, "itemIndex": index })
    }

    BusyShield { controller: view.crtoView }
}
