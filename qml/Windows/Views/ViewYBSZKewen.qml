import QtQuick 2.15
import cn.qingyan.cbe 1.0
import Themes 1.0
import "Common"

// A textbook lesson (VT_YBKW): the tabs depend on the catalogue the lesson
// came from (wnd.kwcs); a tab's number picks the sub-view file
// ViewYBSZKewenViewNN.qml through `viewFiles`. Sub-views read the lesson
// through `page`: page.lesson (catalogue 1), page.groups2 (catalogue 2),
// page.content3 (catalogue 3), page.modelChars (any catalogue).
LessonPage {
    id: page
    objectName: "ViewYBSZKewen_qml"

    readonly property int kwcs: wnd ? wnd.kwcs : -1
    readonly property var lesson: wnd ? wnd.kwml : null
    readonly property var groups2: wnd ? wnd.mlfz2List : null
    readonly property var content3: wnd ? wnd.kwml3Content : null

    // Tab number -> sub-view file number.
    readonly property var viewFiles: ({ 1: 1, 2: 2, 3: 3, 4: 3, 14: 3, 5: 5, 7: 7, 6: 9, 9: 9, 10: 10, 8: 11,
                                        11: 11, 12: 12, 13: 12, 15: 13, 16: 14, 17: 15, 18: 16 })
    subViewUrl: function (v) {
        return Qt.resolvedUrl("ViewYBSZKewenView" + ThemeOpts.padStart(viewFiles[v] || 1, 2) + ".qml")
    }

    readonly property var tabs1: [
        { text: "1.静心三分钟", view: 1 },
        { text: "2.笔画讲解", view: 2 },
        { text: "3.笔画练习", view: 5 },
        { text: "4.范字讲解", view: 3 },
        { text: "5.书写方法", view: 6 },
        { text: "6.结构特点", view: 10 },
        { text: "7.字体结构", view: 12 },
        { text: "8.课堂练习", view: 7 }
    ]
    readonly property var tabs2: [
        { text: "1.静心三分钟", view: 1 },
        { text: "2.偏旁书写", view: 15 },
        { text: "3.偏旁讲解", view: 16 },
        { text: "4.偏旁练习", view: 17 },
        { text: "5.范字讲解", view: 4 },
        { text: "6.范字练习", view: 18 }
    ]
    readonly property var tabs3: [
        { text: "1.静心三分钟", view: 1 },
        { text: "2.笔画讲解", view: 8 },
        { text: "3.范字讲解", view: 14 },
        { text: "4.字体结构", view: 13 },
        { text: "5.范字练习", view: 18 }
    ]
    tabs: kwcs === 2 ? tabs2 : (kwcs === 3 ? tabs3 : tabs1)
    title: lesson ? lesson.kwbt : ""

    // The calm-down video of the open lesson, whatever its catalogue.
    readonly property string jxsfzUrl: kwcs === 2 ? (groups2 ? groups2.jxsfz : "")
                                     : kwcs === 3 ? (content3 ? content3.jxsfz : "")
                                     : (lesson ? lesson.jxsfz : "")

    // The model characters of the open lesson as
    // [{glyph, notes, videos: [{text, url}], picture}], whatever its catalogue.
    readonly property var modelChars: _modelChars()
    function _modelChars() {
        var out = []
        var i
        if (kwcs === 1 && wnd) {
            var groups = wnd.mlfzList
            for (i = 0; i < groups.length; ++i)
                out.push({ glyph: groups[i].kwfz, notes: [groups[i].fzjx], picture: "",
                           videos: [{ text: "范字讲解", url: groups[i].jxsfz }] })
            return out
        }
        var list = kwcs === 2 ? (groups2 ? groups2.fzjj : []) : (content3 ? content3.fzjj : [])
        for (i = 0; i < list.length; ++i) {
            var c = list[i]
            var videos = []
            if (c.is_yingbi) videos.push({ text: "硬笔书写", url: c.gangbi })
            if (c.is_fenbi) videos.push({ text: "粉笔书写", url: c.fenbi })
            if (c.is_swjz) videos.push({ text: "说文解字", url: c.swjz })
            out.push({ glyph: c.kwfz, notes: [c.fzjx], picture: c.img_fzlx, videos: videos })
        }
        return out
    }

    // Every video of this lesson is in the video cache: it plays without the network.
    Rectangle {
        objectName: "lessonCachedMark"
        readonly property var lessonState: page.lesson
                                           ? (LNOfflineLessons.revision,
                                              LNOfflineLessons.textbookLesson(page.kwcs, page.lesson.number))
                                           : null
        visible: lessonState !== null && lessonState.cached === true
        // left of the back button, above the tabs
        anchors.right: parent.right
        anchors.rightMargin: 155
        anchors.top: parent.top
        anchors.topMargin: 32
        width: lessonCachedText.implicitWidth + 16
        height: 26
        radius: 13
        color: "#45b77c"
        Text {
            id: lessonCachedText
            anchors.centerIn: parent
            text: "已缓存"
            font.pixelSize: 14
            color: "white"
        }
    }
}
