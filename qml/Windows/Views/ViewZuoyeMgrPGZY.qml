import QtQuick 2.15
import QtQuick.Controls 2.15
import cn.qingyan.cbe 1.0
import Themes 1.0
import "Common"

// Review one submission: its images large (zoom with the buttons, Ctrl+wheel
// or a double click), the stars and the remark. From the keyboard: 1-5 (or
// Ctrl+1-5 while typing) set the stars, Ctrl+Enter sends and opens the next
// submission without a review, Esc goes back. A typed remark is never lost: it
// stays on screen when sending fails and is kept as a draft when leaving.
ViewFrame {
    id: page
    objectName: "ViewZuoyeMgrPGZY"
    title: rto.item ? ThemeOpts.sFM("批改作业 · {0}", rto.item.nickname) : "批改作业"
    backAction: function () { rto.leave() }
    backgroundSource: ""

    property CRTOViewZuoyeMgr crtoView: null
    property StackView rootSV: null
    property QtObject viewParam: null
    property int row: 0

    // a plain backdrop: the cards carry the content
    Rectangle { anchors.fill: parent; radius: 16; color: Qt.rgba(0, 0, 0, 0.14) }

    QtObject {
        id: rto
        objectName: "reviewState"
        property var item: null
        property var urls: []
        property int imageIndex: 0
        property int stars: 0
        property bool sending: false
        property bool viaKeyboard: false
        property bool filling: false
        property bool movingOn: false
        readonly property int workid: page.viewParam ? page.viewParam.workid : 0

        // Shows row r of the loaded page, with its draft when there is one.
        function show(r) {
            keepDraft()
            page.row = r
            item = page.crtoView.xszyItem(r)
            urls = page.crtoView.fileUrls(r)
            imageIndex = 0
            viewer.fit()
            if (!item)
                return
            var d = page.crtoView.draft(workid, item.uid)
            filling = true
            txtRemark.text = d.remark !== undefined ? d.remark : item.work_remark
            stars = d.star !== undefined ? d.star : Number(item.star_rating)
            filling = false
            txtRemark.forceActiveFocus()
            txtRemark.cursorPosition = txtRemark.length
        }
        function keepDraft() {
            if (item && !filling)
                page.crtoView.setDraft(workid, item.uid, txtRemark.text, stars)
        }
        function setStars(n) {
            if (sending)
                return
            stars = n
            keepDraft()
        }
        // The error text of the review, or "".
        function check() {
            if (txtRemark.text.trim().length === 0)
                return "请输入评语！"
            if (stars < 1 || stars > 5)
                return "请进行星级评价！"
            return ""
        }
        function send(keyboard) {
            if (sending || !item)
                return
            var err = check()
            if (err.length > 0) {
                LNGlobal.messageBox(page.wnd, err, LNGlobal.AlertWarn)
                return
            }
            keepDraft()
            sending = true
            viaKeyboard = keyboard
            page.crtoView.pingJiaXSZY(workid, Number(item.uid), txtRemark.text.trim(), stars)
        }
        // After a review from the keyboard: the next submission without one,
        // on this page or the following ones; back to the grid when none is left.
        function next() {
            var r = page.crtoView.nextUnreviewedRow(page.row)
            if (r >= 0) {
                show(r)
            } else if (page.viewParam.hasNextPage()) {
                movingOn = true
                page.viewParam.loadPage(page.viewParam.page + 1, "review")
            } else {
                ThemeOpts.alertNotify(page.rootSV, "后面没有待评价的作业了。", 2000)
                leave()
            }
        }
        function leave() {
            keepDraft()
            item = null
            page.rootSV.pop(StackView.Immediate)
        }
    }

    Component.onCompleted: rto.show(row)
    // typing can start at once: focus given to the page goes on to the remark
    onActiveFocusChanged: if (activeFocus) txtRemark.forceActiveFocus()

    // the images
    Rectangle {
        id: imagePanel
        anchors.left: parent.left
        anchors.leftMargin: 30
        anchors.top: parent.top
        anchors.topMargin: 80
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        width: 760
        radius: 10
        color: "#2b2b2b"
        clip: true

        Flickable {
            id: viewer
            objectName: "imageViewer"
            anchors.fill: parent
            anchors.bottomMargin: rto.urls.length > 1 ? 86 : 0
            clip: true
            contentWidth: Math.max(width, img.width)
            contentHeight: Math.max(height, img.height)
            boundsBehavior: Flickable.StopAtBounds
            property real zoom: 1
            readonly property real fitScale: img.implicitWidth > 0
                                             ? Math.min(width / img.implicitWidth, height / img.implicitHeight) : 1
            function fit() { zoom = 1; contentX = 0; contentY = 0 }
            function zoomBy(f) { zoom = Math.max(0.5, Math.min(6, zoom * f)) }

            Image {
                id: img
                objectName: "imgSubmission"
                anchors.centerIn: parent
                width: implicitWidth * viewer.fitScale * viewer.zoom
                height: implicitHeight * viewer.fitScale * viewer.zoom
                asynchronous: true
                smooth: true
                mipmap: true
                source: rto.urls.length > 0 ? rto.urls[rto.imageIndex] : ""
            }
            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton
                onDoubleClicked: viewer.zoom > 1.01 ? viewer.fit() : viewer.zoomBy(2)
                onWheel: {
                    if (wheel.modifiers & Qt.ControlModifier)
                        viewer.zoomBy(wheel.angleDelta.y > 0 ? 1.2 : 1 / 1.2)
                    else
                        wheel.accepted = false
                }
            }
            ScrollBar.vertical: ScrollBar {}
            ScrollBar.horizontal: ScrollBar {}
        }

        Row {
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.top: parent.top
            anchors.topMargin: 10
            spacing: 6
            Repeater {
                model: [{ "t": ThemeFAFonts.fas_search + " +", "f": 1.25, "n": "btnZoomIn" },
                        { "t": ThemeFAFonts.fas_search + " −", "f": 0.8, "n": "btnZoomOut" },
                        { "t": ThemeFAFonts.fas_compress, "f": 0, "n": "btnZoomFit" }]
                delegate: LNFAButton {
                    objectName: modelData.n
                    width: 54; height: 34
                    text: modelData.t
                    font.family: ThemeOpts.getFAFontName("fas")
                    font.weight: Font.Black
                    colorStyle: ThemeValues.colorTypeDark
                    focusPolicy: Qt.NoFocus
                    onClicked: modelData.f > 0 ? viewer.zoomBy(modelData.f) : viewer.fit()
                }
            }
        }

        ListView {
            objectName: "thumbStrip"
            visible: rto.urls.length > 1
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 8
            height: 70
            orientation: ListView.Horizontal
            spacing: 8
            model: rto.urls
            delegate: Rectangle {
                width: 92; height: 70
                color: "transparent"
                border.width: 3
                border.color: index === rto.imageIndex ? "#F4B946" : "transparent"
                Image {
                    anchors.fill: parent
                    anchors.margins: 3
                    fillMode: Image.PreserveAspectCrop
                    asynchronous: true
                    source: modelData
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: { rto.imageIndex = index; viewer.fit() }
                }
            }
        }
    }

    // the review
    Rectangle {
        anchors.left: imagePanel.right
        anchors.leftMargin: 20
        anchors.right: parent.right
        anchors.rightMargin: 30
        anchors.top: imagePanel.top
        anchors.bottom: imagePanel.bottom
        radius: 10
        color: "white"

        Column {
            anchors.fill: parent
            anchors.margins: 20
            spacing: 12

            Text {
                text: rto.item ? ThemeOpts.sFM("提交时间：{0}", rto.item.back_time) : ""
                font.pixelSize: 15
                color: ThemeValues.colorGray600
            }
            Text {
                objectName: "txtReviewedAt"
                text: rto.item ? ThemeOpts.sFM("评价时间：{0}", rto.item.post_time) : ""
                font.pixelSize: 15
                color: ThemeValues.colorGray600
            }
            Text {
                text: "星级评价"
                font.pixelSize: 17
                font.bold: true
                color: ThemeValues.colorGray800
            }
            Row {
                objectName: "starRow"
                spacing: 6
                Repeater {
                    model: 5
                    delegate: Text {
                        objectName: "star_" + (index + 1)
                        text: index < rto.stars ? ThemeFAFonts.fas_star : ThemeFAFonts.far_star
                        font.family: ThemeOpts.getFAFontName(index < rto.stars ? "fas" : "far")
                        font.weight: index < rto.stars ? Font.Black : Font.Normal
                        font.pixelSize: 34
                        color: index < rto.stars ? "#F4B946" : ThemeValues.colorGray400
                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: rto.setStars(index + 1)
                        }
                    }
                }
            }
            Text {
                text: "评语"
                font.pixelSize: 17
                font.bold: true
                color: ThemeValues.colorGray800
            }
            Rectangle {
                width: parent.width
                height: 250
                radius: 4
                border.color: txtRemark.activeFocus ? ThemeValues.colorQYTGreen : ThemeValues.colorGray400
                ScrollView {
                    anchors.fill: parent
                    anchors.margins: 2
                    TextArea {
                        id: txtRemark
                        objectName: "txtReviewRemark"
                        wrapMode: TextEdit.Wrap
                        font.pixelSize: 17
                        selectByMouse: true
                        readOnly: rto.sending
                        placeholderText: "请输入评语"
                        KeyNavigation.tab: btnSend
                        onTextChanged: rto.keepDraft()
                    }
                }
            }
            LNFAButton {
                id: btnSend
                objectName: "btnSendReview"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 200
                height: 46
                text: rto.sending ? "正在提交…" : "提交评价"
                font.pixelSize: 19
                colorStyle: ThemeValues.colorTypeQYTGreen
                enabled: !rto.sending
                onClicked: rto.send(false)
            }
            Text {
                objectName: "txtKeyHint"
                width: parent.width
                wrapMode: Text.Wrap
                text: "快捷键：1-5 星级（输入评语时 Ctrl+1-5），Ctrl+Enter 提交并打开下一份，Esc 返回"
                font.pixelSize: 13
                color: ThemeValues.colorGray600
            }
        }
    }

    // keys: bare digits only where no text is being typed
    Keys.onPressed: {
        if (event.modifiers === Qt.NoModifier && event.key >= Qt.Key_1 && event.key <= Qt.Key_5) {
            rto.setStars(event.key - Qt.Key_0)
            event.accepted = true
        }
    }
    Repeater {
        model: 5
        delegate: Item {
            Shortcut {
                sequence: "Ctrl+" + (index + 1)
                enabled: page.isCurrent && page.visible
                onActivated: rto.setStars(index + 1)
            }
        }
    }
    Shortcut {
        sequences: ["Ctrl+Return", "Ctrl+Enter"]
        enabled: page.isCurrent && page.visible
        onActivated: rto.send(true)
    }
    Shortcut {
        sequence: "Esc"
        enabled: page.isCurrent && page.visible && !rto.sending
        onActivated: rto.leave()
    }

    BusyShield { busy: rto.sending || rto.movingOn }

    Connections {
        target: page.crtoView
        function onStateNotify(t, n, m) {
            if (t !== CRTOViewZuoyeMgr.NTS_XSZYPJFinish || !rto.sending)
                return
            rto.sending = false
            // a failure keeps the remark and the stars on screen as they are
            if (ViewResult.check(page.wnd, n, m, false) !== 0)
                return
            ThemeOpts.alertNotify(page.rootSV, "作业评价成功。", 1500)
            rto.item = null // sent: nothing of it is a draft any more
            if (rto.viaKeyboard)
                rto.next()
            else
                rto.leave()
        }
    }

    Connections {
        target: page.viewParam
        function onPageArrived(n, m, who) {
            if (who !== "review")
                return
            rto.movingOn = false
            rto.item = null
            if (ViewResult.check(page.wnd, n, m, false) !== 0) {
                page.rootSV.pop(StackView.Immediate)
                return
            }
            page.row = -1
            rto.next()
        }
    }
}
