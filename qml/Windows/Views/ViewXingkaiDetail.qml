import QtQuick 2.15
import "Common"
import "Course"

// A running-script lesson: its calligraphy video ("书法视频") and the points to watch.
CourseLesson {
    id: page
    objectName: "ViewXingkaiDetail_qml"
    tabs: []

    VideoSubView {
        id: video
        objectName: "xingkaiVideo"
        page: page
        rootSV: page.rootSV
        anchors.left: paper.left
        anchors.top: paper.top
        anchors.bottom: paper.bottom
        anchors.right: aside.left
        anchors.rightMargin: 20
        url: page.info ? page.info.shufa : ""
    }

    Column {
        id: aside
        objectName: "xingkaiAside"
        anchors.right: paper.right
        anchors.top: video.top
        width: 300
        spacing: 14
        Text {
            text: "书法视频"
            color: "#404040"
            font.pixelSize: 24
            font.bold: true
        }
        Repeater {
            // A plain array: the C++ list of texts is no model for a Repeater.
            model: page.info ? Array.prototype.slice.call(page.info.shufa_aside) : []
            Text {
                objectName: "xingkaiNote_" + index
                width: aside.width
                text: "· " + modelData
                wrapMode: Text.WordWrap
                color: "#404040"
                font.pixelSize: 18
            }
        }
    }
}
