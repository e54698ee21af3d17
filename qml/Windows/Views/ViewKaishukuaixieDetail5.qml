import QtQuick 2.15
import "Common"
import "Course"

// 范字笔顺: the stroke order of each model character. The animation page
// stays and switches movies when another character is chosen.
LessonSubView {
    id: sub
    objectName: "kaishuStrokeOrder"
    readonly property var items: page && page.info
        ? page.info.fzjj.filter(function (c) { return c.is_bishun === 1 && String(c.bishun) !== "" }) : []
    property int current: 0

    StrokeOrderView {
        objectName: "strokeOrder"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.bottom: strip.top
        anchors.bottomMargin: 16
        width: height
        wnd: sub.wnd
        swf: sub.items.length > sub.current ? sub.items[sub.current].bishun : ""
    }

    ItemStrip {
        id: strip
        objectName: "lessonItems"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        items: sub.items
        textRole: "kwfz"
        current: sub.current
        onChosen: sub.current = index
    }
}
