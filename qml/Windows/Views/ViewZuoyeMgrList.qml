import QtQuick 2.15
import QtQuick.Controls 2.15
import cn.qingyan.cbe 1.0
import Themes 1.0
import "Common"

// The homework of one class: open its submissions, or delete it.
ViewFrame {
    id: page
    objectName: "ViewZuoyeMgrList"
    title: ThemeOpts.sFM("{0} · 作业", banjiName)
    backAction: function () { rootSV.pop(StackView.Immediate) }
    backgroundSource: ""

    property CRTOViewZuoyeMgr crtoView: null
    property StackView rootSV: null
    property QtObject viewParam: null
    property int bid: 0
    property string banjiName: ""

    // a plain backdrop: the cards carry the content
    Rectangle { anchors.fill: parent; radius: 16; color: Qt.rgba(0, 0, 0, 0.14) }

    QtObject {
        id: rto
        property bool working: false

        function loadComplete() {
            working = true
            page.crtoView.loadBJZY(page.bid, 1)
        }
        function remove(id) {
            if (LNGlobal.confirmBox(page.wnd, "确定要删除该作业吗？", LNGlobal.AlertQuest, true) !== LNGlobal.DLG_OK)
                return
            working = true
            page.crtoView.deleteBJZY(Number(id))
        }
        function openSubmissions(id, remark) {
            page.viewParam.openHomework(Number(id), remark)
            page.rootSV.push("ViewZuoyeMgrXSList.qml",
                             { "wnd": page.wnd, "crtoView": page.crtoView, "rootSV": page.rootSV,
                               "viewParam": page.viewParam },
                             StackView.Immediate)
        }
    }

    onFirstActivated: rto.loadComplete()

    ListView {
        id: list
        objectName: "homeworkList"
        anchors.fill: parent
        anchors.topMargin: 90
        anchors.leftMargin: 45
        anchors.rightMargin: 45
        anchors.bottomMargin: 30
        clip: true
        spacing: 12
        model: page.crtoView ? page.crtoView.zyList : null
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
        delegate: Rectangle {
            objectName: "homework_" + model.id
            width: list.width
            height: 110
            radius: 10
            color: "white"
            Column {
                anchors.left: parent.left
                anchors.leftMargin: 22
                anchors.right: buttons.left
                anchors.rightMargin: 20
                anchors.verticalCenter: parent.verticalCenter
                spacing: 10
                Text {
                    width: parent.width
                    text: model.remark
                    font.pixelSize: 19
                    color: ThemeValues.colorGray800
                    elide: Text.ElideRight
                    maximumLineCount: 2
                    wrapMode: Text.Wrap
                }
                Text {
                    text: ThemeOpts.sFM("{0} - {1}", model.start_time, model.end_time)
                    font.pixelSize: 15
                    color: ThemeValues.colorGray600
                }
            }
            Row {
                id: buttons
                anchors.right: parent.right
                anchors.rightMargin: 22
                anchors.verticalCenter: parent.verticalCenter
                spacing: 12
                LNFAButton {
                    objectName: "btnSubmissions_" + model.id
                    height: 42
                    text: "查看提交"
                    font.pixelSize: 16
                    colorStyle: ThemeValues.colorTypeQYTGreen
                    onClicked: rto.openSubmissions(model.id, model.remark)
                }
                LNFAButton {
                    objectName: "btnDeleteHomework_" + model.id
                    height: 42
                    text: "删除"
                    font.pixelSize: 16
                    colorStyle: ThemeValues.colorTypeDanger
                    onClicked: rto.remove(model.id)
                }
            }
        }
    }

    BusyShield { busy: rto.working }

    Connections {
        target: page.crtoView
        function onStateNotify(t, n, m) {
            if (t === CRTOViewZuoyeMgr.NTS_ZuoyeLoaded) {
                rto.working = false
                if (ViewResult.check(page.wnd, n, m, false) !== 0) {
                    if (n !== ThemeValues.webApi_ERROR_CANCEL)
                        page.goBack()
                    return
                }
                if (page.crtoView.zyList.rowCount() === 0) {
                    LNGlobal.messageBox(page.wnd, ThemeOpts.sFM("{0}无作业布置！", page.banjiName), LNGlobal.AlertInfo)
                    page.goBack()
                }
            } else if (t === CRTOViewZuoyeMgr.NTS_ZuoyeDelete) {
                rto.working = false
                if (ViewResult.check(page.wnd, n, m, false) === 0 && page.crtoView.zyList.rowCount() === 0)
                    page.goBack()
            }
        }
    }
}
