import QtQuick 2.15
import QtQuick.Controls 2.15
import cn.qingyan.cbe 1.0
import Themes 1.0
import "Common"

// The students of a class, 9 per page; paging wraps round at both ends.
ViewFrame {
    id: page
    objectName: "ViewBanjiMgrMember"
    title: ThemeOpts.sFM("{0} · 学生", banjiName)
    backAction: function () { rootSV.pop(StackView.Immediate) }
    backgroundSource: ""

    property CRTOViewBanjiMgr crtoView: null
    property StackView rootSV: null
    property int bid: 0
    property string banjiName: ""

    // a plain backdrop: the cards carry the content
    Rectangle { anchors.fill: parent; radius: 16; color: Qt.rgba(0, 0, 0, 0.14) }

    QtObject {
        id: rto
        objectName: "memberState"
        readonly property int pageSize: 9
        property int currentPage: 0     // shown page, 1-based; 0 before the first
        property int pendingPage: 0
        property int pageCount: 0
        property int total: 0
        property var members: []

        function loadPage(p) {
            pendingPage = p
            page.crtoView.loadClassMember(page.bid, p, pageSize)
        }
        // dir -1 / +1, wrapping: before page 1 comes the last page, after the last page 1.
        function turn(dir) {
            if (pageCount <= 1 || pendingPage !== 0)
                return
            var p = currentPage + dir
            if (p < 1) p = pageCount
            if (p > pageCount) p = 1
            loadPage(p)
        }
    }

    onFirstActivated: rto.loadPage(1)

    Text {
        objectName: "txtMemberTotal"
        anchors.left: parent.left
        anchors.leftMargin: 45
        anchors.top: parent.top
        anchors.topMargin: 72
        text: ThemeOpts.sFM("共 {0} 名学生", rto.total)
        font.pixelSize: 18
        color: "white"
    }

    Grid {
        id: grid
        objectName: "memberGrid"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 115
        columns: 3
        spacing: 20
        Repeater {
            model: rto.members
            delegate: Rectangle {
                width: 340; height: 150
                radius: 10
                color: "white"
                border.color: "#d6e9df"
                Image {
                    id: avatar
                    anchors.left: parent.left
                    anchors.leftMargin: 20
                    anchors.verticalCenter: parent.verticalCenter
                    width: 90; height: 90
                    fillMode: Image.PreserveAspectCrop
                    source: modelData.avatar
                    Image {
                        anchors.fill: parent
                        visible: avatar.status !== Image.Ready
                        source: "qrc:/Resources/Themes/Images/Icons/BanjiMgr/icon_teacher_HeadImg.png"
                    }
                }
                Column {
                    anchors.left: avatar.right
                    anchors.leftMargin: 18
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8
                    Text {
                        width: parent.width
                        text: modelData.nickname
                        font.pixelSize: 22
                        font.bold: true
                        color: ThemeValues.colorGray800
                        elide: Text.ElideRight
                    }
                    Text {
                        text: ThemeOpts.sFM("学号：{0}", modelData.uid)
                        font.pixelSize: 15
                        color: ThemeValues.colorGray600
                    }
                }
            }
        }
    }

    Text {
        anchors.centerIn: parent
        visible: rto.currentPage > 0 && rto.total === 0
        text: "还没有学生加入，请通过“邀请学生”把班级码发给学生。"
        font.pixelSize: 20
        color: "white"
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 40
        spacing: 24
        LNFAButton {
            objectName: "btnPrevPage"
            width: 120; height: 42
            text: "上一页"
            faIcon: ThemeFAFonts.fas_chevron_left
            faIconType: "fas"
            colorStyle: ThemeValues.colorTypeQYTGreen
            enabled: rto.pageCount > 1 && rto.pendingPage === 0
            onClicked: rto.turn(-1)
        }
        Text {
            objectName: "txtMemberPage"
            anchors.verticalCenter: parent.verticalCenter
            text: ThemeOpts.sFM("第 {0} / {1} 页", rto.currentPage, Math.max(1, rto.pageCount))
            font.pixelSize: 18
            color: "white"
        }
        LNFAButton {
            objectName: "btnNextPage"
            width: 120; height: 42
            text: "下一页"
            faIcon: ThemeFAFonts.fas_chevron_right
            faIconType: "fas"
            colorStyle: ThemeValues.colorTypeQYTGreen
            enabled: rto.pageCount > 1 && rto.pendingPage === 0
            onClicked: rto.turn(1)
        }
    }

    BusyShield { busy: rto.pendingPage !== 0 }

    Connections {
        target: page.crtoView
        function onStateNotify(t, n, m) {
            if (t !== CRTOViewBanjiMgr.NTS_MemberLoaded || rto.pendingPage === 0)
                return
            var loaded = rto.pendingPage
            rto.pendingPage = 0
            if (ViewResult.check(page.wnd, n, m, false) !== 0) {
                if (n !== ThemeValues.webApi_ERROR_CANCEL)
                    page.goBack()
                return
            }
            rto.currentPage = loaded
            rto.total = page.crtoView.classMemberTotal
            rto.pageCount = Math.ceil(rto.total / rto.pageSize)
            rto.members = page.crtoView.classMemberList
        }
    }
}
