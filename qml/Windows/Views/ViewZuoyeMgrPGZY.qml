import QtQuick 2.15
import QtQuick.Controls 2.15
import cn.qingyan.cbe 1.0
import Themes 1.0
import "Common"

// Review one submission: its images large (zoom with the buttons, Ctrl+wheel
// or a double click), the stars and the remark. It opens with the focus on the
// page, where the keys 1-5 set the stars; a click or Tab goes to the remark
// (where Ctrl+1-5 set them). Ctrl+Enter sends and opens the next submission
// without a review, Esc goes back. A typed remark is never lost: it stays on
// screen when sending fails and is kept as a draft when leaving. The state of
// the review is the controller's `review`; this page shows it.
ViewFrame {
    id: page
    objectName: "ViewZuoyeMgrPGZY"
    title: review && review.item ? ThemeOpts.sFM("批改作业 · {0}", review.item.nickname) : "批改作业"
    backAction: function () { leave() }
    backgroundSource: ""

    property CRTOViewZuoyeMgr crtoView: null
    property StackView rootSV: null
    property QtObject viewParam: null
    property int row: 0

    readonly property QtObject review: crtoView ? crtoView.review : null
    readonly property int workid: viewParam ? viewParam.workid : 0
    property int imageIndex: 0
    property bool movingOn: false     // the next page of submissions is on its way

    function send(keyboard) {
        var err = review.send(keyboard)
        if (err.length > 0)
            LNGlobal.messageBox(page.wnd, err, LNGlobal.AlertWarn)
    }
    // After a review from the keyboard: the next submission without one,
    // on this page or the following ones; back to the grid when none is left.
    function next() {
        if (review.next())
            return
        if (viewParam.hasNextPage()) {
            movingOn = true
            viewParam.loadPage(viewParam.page + 1, "review")
        } else {
            ThemeOpts.alertNotify(page.rootSV, "后面没有待评价的作业了。", 2000)
            leave()
        }
    }
    function leave() {
        review.leave()
        page.rootSV.pop(StackView.Immediate)
    }

    // a plain backdrop: the cards carry the content
    Rectangle { anchors.fill: parent; radius: 16; color: Qt.rgba(0, 0, 0, 0.14) }

    Component.onCompleted: review.open(workid, row)
    onActivated: page.forceActiveFocus()
    KeyNavigation.tab: txtRemark

    Connections {
        target: page.review
        // A submission opened: its first image whole, the focus on the page.
        function onItemChanged() {
            if (!review.item)
                return
            page.row = review.row
            page.imageIndex = 0
            viewer.fit()
            txtRemark.text = review.remark
            txtRemark.cursorPosition = txtRemark.length
            page.forceActiveFocus()
        }
        function onRemarkChanged() {
            if (txtRemark.text !== review.remark)
                txtRemark.text = review.remark
        }
        function onFinished(n, m) {
            // a failure keeps the remark and the stars on screen as they are
            if (ViewResult.check(page.wnd, n, m, false) !== 0)
                return
            ThemeOpts.alertNotify(page.rootSV, "作业评价成功。", 1500)
            if (review.viaKeyboard)
                next()
            else
                leave()
        }
    }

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
            anchors.bottomMargin: review.urls.length > 1 ? 86 : 0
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
                source: review.urls.length > 0 ? review.urls[page.imageIndex] : ""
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
            visible: review.urls.length > 1
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 8
            height: 70
            orientation: ListView.Horizontal
            spacing: 8
            model: review.urls
            delegate: Rectangle {
                width: 92; height: 70
                color: "transparent"
                border.width: 3
                border.color: index === page.imageIndex ? "#F4B946" : "transparent"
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
                    onClicked: { page.imageIndex = index; viewer.fit() }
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
                text: review.item ? ThemeOpts.sFM("提交时间：{0}", review.item.back_time) : ""
                font.pixelSize: 15
                color: ThemeValues.colorGray600
            }
            Text {
                objectName: "txtReviewedAt"
                text: review.item ? ThemeOpts.sFM("评价时间：{0}", review.item.post_time) : ""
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
                        text: index < review.stars ? ThemeFAFonts.fas_star : ThemeFAFonts.far_star
                        font.family: ThemeOpts.getFAFontName(index < review.stars ? "fas" : "far")
                        font.weight: index < review.stars ? Font.Black : Font.Normal
                        font.pixelSize: 34
                        color: index < review.stars ? "#F4B946" : ThemeValues.colorGray400
                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: review.stars = index + 1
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
                        readOnly: review.sending
                        placeholderText: "请输入评语"
                        KeyNavigation.tab: btnSend
                        onTextChanged: if (review && review.item) review.remark = text
                    }
                }
            }
            LNFAButton {
                id: btnSend
                objectName: "btnSendReview"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 200
                height: 46
                text: review.sending ? "正在提交…" : "提交评价"
                font.pixelSize: 19
                colorStyle: ThemeValues.colorTypeQYTGreen
                enabled: !review.sending
                onClicked: page.send(false)
            }
            Text {
                objectName: "txtKeyHint"
                width: parent.width
                wrapMode: Text.Wrap
                text: "快捷键：1-5 星级（输入评语时 Ctrl+1-5），Tab 或点击写评语，Ctrl+Enter 提交并打开下一份，Esc 返回"
                font.pixelSize: 13
                color: ThemeValues.colorGray600
            }
        }
    }

    // keys: bare digits only where no text is being typed
    Keys.onPressed: {
        if (event.modifiers === Qt.NoModifier && event.key >= Qt.Key_1 && event.key <= Qt.Key_5) {
            review.stars = event.key - Qt.Key_0
            event.accepted = true
        }
    }
    Repeater {
        model: 5
        delegate: Item {
            Shortcut {
                sequence: "Ctrl+" + (index + 1)
                enabled: page.isCurrent && page.visible
                onActivated: review.stars = index + 1
            }
        }
    }
    Shortcut {
        sequences: ["Ctrl+Return", "Ctrl+Enter"]
        enabled: page.isCurrent && page.visible
        onActivated: page.send(true)
    }
    Shortcut {
        sequence: "Esc"
        enabled: page.isCurrent && page.visible && !review.sending
        onActivated: page.leave()
    }

    BusyShield { busy: review.sending || page.movingOn }

    Connections {
        target: page.viewParam
        function onPageArrived(n, m, who) {
            if (who !== "review")
                return
            page.movingOn = false
            review.leave()
            if (ViewResult.check(page.wnd, n, m, false) !== 0) {
                page.rootSV.pop(StackView.Immediate)
                return
            }
            next()
        }
    }
}
