import QtQuick 2.15
import QtQuick.Controls 2.15
import cn.qingyan.cbe 1.0
import Themes 1.0
import "Common"

// Basic strokes, one row per kind (横, 竖, 撇 ...): each stroke as its icon and
// name; a tile opens the stroke's video page.
ListLoadFrame {
    id: view
    objectName: "ViewYBSZJibenbihua_qml"
    title: "基本笔画"
    loadedId: CWndMain.NTS_YBBHLoaded
    load: function () { wnd.loadYBBHList(""); return 0 }

    Flickable {
        anchors.fill: parent
        anchors.topMargin: 90
        anchors.leftMargin: 50
        anchors.rightMargin: 40
        anchors.bottomMargin: 64
        clip: true
        contentHeight: rows.height
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { }
        Column {
            id: rows
            spacing: 14
            Repeater {
                model: view.wnd ? view.wnd.ybbhList : []
                Row {
                    id: kind
                    property var strokes: modelData.sub_cate
                    property int kindIndex: index
                    spacing: 14
                    TianziGe {
                        width: 96
                        glyph: modelData.cate_name
                    }
                    Repeater {
                        model: kind.strokes
                        CharTile {
                            objectName: "stroke_" + kind.kindIndex + "_" + index
                            width: 150
                            height: 96
                            icon: modelData.icon_url
                            glyphSize: 44
                            caption: modelData.sub_cate_name
                            captionSize: 20
                            onClicked: view.wnd.mainNav.pushView(Qt.resolvedUrl("ViewYBSZJibenbihuaShow.qml"),
                                { "wnd": view.wnd, "strokes": kind.strokes, "current": index }, modelData.sub_cate_name)
                        }
                    }
                }
            }
        }
    }
}
