import QtQuick 2.15
import cn.qingyan.cbe 1.0
import Themes 1.0
import "Common"
import "../WndLoginChecks.js" as Checks

// Change the password of the signed-in teacher.
PopupFrame {
    id: popup
    objectName: "ViewYBSZModPWDPopup_qml"
    title: "修改密码"
    panelWidth: 560
    panelHeight: 400

    QtObject {
        id: rto
        property bool busy: false
        property string error: ""
        function submit() {
            if (busy)
                return false
            error = Checks.checkPasswordChange(txtCurrent.text, txtNew.text, txtConfirm.text)
            if (error.length > 0)
                return false
            busy = true
            popup.wnd.modifyPWD(txtCurrent.text, txtNew.text)
            return true
        }
        function cancel() {
            popup.wnd.cancelModifyPWD()
            popup.close()
        }
    }

    onAccepted: rto.submit()

    Connections {
        target: popup.wnd
        function onStateNotify(id, n, m) {
            if (id !== CWndMain.NTS_ModPWD)
                return
            rto.busy = false
            if (ViewResult.check(popup.wnd, n, m, false) === 0) {
                LNGlobal.messageBox(popup.wnd, "密码修改成功！", LNGlobal.AlertSuccess)
                popup.close()
            }
        }
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 10
        spacing: 16
        FieldRow {
            label: "当前密码："
            LNTextBox {
                id: txtCurrent
                objectName: "txtCurrent"
                width: 300
                height: 44
                font.pixelSize: 18
                echoMode: TextInput.Password
                maximumLength: 20
                enabled: !rto.busy
                focus: true
            }
        }
        FieldRow {
            label: "输入新密码："
            LNTextBox {
                id: txtNew
                objectName: "txtNew"
                width: 300
                height: 44
                font.pixelSize: 18
                echoMode: TextInput.Password
                maximumLength: 20
                enabled: !rto.busy
            }
        }
        FieldRow {
            label: "确认新密码："
            LNTextBox {
                id: txtConfirm
                objectName: "txtConfirm"
                width: 300
                height: 44
                font.pixelSize: 18
                echoMode: TextInput.Password
                maximumLength: 20
                enabled: !rto.busy
            }
        }
        Text {
            objectName: "modPwdError"
            width: 440
            height: 40
            anchors.horizontalCenter: parent.horizontalCenter
            text: rto.error
            color: ThemeValues.colorDanger
            font.pixelSize: 15
            wrapMode: Text.WordWrap
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 30
            LNFAButton {
                objectName: "btnModPwdOK"
                width: 140; height: 44
                text: "确定"
                font.pixelSize: 18
                colorStyle: ThemeValues.colorTypeQYTGreen
                outline: false
                enabled: !rto.busy
                onClicked: rto.submit()
            }
            LNFAButton {
                objectName: "btnModPwdCancel"
                width: 140; height: 44
                text: "取消"
                font.pixelSize: 18
                colorStyle: ThemeValues.colorTypeSecondary
                outline: false
                onClicked: rto.cancel()
            }
        }
    }
    component FieldRow: Row {
        property alias label: labelText.text
        spacing: 10
        Text {
            id: labelText
            width: 130
            height: 44
            horizontalAlignment: Text.AlignRight
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: 18
            color: ThemeValues.colorBody
        }
    }

    BusyShield { busy: rto.busy }
}
