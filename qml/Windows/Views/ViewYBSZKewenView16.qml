import QtQuick 2.15
import QtQuick.Controls 2.15
import cn.qingyan.cbe 1.0
import Themes 1.0
import "Common"

// Practising the model characters: every character to practise in its
// writing grid, and the practice sheet of the chosen one.
LessonSubView {
    id: sub
    objectName: "ViewYBSZKewenView16_qml"
    property int current: 0
    readonly property var practice: page ? (page.kwcs === 2 ? (page.groups2 ? page.groups2.fzlx : [])
                                                           : (page.content3 ? page.content3.fzlx : [])) : []
    readonly property var sheet: _sheetOf(current < practice.length ? practice[current] : "")

    function _sheetOf(glyph) {
        var chars = page ? page.modelChars : []
        for (var i = 0; i < chars.length; ++i)
            if (chars[i].glyph === glyph)
                return chars[i].picture
        return ""
    }

    Flow {
        id: flow
        objectName: "practiceChars"
        anchors.left: parent.left
        anchors.top: parent.top
        width: parent.width * 0.5
        spacing: 18
        Repeater {
            model: sub.practice
            TianziGe {
                objectName: "practiceChar_" + index
                width: 170
                glyph: modelData
                selected: index === sub.current
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: sub.current = index
                }
            }
        }
    }
    Image {
        objectName: "practiceSheet"
        anchors.left: flow.right
        anchors.leftMargin: 24
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        fillMode: Image.PreserveAspectFit
        verticalAlignment: Image.AlignTop
        source: sub.sheet
        asynchronous: true
    }
}
