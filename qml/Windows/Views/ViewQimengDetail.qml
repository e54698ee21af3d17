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
        anchors.fill: paper
        url: view.catItm ? view.catItm.video_url : ""
    }
}
