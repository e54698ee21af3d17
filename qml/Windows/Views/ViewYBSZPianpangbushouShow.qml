import QtQuick 2.15
import QtQuick.Controls 2.15
import cn.qingyan.cbe 1.0
import Themes 1.0
import "Common"

// One radical: its video, the radical large in its writing grid with its
// name and picture, and the neighbouring radicals to step through.
ViewFrame {
    id: view
    objectName: "ViewYBSZPianpangbushouShow_qml"
    property int current: 0
    readonly property var radicals: wnd ? wnd.ppbsList : []
    readonly property var radical: current >= 0 && current < radicals.length ? radicals[current] : null
    title: radical ? "偏旁部首 · " + radical.catalogname : "偏旁部首"

    function step(d) {
        if (radicals.length > 0)
            current = (current + d + radicals.length) % radicals.length
    }

    VideoSubView {
        objectName: "radicalVideo"
        anchors.left: paper.left
        anchors.top: paper.top
        anchors.bottom: paper.bottom
        anchors.right: side.left
        anchors.rightMargin: 24
        rootSV: view.wnd ? view.wnd.mainNav : null
        page: view
        url: view.radical ? view.wnd.getPPBSVideoUrl(view.radical.paths, view.radical.fenbi_url) : ""
    }

    Column {
        id: side
        anchors.right: paper.right
        anchors.top: paper.top
        width: 260
        spacing: 14
        TianziGe {
            objectName: "radicalLarge"
            width: 260
            glyph: view.radical ? view.radical.medianame : ""
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: view.radical ? view.radical.catalogname : ""
            font.pixelSize: 34
            font.bold: true
            color: "#303030"
        }
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 120
            height: 120
            fillMode: Image.PreserveAspectFit
            source: view.radical ? view.radical.bs_img : ""
            asynchronous: true
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 20
            LNFAButton {
                objectName: "radicalPrev"
                text: "上一个"
                faIcon: ThemeFAFonts.fas_chevron_left
                faIconType: "fas"
                font.pixelSize: 20
                onClicked: view.step(-1)
            }
            LNFAButton {
                objectName: "radicalNext"
                text: "下一个"
                faIcon: ThemeFAFonts.fas_chevron_right
                faIconType: "fas"
                font.pixelSize: 20
                onClicked: view.step(1)
            }
        }
    }
}
