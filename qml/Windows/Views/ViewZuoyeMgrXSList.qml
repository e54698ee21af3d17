import QtQuick 2.15
import QtQuick.Controls 2.15
import cn.qingyan.cbe 1.0
import Themes 1.0
import "Common"

// The students' submissions of a homework, 8 per page, each with its review mark.
ViewFrame {
    id: page
    objectName: "ViewZuoyeMgrXSList"
    title: "学生作业"
    backAction: function () { rootSV.pop(StackView.Immediate) }
    backgroundSource: ""

    property CRTOViewZuoyeMgr crtoView: null
    property StackView rootSV: null
    property QtObject viewParam: null

    // a plain backdrop: the cards carry the content
    Rectangle { anchors.fill: parent; radius: 16; color: Qt.rgba(0, 0, 0, 0.14) }

    QtObject {
        id: rto
        objectName: "xsListState"
        readonly property int reviewed: page.crtoView ? page.crtoView.xszyReviewedCount : 0
        property int rows: 0

        function turn(dir) {
            var s = page.viewParam
            if (s.pageCount <= 1 || s.pendingPage !== 0)
                return
            var p = s.page + dir
            if (p < 1) p = s.pageCount
            if (p > s.pageCount) p = 1
            s.loadPage(p, "list")
        }
        function open(row) {
            page.rootSV.push("ViewZuoyeMgrPGZY.qml",
                             { "wnd": page.wnd, "crtoView": page.crtoView, "rootSV": page.rootSV,
                               "viewParam": page.viewParam, "row": row },
                             StackView.Immediate)
        }
    }

    onFirstActivated: viewParam.loadPage(1, "list")

    Text {
        objectName: "txtHomework"
        anchors.left: parent.left
        anchors.leftMargin: 45
        anchors.right: summary.left
        anchors.rightMargin: 20
        anchors.top: parent.top
        anchors.topMargin: 72
        text: page.viewParam ? page.viewParam.homeworkText : ""
        font.pixelSize: 16
        color: "white"
        elide: Text.ElideRight
    }
    Rectangle {
        id: summary
        objectName: "reviewSummary"
        anchors.right: parent.right
        anchors.rightMargin: 45
        anchors.top: parent.top
        anchors.topMargin: 66
        width: summaryText.implicitWidth + 28
        height: 32
        radius: 16
        color: rto.rows > 0 && rto.reviewed === rto.rows ? ThemeValues.colorQYTGreen : "#F4B946"
        Text {
            id: summaryText
            objectName: "txtReviewSummary"
            anchors.centerIn: parent
            text: ThemeOpts.sFM("本页已评 {0} / {1}", rto.reviewed, rto.rows)
            font.pixelSize: 16
            font.bold: true
            color: "white"
        }
    }

    GridView {
        id: grid
        objectName: "submissionGrid"
        anchors.top: parent.top
        anchors.topMargin: 112
        anchors.horizontalCenter: parent.horizontalCenter
        width: 4 * cellWidth
        height: 2 * cellHeight
        cellWidth: 275
        cellHeight: 262
        interactive: false
        model: page.crtoView ? page.crtoView.xszyList : null
        delegate: Item {
            width: grid.cellWidth
            height: grid.cellHeight
            readonly property bool reviewed: model.post_time !== "无"
            Rectangle {
                objectName: "submission_" + index
                anchors.fill: parent
                anchors.margins: 9
                radius: 10
                color: "white"
                border.width: tileArea.containsMouse ? 3 : 1
                border.color: tileArea.containsMouse ? ThemeValues.colorQYTGreen : "#d6e9df"
                Image {
                    id: thumb
                    anchors.top: parent.top
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.margins: 8
                    height: 160
                    fillMode: Image.PreserveAspectCrop
                    asynchronous: true
                    source: page.crtoView.fileUrls(index).length > 0 ? page.crtoView.fileUrls(index)[0] : ""
                }
                Rectangle {
                    objectName: "mark_" + index
                    anchors.top: thumb.top
                    anchors.right: thumb.right
                    anchors.margins: 6
                    width: markText.implicitWidth + 16
                    height: 26
                    radius: 13
                    color: reviewed ? ThemeValues.colorQYTGreen : "#F4B946"
                    Text {
                        id: markText
                        anchors.centerIn: parent
                        text: reviewed ? "已评 " + "★".repeat(Number(model.star_rating)) : "待评"
                        color: "white"
                        font.pixelSize: 14
                        font.bold: true
                    }
                }
                Text {
                    anchors.left: parent.left
                    anchors.leftMargin: 12
                    anchors.top: thumb.bottom
                    anchors.topMargin: 10
                    text: model.nickname
                    font.pixelSize: 18
                    font.bold: true
                    color: ThemeValues.colorGray800
                }
                Text {
                    anchors.left: parent.left
                    anchors.leftMargin: 12
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 10
                    text: ThemeOpts.sFM("提交 {0}", model.back_time)
                    font.pixelSize: 14
                    color: ThemeValues.colorGray600
                }
                Text {
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 10
                    text: ThemeOpts.sFM("{0} 张", page.crtoView.fileUrls(index).length)
                    font.pixelSize: 14
                    color: ThemeValues.colorGray600
                }
                MouseArea {
                    id: tileArea
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: rto.open(index)
                }
            }
        }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 32
        spacing: 24
        LNFAButton {
            objectName: "btnPrevPage"
            width: 120; height: 42
            text: "上一页"
            colorStyle: ThemeValues.colorTypeQYTGreen
            enabled: page.viewParam.pageCount > 1 && page.viewParam.pendingPage === 0
            onClicked: rto.turn(-1)
        }
        Text {
            objectName: "txtSubmissionPage"
            anchors.verticalCenter: parent.verticalCenter
            text: ThemeOpts.sFM("第 {0} / {1} 页", page.viewParam.page, Math.max(1, page.viewParam.pageCount))
            font.pixelSize: 18
            color: "white"
        }
        LNFAButton {
            objectName: "btnNextPage"
            width: 120; height: 42
            text: "下一页"
            colorStyle: ThemeValues.colorTypeQYTGreen
            enabled: page.viewParam.pageCount > 1 && page.viewParam.pendingPage === 0
            onClicked: rto.turn(1)
        }
    }

    BusyShield { busy: page.viewParam.pendingPage !== 0 && page.viewParam.requester === "list" }

    Connections {
        target: page.viewParam
        function onPageArrived(n, m, who) {
            rto.rows = page.crtoView.xszyList.rowCount()
            if (who !== "list")
                return
            if (ViewResult.check(page.wnd, n, m, false) !== 0) {
                if (n !== ThemeValues.webApi_ERROR_CANCEL)
                    page.goBack()
                return
            }
            if (rto.rows === 0) {
                LNGlobal.messageBox(page.wnd, "无学生提交作业！", LNGlobal.AlertInfo)
                page.goBack()
            }
        }
    }
}
