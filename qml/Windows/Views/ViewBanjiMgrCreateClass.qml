import QtQuick 2.15
import QtQuick.Controls 2.15
import cn.qingyan.cbe 1.0
import Themes 1.0
import "Common"

// Create a class: its name and the teacher's nickname shown to the students.
PopupFrame {
    id: popup
    objectName: "ViewBanjiMgrCreateClass"
    title: "创建班级"
    panelWidth: 560
    panelHeight: 330

    property CRTOViewBanjiMgr crtoView: null

    QtObject {
        id: rto
        property bool ready: false
        property bool sending: false

        // The error text of the form, or "".
        function check(name) {
            var n = name.trim()
            if (n.length < 2 || n.length > 10)
                return "请输入 2-10 个汉字的班级名称！"
            return ""
        }
        function submit() {
            if (!ready || sending)
                return
            var err = check(txtName.text)
            if (err.length > 0) {
                LNGlobal.messageBox(popup.wnd, err, LNGlobal.AlertWarn)
                return
            }
            sending = true
            popup.crtoView.createBJ(txtName.text.trim(), txtNickname.text.trim())
        }
    }

    onAccepted: rto.submit()
    Component.onCompleted: popup.crtoView.loadInternalValues()
    Component.onDestruction: popup.crtoView.cancelInternalValuesLoad()

    Column {
        anchors.fill: parent
        anchors.topMargin: 20
        spacing: 18

        Row {
            spacing: 12
            Text {
                width: 100
                height: 40
                text: "班级名称："
                font.pixelSize: 18
                color: ThemeValues.colorGray800
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
            }
            LNTextBox {
                id: txtName
                objectName: "txtClassName"
                width: 360
                placeholderText: "2-10 个汉字班级名称"
                maximumLength: 10
                focus: true
                colorType: ThemeValues.colorTypeQYTGreen
            }
        }
        Row {
            spacing: 12
            Text {
                width: 100
                height: 40
                text: "老师昵称："
                font.pixelSize: 18
                color: ThemeValues.colorGray800
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
            }
            LNTextBox {
                id: txtNickname
                objectName: "txtTeacherName"
                width: 360
                maximumLength: 20
                text: LNGlobal.userInfo.userNickname
                colorType: ThemeValues.colorTypeQYTGreen
            }
        }
        Item { width: 1; height: 10 }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 20
            LNFAButton {
                objectName: "btnCreate"
                width: 140
                height: 44
                text: rto.ready ? "创建" : "请稍候…"
                font.pixelSize: 18
                colorStyle: ThemeValues.colorTypeQYTGreen
                enabled: rto.ready && !rto.sending
                onClicked: rto.submit()
            }
            LNFAButton {
                objectName: "btnCancel"
                width: 140
                height: 44
                text: "取消"
                font.pixelSize: 18
                colorStyle: ThemeValues.colorTypeSecondary
                onClicked: popup.close()
            }
        }
    }

    Connections {
        target: popup.crtoView
        function onStateNotify(t, n, m) {
            if (t === CRTOViewBanjiMgr.NTS_InternalValuesLoaded) {
                if (n === ThemeValues.webApi_ERROR_OK) {
                    rto.ready = true
                } else if (n !== ThemeValues.webApi_ERROR_CANCEL) {
                    LNGlobal.messageBox(popup.wnd, m, LNGlobal.AlertError)
                    popup.close()
                }
            } else if (t === CRTOViewBanjiMgr.NTS_ClassCreated) {
                rto.sending = false
                if (ViewResult.check(popup.wnd, n, m, false) === 0) {
                    LNGlobal.messageBox(popup.wnd, "创建成功。", LNGlobal.AlertSuccess)
                    popup.close()
                }
            }
        }
    }
}
