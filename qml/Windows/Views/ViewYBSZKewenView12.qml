import QtQuick 2.15
import QtQuick.Controls 2.15
import cn.qingyan.cbe 1.0
import Themes 1.0
import "Common"

// Character structure: the structure types of the lesson (左右结构, 上下结构 ...),
// the characters of the chosen type in their writing grids, and for the chosen
// character how its parts divide the grid and how to write it.
LessonSubView {
    id: sub
    objectName: "ViewYBSZKewenView12_qml"
    property int current: -1
    property int charIndex: 0
    // The NotifyState id this view waits for, 0 when none.
    property int waitingFor: 0
    readonly property var groups: wnd ? wnd.kwztjg : []
    readonly property var group: current >= 0 && current < groups.length ? groups[current] : null
    readonly property var chars: group ? group.jgsz : []
    readonly property var ch: charIndex < chars.length ? chars[charIndex] : null
    readonly property string lessonCode: page && page.lesson ? page.lesson.number : ""

    function select(i) {
        current = i
        charIndex = 0
        if (!group) {
            waitingFor = 0
            return
        }
        waitingFor = CWndMain.NTS_KWZTJGSZLoaded
        wnd.loadKWZJTGSZ(lessonCode, group.type)
    }

    Component.onCompleted: {
        if (!wnd || lessonCode.length === 0)
            return
        // The groups held may belong to another lesson: ask for this one's.
        waitingFor = CWndMain.NTS_KWMLFZLoaded
        wnd.loadKWZJTG(lessonCode)
    }

    Connections {
        target: sub.wnd
        enabled: sub.waitingFor !== 0
        function onStateNotify(t, n, m) {
            if (t !== sub.waitingFor)
                return
            sub.waitingFor = 0
            if (ViewResult.check(sub.wnd, n, m, false) === 0 && t === CWndMain.NTS_KWMLFZLoaded)
                sub.select(0)
        }
    }

    BusyShield {
        z: 100
        busy: sub.waitingFor !== 0
    }

    Row {
        id: typeRow
        anchors.left: parent.left
        anchors.top: parent.top
        spacing: 12
        Repeater {
            model: sub.groups
            Rectangle {
                objectName: "structureType_" + index
                width: typeText.implicitWidth + 40
                height: 52
                radius: 26
                color: index === sub.current ? "#F4B946" : "#428CAB"
                Text {
                    id: typeText
                    anchors.centerIn: parent
                    text: modelData.type
                    color: "white"
                    font.pixelSize: 24
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: sub.select(index)
                }
            }
        }
    }

    Flow {
        id: charFlow
        objectName: "structureChars"
        anchors.left: parent.left
        anchors.top: typeRow.bottom
        anchors.topMargin: 20
        width: 440
        spacing: 14
        Repeater {
            model: sub.chars
            TianziGe {
                objectName: "structureChar_" + index
                width: 130
                glyph: modelData.word
                selected: index === sub.charIndex
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: sub.charIndex = index
                }
            }
        }
    }

    Column {
        anchors.left: charFlow.right
        anchors.leftMargin: 30
        anchors.right: parent.right
        anchors.top: charFlow.top
        anchors.bottom: parent.bottom
        spacing: 16
        visible: sub.ch !== null
        TianziGe {
            objectName: "structureCharLarge"
            width: 240
            glyph: sub.ch ? sub.ch.word : ""
        }
        NotesPanel {
            width: parent.width
            height: parent.height - 256
            noteSize: 24
            notes: sub.ch ? [sub.ch.jgflgcfx, sub.ch.miaoshu] : []
        }
    }
}
