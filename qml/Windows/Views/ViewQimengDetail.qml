import QtQuick 2.15
import "Common"

// An enlightenment lesson: its video.
ViewFrame {
    id: view
    objectName: "ViewQimengDetail_qml"
    property QtObject crto: null
    property var catItm: null
    title: catItm ? catItm.title : ""

    VideoSubView {
        objectName: "qimengVideo"
        page: view
        rootSV: view.wnd ? view.wnd.mainNav : null
        anchors.fill: parent
        anchors.leftMargin: 30
        anchors.rightMargin: 30
        anchors.topMargin: 80
        anchors.bottomMargin: 30
        url: view.catItm ? view.catItm.video_url : ""
    }
}
