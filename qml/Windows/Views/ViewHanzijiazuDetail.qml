import QtQuick 2.15
import cn.qingyan.cbe 1.0
import Themes 1.0
import "Common"
import "Course"

// One character of a family: its chalk, hard-pen and etymology videos and
// its stroke order. The related characters of the family switch the page to
// that character in place (the stroke-order page keeps running).
ViewFrame {
    id: view
    objectName: "ViewHanzijiazuDetail_qml"
    property QtObject crtoView: null
    property int itemIndex: 0
    // 0 chalk, 1 hard pen, 2 etymology, 3 stroke order
    property int tab: 0
    property bool strokeOrderOpened: false

    readonly property var items: crtoView ? crtoView.clsItemList : []
    readonly property var item: items.length > itemIndex ? items[itemIndex] : null
    readonly property var tabTexts: ["粉笔书写", "硬笔书写", "说文解字", "笔顺演示"]

    function indexOfTitle(t) {
        for (var i = 0; i < items.length; ++i)
            if (items[i].title === t)
                return i
        return -1
    }
    function showTab(t) {
        if (t === 3) {
            strokeOrderOpened = true
            if (video.player)
                video.player.stop()
        }
        tab = t
    }

    title: item ? item.title + "　" + item.set_name : ""

    VideoSubView {
        id: video
        objectName: "familyVideo"
        page: view
        rootSV: view.wnd ? view.wnd.mainNav : null
        visible: view.tab < 3
        anchors.left: paper.left
        anchors.top: paper.top
        anchors.bottom: paper.bottom
        anchors.right: side.left
        anchors.rightMargin: 20
        url: view.item && view.tab < 3 ? MediaUrls.familyVideo(view.tab, view.item.id) : ""
    }

    Loader {
        id: strokeLoader
        anchors.fill: video
        active: view.strokeOrderOpened
        visible: view.tab === 3
        sourceComponent: StrokeOrderView {
            objectName: "strokeOrder"
            wnd: view.wnd
            swf: view.item ? MediaUrls.familyStrokeOrder(view.item.id) : ""
        }
    }

    Column {
        id: side
        anchors.right: paper.right
        anchors.top: paper.top
        width: 220
        spacing: 10
        Repeater {
            model: view.tabTexts
            Rectangle {
                objectName: "familyTab_" + index
                width: side.width; height: 56
                radius: 8
                readonly property bool selected: index === view.tab
                color: selected ? "#F4B946" : (tabArea.containsMouse ? "#5aa5c4" : "#428CAB")
                border.color: "white"
                border.width: selected ? 2 : 0
                Text {
                    anchors.centerIn: parent
                    text: modelData
                    color: "white"
                    font.pixelSize: 20
                    font.bold: parent.selected
                }
                MouseArea {
                    id: tabArea
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: view.showTab(index)
                }
            }
        }
        Text {
            topPadding: 16
            visible: view.item && view.item.words.length > 0
            text: "相关汉字"
            color: "#404040"
            font.pixelSize: 20
            font.bold: true
        }
        Flow {
            width: side.width
            spacing: 10
            Repeater {
                model: view.item ? view.item.words : []
                Rectangle {
                    objectName: "familyWord_" + index
                    readonly property int target: view.indexOfTitle(modelData)
                    width: 60; height: 60
                    radius: 8
                    color: target < 0 ? "#e0e0e0" : (wordArea.containsMouse ? "#F4B946" : "#fff3d6")
                    Text {
                        anchors.centerIn: parent
                        text: modelData
                        color: "#404040"
                        font.pixelSize: 36
                        font.family: "楷体"
                    }
                    MouseArea {
                        id: wordArea
                        anchors.fill: parent
                        enabled: parent.target >= 0
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: view.itemIndex = parent.target
                    }
                }
            }
        }
    }
}
