import QtQuick 2.15
import QtQuick.Controls 2.15
import cn.qingyan.cbe 1.0
import Themes 1.0
import "Common"

// The class grid: a "创建班级" tile first, then one card per class.
ViewFrame {
    id: page
    objectName: "ViewBanjiMgr_Main"
    title: "班级管理"
    backgroundSource: ""

    property CRTOViewBanjiMgr crtoView: null
    property StackView rootSV: null

    // a plain backdrop: the cards carry the content
    Rectangle { anchors.fill: parent; radius: 16; color: Qt.rgba(0, 0, 0, 0.14) }

    QtObject {
        id: rto
        property bool working: false

        // Offline the screen stays covered and empty; it loads once the server answers.
        property bool waitingForNetwork: false
        function loadComplete() {
            waitingForNetwork = LNOffline.offline
            if (waitingForNetwork)
                return
            working = true
            page.crtoView.loadClassed()
        }
        function openCreate() {
            page.wnd.mainNav.popupPage("Views/ViewBanjiMgrCreateClass.qml",
                                       { "wnd": page.wnd, "crtoView": page.crtoView })
        }
        function openCode(cls) {
            page.wnd.mainNav.popupPage("Views/ViewBanjiMgrShowCode.qml",
                                       { "wnd": page.wnd, "crtoView": page.crtoView,
                                         "bid": Number(cls.bid), "banjiCode": cls.banji_code,
                                         "banjiName": cls.banji_name })
        }
        function openMembers(cls) {
            page.rootSV.push("ViewBanjiMgrMember.qml",
                             { "wnd": page.wnd, "crtoView": page.crtoView, "rootSV": page.rootSV,
                               "bid": Number(cls.bid), "banjiName": cls.banji_name },
                             StackView.Immediate)
        }
        function dissolve(cls) {
            var answer = LNGlobal.confirmBox(page.wnd, ThemeOpts.sFM("确定要解散“{0}”吗？解散后学生将退出该班级。",
                                                                      cls.banji_name),
                                             LNGlobal.AlertQuest, true)
            if (answer !== LNGlobal.DLG_OK)
                return
            working = true
            page.crtoView.deleteBJ(Number(cls.bid))
        }
    }

    onFirstActivated: rto.loadComplete()
    Connections {
        target: LNOffline
        enabled: rto.waitingForNetwork
        function onOfflineChanged() { rto.loadComplete() }
    }

    GridView {
        id: grid
        objectName: "classGrid"
        anchors.fill: parent
        anchors.topMargin: 90
        anchors.leftMargin: 45
        anchors.rightMargin: 25
        anchors.bottomMargin: 30
        clip: true
        enabled: !rto.working
        cellWidth: 282
        cellHeight: 212
        model: null
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
        delegate: ViewBanjiMgrBJItem {
            width: grid.cellWidth - 22
            height: grid.cellHeight - 22
            onCreateClicked: rto.openCreate()
            onMembersClicked: rto.openMembers(model)
            onInviteClicked: rto.openCode(model)
            onDissolveClicked: rto.dissolve(model)
        }
    }

    BusyShield { busy: rto.working }

    Connections {
        target: page.crtoView
        function onStateNotify(t, n, m) {
            if (t === CRTOViewBanjiMgr.NTS_ClassLoaded) {
                // the controller has shown a failure already
                rto.working = false
                grid.model = page.crtoView.classedModel
            } else if (t === CRTOViewBanjiMgr.NTS_ClassDeleted) {
                rto.working = false
                ViewResult.check(page.wnd, n, m, false)
            }
        }
    }
}
