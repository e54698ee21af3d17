import QtQuick 2.15
import QtQuick.Controls 2.15
import cn.qingyan.cbe 1.0
import Themes 1.0

// The video page of one stroke (basic or compound): hard-pen writing, chalk
// writing and the explanation as three videos to choose, the stroke's icon,
// name and notes, and the other strokes of its list to step through.
//   StrokeShowPage { strokes: wnd.fhbhList; current: 3; heading: "复合笔画" }
ViewFrame {
    id: view
    property var strokes: []
    property int current: 0
    property string heading: ""
    property int videoIndex: 0
    readonly property var stroke: current >= 0 && current < strokes.length ? strokes[current] : null
    readonly property var videos: _videos(stroke)
    title: stroke ? heading + " · " + stroke.sub_cate_name : heading

    function _videos(s) {
        var out = []
        if (!s)
            return out
        if (s.yingbi_url) out.push({ text: "硬笔书写", url: s.yingbi_url })
        if (s.fenbi_url) out.push({ text: "粉笔书写", url: s.fenbi_url })
        if (s.main_url) out.push({ text: "笔画讲解", url: s.main_url })
        return out
    }
    function step(d) {
        if (strokes.length > 0) {
            current = (current + d + strokes.length) % strokes.length
            videoIndex = 0
        }
    }

    Row {
        id: videoChoice
        anchors.left: parent.left
        anchors.leftMargin: 30
        anchors.top: parent.top
        anchors.topMargin: 80
        spacing: 12
        Repeater {
            model: view.videos
            Rectangle {
                objectName: "strokeVideo_" + index
                width: 150
                height: 46
                radius: 23
                color: index === view.videoIndex ? "#F4B946" : "#428CAB"
                Text {
                    anchors.centerIn: parent
                    text: modelData.text
                    color: "white"
                    font.pixelSize: 21
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: view.videoIndex = index
                }
            }
        }
    }

    VideoSubView {
        objectName: "strokeVideo"
        anchors.left: parent.left
        anchors.leftMargin: 30
        anchors.top: videoChoice.bottom
        anchors.topMargin: 12
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 30
        anchors.right: side.left
        anchors.rightMargin: 24
        rootSV: view.wnd ? view.wnd.mainNav : null
        page: view
        url: view.videoIndex < view.videos.length ? view.videos[view.videoIndex].url : ""
    }

    Column {
        id: side
        anchors.right: parent.right
        anchors.rightMargin: 30
        anchors.top: parent.top
        anchors.topMargin: 80
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 30
        width: 270
        spacing: 12
        Rectangle {
            width: 200
            height: 200
            anchors.horizontalCenter: parent.horizontalCenter
            radius: 12
            color: "white"
            border.color: "#d9383a"
            border.width: 3
            Image {
                objectName: "strokeIcon"
                anchors.fill: parent
                anchors.margins: 16
                fillMode: Image.PreserveAspectFit
                source: view.stroke ? (view.stroke.icon_url || view.stroke.sub_cate_img) : ""
                asynchronous: true
            }
        }
        Text {
            objectName: "strokeName"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: view.stroke ? view.stroke.sub_cate_name : ""
            font.pixelSize: 40
            font.family: "楷体"
            font.bold: true
            color: "#303030"
        }
        NotesPanel {
            width: parent.width
            height: parent.height - 200 - 60 - 70 - 36
            noteSize: 22
            notes: view.stroke ? view.stroke.text_content : []
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16
            LNFAButton {
                objectName: "strokePrev"
                text: "上一个"
                faIcon: ThemeFAFonts.fas_chevron_left
                faIconType: "fas"
                font.pixelSize: 20
                onClicked: view.step(-1)
            }
            LNFAButton {
                objectName: "strokeNext"
                text: "下一个"
                faIcon: ThemeFAFonts.fas_chevron_right
                faIconType: "fas"
                font.pixelSize: 20
                onClicked: view.step(1)
            }
        }
    }
}
