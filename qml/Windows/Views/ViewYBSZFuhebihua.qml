import QtQuick 2.15
import QtQuick.Controls 2.15
import cn.qingyan.cbe 1.0
import Themes 1.0
import "Common"

// Compound strokes: every stroke as its icon and name; a tile opens the
// stroke's video page. The list is loaded once and then kept.
ListLoadFrame {
    id: view
    objectName: "ViewYBSZFuhebihua_qml"
    title: "复合笔画"
    loadedId: CWndMain.NTS_YBBHLoaded
    // 1: a request went out; 0: the list is already held.
    load: function () { return wnd.loadFHBHList("") === 1 ? 0 : 1 }

    Grid {
        objectName: "compoundGrid"
        anchors.top: parent.top
        anchors.topMargin: 100
        anchors.horizontalCenter: parent.horizontalCenter
        columns: 5
        spacing: 18
        Repeater {
            model: view.wnd ? view.wnd.fhbhList : []
            CharTile {
                objectName: "compound_" + index
                width: 190
                height: 116
                icon: modelData.icon_url
                glyphSize: 50
                caption: modelData.sub_cate_name
                captionSize: 22
                onClicked: view.wnd.mainNav.pushView(Qt.resolvedUrl("ViewYBSZFuhebihuaShow.qml"),
                    { "wnd": view.wnd, "current": index }, modelData.sub_cate_name)
            }
        }
    }
}
