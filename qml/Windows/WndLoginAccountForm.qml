import QtQuick 2.15
import QtQuick.Controls 2.15
import cn.qingyan.cbe 1.0
import Themes 1.0
import "WndLoginChecks.js" as Checks

// The form shared by registration (viewType 1) and password reset (viewType 2).
// A focus scope: when the stack gives the view the focus, its first field takes it.
FocusScope {
    id: view
    focus: true
    property int viewType: 1
    property var wnd
    property var viewParam
    property string title: ""
    property string mainButtonText: ""
    property color mainButtonColor: ThemeValues.colorInfo
    readonly property int notifyId: viewType === 1 ? CWndLogin.NT_Register : CWndLogin.NT_FPWD

    // Enter in any field submits the form, as the button does.
    Keys.onReturnPressed: if (!rto.busy) rto.submit()
    Keys.onEnterPressed: if (!rto.busy) rto.submit()
    Component.onCompleted: txtMobile.input.focus = true

    QtObject {
        id: rto
        property bool busy: false

        function sendSms() {
            var err = Checks.checkMobile(txtMobile.text)
            if (err.length > 0) {
                view.viewParam.showError(err)
                return false
            }
            return view.viewParam.requestSMS(txtMobile.text)
        }

        function submit() {
            var err = Checks.checkAccountForm(txtMobile.text, txtPassword.text, txtSms.text)
            if (err.length > 0) {
                view.viewParam.showError(err)
                return false
            }
            busy = true
            shield.show()
            if (view.viewType === 1)
                view.wnd.doReg(txtMobile.text, txtPassword.text, txtSms.text)
            else
                view.wnd.doFPWD(txtMobile.text, txtPassword.text, txtSms.text)
            return true
        }
    }

    Column {
        anchors.fill: parent
        anchors.topMargin: 10
        spacing: 20

        Text {
            text: view.title
            font.pixelSize: 30
            font.weight: Font.DemiBold
            color: "white"
            anchors.horizontalCenter: parent.horizontalCenter
        }

        IconTextBox {
            id: txtMobile
            objectName: "txtMobile"
            width: parent.width
            height: 60
            radius: 30
            leftPadding: 24
            source: "qrc:/Resources/Themes/Images/Icons/icon_mobile.png"
            placeholderText: "手机号码"
        }

        Item {
            width: parent.width
            height: 60
            IconTextBox {
                id: txtSms
                objectName: "txtSms"
                anchors.left: parent.left
                anchors.right: btnSms.left
                anchors.rightMargin: 12
                height: 60
                radius: 30
                leftPadding: 24
                source: "qrc:/Resources/Themes/Images/Icons/icon_sms.png"
                placeholderText: "短信验证码"
            }
            LNImageButton {
                id: btnSms
                objectName: "btnSendSms"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 130
                height: 50
                imageNormal: "qrc:/Resources/Themes/Images/Buttons/Login/btn_sendsms_n.png"
                imageHover: "qrc:/Resources/Themes/Images/Buttons/Login/btn_sendsms_p.png"
                enabled: !view.viewParam.smsCountingDown && !rto.busy
                onClicked: rto.sendSms()
                // the countdown: a dark bar that shrinks as the interval runs out
                Rectangle {
                    objectName: "smsBar"
                    anchors.left: parent.left
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    radius: 6
                    color: "black"
                    opacity: 0.3
                    visible: view.viewParam.smsCountingDown
                    width: parent.width * view.viewParam.smsDelay / view.viewParam.smsInterval
                }
            }
        }

        IconTextBox {
            id: txtPassword
            objectName: "txtPassword"
            width: parent.width
            height: 60
            radius: 30
            leftPadding: 24
            source: "qrc:/Resources/Themes/Images/Icons/icon_password.png"
            placeholderText: "登录密码"
            echoMode: TextInput.Password
        }

        LNLinkButton {
            objectName: "btnSubmit"
            width: 421
            height: 82
            radius: 41
            text: view.mainButtonText
            font.pixelSize: 28
            font.weight: Font.DemiBold
            textColor: "white"
            textHoverColor: "white"
            backgroundColor: view.mainButtonColor
            backgroundHoverColor: Qt.darker(view.mainButtonColor, 1.1)
            enabled: !rto.busy
            onClicked: rto.submit()
        }

        LNLinkButton {
            objectName: "lnkLogin"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "已有账号？立即登录。"
            font.pixelSize: 18
            textColor: "white"
            textHoverColor: "#FFE3A6"
            enabled: !rto.busy
            onClicked: view.viewParam.switchLoginView(0)
        }
    }

    LNOptShield {
        id: shield
        showDelay: 300
    }

    Connections {
        target: view.wnd
        function onStateNotify(id, nRet, oRet) {
            if (id !== view.notifyId)
                return
            rto.busy = false
            shield.hide()
            if (nRet === ThemeValues.webApi_ERROR_OK) {
                if (view.viewType === 1)
                    view.wnd.openMain()
                else
                    view.viewParam.switchLoginView(0)
            } else if (nRet !== ThemeValues.webApi_ERROR_CANCEL) {
                view.viewParam.showError(oRet)
            }
        }
    }
}
