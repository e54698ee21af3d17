import QtQuick 2.15
import cn.qingyan.cbe 1.0
import Themes 1.0

// A lesson sub-view with one video and/or pictures and notes: the video on
// the left, the pictures and notes on the right; without a video the
// pictures and notes take the whole view.
//   LessonMediaView { videoUrl: page.lesson.bhjj; notes: [...] }
LessonSubView {
    id: sub
    property string videoUrl: ""
    property var pictures: []
    property var notes: []
    readonly property bool hasVideo: videoUrl.length > 0
    readonly property bool hasNotes: notes.length > 0 || pictures.length > 0
    readonly property alias video: video

    VideoSubView {
        id: video
        objectName: "lessonVideo"
        visible: sub.hasVideo
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: sub.hasNotes ? parent.width * 0.66 : parent.width
        rootSV: sub.rootSV
        page: sub.page
        url: sub.videoUrl
    }
    NotesPanel {
        objectName: "lessonNotes"
        visible: sub.hasNotes
        anchors.left: sub.hasVideo ? video.right : parent.left
        anchors.leftMargin: sub.hasVideo ? 20 : 0
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        pictures: sub.pictures
        notes: sub.notes
    }
}
