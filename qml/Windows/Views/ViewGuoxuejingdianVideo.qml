import QtQuick 2.15
import "Common"

// One sentence of a classic: its video and the original text ("原文").
ViewFrame {
    id: view
    objectName: "ViewGuoxuejingdianVideo_qml"
    property var chapter: null
    property var section: null
    title: chapter ? chapter.name : ""

    VideoSubView {
        objectName: "classicVideo"
        page: view
        rootSV: view.wnd ? view.wnd.mainNav : null
        anchors.left: paper.left
        anchors.top: paper.top
        anchors.bottom: paper.bottom
        anchors.right: text.left
        anchors.rightMargin: 20
        url: view.section ? view.section.video_url : ""
    }

    Column {
        id: text
        objectName: "classicText"
        anchors.right: paper.right
        anchors.top: paper.top
        width: 320
        spacing: 18
        Text {
            text: "原文"
            color: "#404040"
            font.pixelSize: 26
            font.bold: true
        }
        Text {
            width: text.width
            text: view.section ? view.section.title : ""
            wrapMode: Text.WrapAnywhere
            color: "#404040"
            font.pixelSize: 40
            lineHeight: 1.3
            font.family: "迷你简少儿"
        }
        Text {
            visible: view.section !== null
            text: view.section ? "点赞 " + view.section.like_num + "　　播放 " + view.section.view_num : ""
            color: "#808080"
            font.pixelSize: 16
        }
    }
}
