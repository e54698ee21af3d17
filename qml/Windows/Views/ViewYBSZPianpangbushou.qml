import QtQuick 2.15
import QtQuick.Controls 2.15
import cn.qingyan.cbe 1.0
import Themes 1.0
import "Common"

// Radicals: every radical as a large character with its name; a tile opens
// the radical's video page.
ListLoadFrame {
    id: view
    objectName: "ViewYBSZPianpangbushou_qml"
    title: "偏旁部首"
    loadedId: CWndMain.NTS_PPBSLoaded
    load: function () { wnd.loadPPBSList(""); return 0 }

    Flickable {
        anchors.fill: parent
        anchors.topMargin: 100
        anchors.leftMargin: 60
        anchors.rightMargin: 40
        anchors.bottomMargin: 64
        clip: true
        contentHeight: grid.height
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { }
        Grid {
            id: grid
            objectName: "radicalGrid"
            columns: 8
            spacing: 16
            Repeater {
                model: view.wnd ? view.wnd.ppbsList : []
                CharTile {
                    objectName: "radical_" + index
                    width: 116
                    height: 130
                    glyph: modelData.medianame
                    glyphSize: 60
                    caption: modelData.catalogname
                    captionSize: 19
                    onClicked: view.wnd.mainNav.pushView(Qt.resolvedUrl("ViewYBSZPianpangbushouShow.qml"),
                        { "wnd": view.wnd, "current": index }, modelData.catalogname)
                }
            }
        }
    }
}
