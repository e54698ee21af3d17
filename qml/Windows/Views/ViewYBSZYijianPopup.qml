import QtQuick 2.15
import QtQuick.Controls 2.15
import cn.qingyan.cbe 1.0
import Themes 1.0
import "Common"

// Feedback to the service team (sent with the teacher's sign-in).
PopupFrame {
    id: popup
    objectName: "ViewYBSZYijianPopup_qml"
    title: "意见反馈"
    panelWidth: 600
    panelHeight: 420
    readonly property int maxLength: 500

    QtObject {
        id: rto
        property bool busy: false
        property string error: ""
        function submit() {
            if (busy)
                return false
            var text = txtContent.text.trim()
            if (text.length === 0) {
                error = "请填写反馈内容！"
                return false
            }
            if (text.length > popup.maxLength) {
                error = ThemeOpts.sFM("反馈内容不能超过 {0} 个字！", popup.maxLength)
                return false
            }
            error = ""
            busy = true
            popup.wnd.sendFeed(text)
            return true
        }
    }

    // Enter starts a new line here; Ctrl+Enter sends.
    Connections {
        target: popup.wnd
        function onStateNotify(id, n, m) {
            if (id !== CWndMain.NTS_SendFeed)
                return
            rto.busy = false
            if (ViewResult.check(popup.wnd, n, m, false) === 0) {
                LNGlobal.messageBox(popup.wnd, "感谢您的反馈！", LNGlobal.AlertSuccess)
                popup.close()
            }
        }
    }

    Column {
        anchors.fill: parent
        spacing: 12
        Rectangle {
            width: parent.width
            height: 220
            radius: 4
            border.color: txtContent.activeFocus ? "#428CAB" : ThemeValues.colorGray400
            ScrollView {
                anchors.fill: parent
                anchors.margins: 2
                TextArea {
                    id: txtContent
                    objectName: "txtFeedback"
                    focus: true
                    wrapMode: TextEdit.Wrap
                    font.pixelSize: 17
                    placeholderText: "请写下您的意见或建议（Ctrl+Enter 发送）"
                    enabled: !rto.busy
                    Keys.onPressed: {
                        if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
                                && (event.modifiers & Qt.ControlModifier)) {
                            rto.submit()
                            event.accepted = true
                        } else if (event.key === Qt.Key_Escape) {
                            popup.close()
                            event.accepted = true
                        }
                    }
                }
            }
        }
        Text {
            objectName: "feedbackError"
            width: parent.width
            height: 22
            text: rto.error.length > 0 ? rto.error : ThemeOpts.sFM("{0}/{1}", txtContent.text.length, popup.maxLength)
            color: rto.error.length > 0 ? ThemeValues.colorDanger : ThemeValues.colorGray600
            horizontalAlignment: rto.error.length > 0 ? Text.AlignLeft : Text.AlignRight
            font.pixelSize: 15
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 30
            LNFAButton {
                objectName: "btnFeedbackSend"
                width: 140; height: 44
                text: "提交"
                font.pixelSize: 18
                colorStyle: ThemeValues.colorTypeQYTGreen
                outline: false
                enabled: !rto.busy
                onClicked: rto.submit()
            }
            LNFAButton {
                objectName: "btnFeedbackCancel"
                width: 140; height: 44
                text: "取消"
                font.pixelSize: 18
                colorStyle: ThemeValues.colorTypeSecondary
                outline: false
                onClicked: popup.close()
            }
        }
    }

    BusyShield { busy: rto.busy }
}
