import QtQuick 2.15
import QtQuick.Controls 2.15
import cn.qingyan.cbe 1.0
import Themes 1.0
import "Common"

// The model characters of the lesson explained: a strip of the characters,
// the chosen one large in its writing grid with its analysis, and its videos
// (hard pen, chalk, etymology, or the lesson's explanation).
LessonSubView {
    id: sub
    objectName: "ViewYBSZKewenView03_qml"
    property int current: 0
    property int videoIndex: 0
    readonly property var chars: page ? page.modelChars : []
    readonly property var ch: current < chars.length ? chars[current] : null
    readonly property var videos: ch ? ch.videos : []

    function choose(i) {
        current = i
        videoIndex = 0
    }

    ListView {
        id: strip
        objectName: "modelCharStrip"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 96
        orientation: ListView.Horizontal
        spacing: 12
        clip: true
        model: sub.chars
        delegate: TianziGe {
            objectName: "modelChar_" + index
            width: 90
            glyph: modelData.glyph
            selected: index === sub.current
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: sub.choose(index)
            }
        }
    }

    Column {
        id: left
        anchors.left: parent.left
        anchors.top: strip.bottom
        anchors.topMargin: 20
        anchors.bottom: parent.bottom
        width: 280
        spacing: 14
        TianziGe {
            objectName: "modelCharLarge"
            width: 280
            glyph: sub.ch ? sub.ch.glyph : ""
        }
        NotesPanel {
            width: parent.width
            height: parent.height - 294
            noteSize: 24
            notes: sub.ch ? sub.ch.notes : []
        }
    }

    Row {
        id: videoChoice
        anchors.left: left.right
        anchors.leftMargin: 24
        anchors.top: left.top
        spacing: 10
        visible: sub.videos.length > 1
        Repeater {
            model: sub.videos
            Rectangle {
                objectName: "charVideo_" + index
                width: 140
                height: 44
                radius: 22
                color: index === sub.videoIndex ? "#F4B946" : "#428CAB"
                Text {
                    anchors.centerIn: parent
                    text: modelData.text
                    color: "white"
                    font.pixelSize: 20
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: sub.videoIndex = index
                }
            }
        }
    }

    VideoSubView {
        objectName: "lessonVideo"
        anchors.left: left.right
        anchors.leftMargin: 24
        anchors.right: parent.right
        anchors.top: videoChoice.visible ? videoChoice.bottom : left.top
        anchors.topMargin: videoChoice.visible ? 12 : 0
        anchors.bottom: parent.bottom
        rootSV: sub.rootSV
        page: sub.page
        url: sub.videoIndex < sub.videos.length ? sub.videos[sub.videoIndex].url : ""
    }
}
