import QtQuick 2.15
import QtQuick.Controls 2.15
import cn.qingyan.cbe 1.0
import Themes 1.0
import "Common"

// The videos of one posture or pen-holding category: the player, the other
// categories to switch to, and the sections of the category (the first plays
// at once).
ViewFrame {
    id: view
    objectName: "ViewYBSZZuoziXLVideo_qml"
    title: "双姿训练"

    property string subtype: ""
    property bool penHolding: false
    property int section: 0
    property var sectionNames: []
    property int waitingFor: 0
    readonly property var categories: wnd ? wnd.getZZCatList(false).concat(wnd.getZZCatList(true)) : []

    function open(st, pen) {
        subtype = st
        penHolding = pen
        section = 0
        sectionNames = []
        video.url = ""
        var r = pen ? wnd.loadZZWBSecList(st) : wnd.loadZZSecList(st)
        if (r === 1)
            showSections()
        else if (r === 0)
            waitingFor = pen ? CWndMain.NTS_ZZWBSecLoaded : CWndMain.NTS_ZZSecLoaded
        else
            ViewResult.check(wnd, 1, "训练内容无效！", false)
    }
    function showSections() {
        sectionNames = wnd.getZZSecNames(subtype)
        play(0)
    }
    function play(i) {
        section = i
        video.url = wnd.getZZSecVideoUrl(subtype, i)
    }

    onFirstActivated: open(subtype, penHolding)

    BusyShield {
        z: 1000
        busy: view.waitingFor !== 0
    }

    Connections {
        target: view.wnd
        enabled: view.waitingFor !== 0
        function onStateNotify(t, n, m) {
            if (t !== view.waitingFor)
                return
            if (n === ThemeValues.webApi_ERROR_OK && m !== view.subtype)
                return // another category's sections
            view.waitingFor = 0
            if (ViewResult.check(view.wnd, n, m, false) === 0)
                view.showSections()
        }
    }

    VideoSubView {
        id: video
        objectName: "postureVideo"
        anchors.left: paper.left
        anchors.top: paper.top
        anchors.bottom: paper.bottom
        anchors.right: side.left
        anchors.rightMargin: 20
        rootSV: view.wnd ? view.wnd.mainNav : null
        page: view
    }

    Column {
        id: side
        anchors.right: paper.right
        anchors.top: paper.top
        width: 260
        spacing: 10
        Repeater {
            model: view.categories
            Rectangle {
                objectName: "postureCat_" + modelData.sub_type
                width: side.width
                height: 52
                radius: 8
                readonly property bool current: modelData.sub_type === view.subtype
                color: current ? "#F4B946" : "#428CAB"
                Text {
                    anchors.centerIn: parent
                    text: modelData.sub_type_name
                    color: "white"
                    font.pixelSize: 24
                    font.bold: parent.current
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: if (!parent.current) view.open(modelData.sub_type, index >= view.wnd.getZZCatList(false).length)
                }
            }
        }
        Item { width: 1; height: 10 }
        Repeater {
            model: view.sectionNames
            Rectangle {
                objectName: "postureSection_" + index
                width: side.width
                height: 50
                radius: 8
                color: index === view.section ? "#fff3d6" : "white"
                border.color: "#F4B946"
                border.width: index === view.section ? 3 : 1
                Text {
                    anchors.fill: parent
                    anchors.leftMargin: 14
                    verticalAlignment: Text.AlignVCenter
                    text: (index + 1) + ". " + modelData
                    color: "#303030"
                    font.pixelSize: 22
                    elide: Text.ElideRight
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: view.play(index)
                }
            }
        }
    }
}
