import QtQuick 2.15
import QtQuick.Controls 2.15
import cn.qingyan.cbe 1.0
import Themes 1.0
import "WndLoginChecks.js" as Checks

// Sign in with the mobile number and the password.
// A focus scope: when the stack gives the view the focus, its first field takes it.
FocusScope {
    id: view
    focus: true
    objectName: "WndLoginLoginView"
    readonly property int viewType: 0
    property var wnd
    property var viewParam

    // Enter in any field submits the form, as the button does.
    Keys.onReturnPressed: if (!rto.busy) rto.login()
    Keys.onEnterPressed: if (!rto.busy) rto.login()
    // The form starts in its first field; it takes the keys once the window is active.
    Component.onCompleted: txtName.input.focus = true

    QtObject {
        id: rto
        property bool busy: false

        function login() {
            var err = Checks.checkLogin(txtName.text, txtPassword.text)
            if (err.length > 0) {
                view.viewParam.showError(err)
                return false
            }
            busy = true
            shield.show()
            view.wnd.doLogin(txtName.text, txtPassword.text, chkRemember.checked)
            return true
        }
    }

    Column {
        anchors.fill: parent
        anchors.topMargin: 20
        spacing: 22

        Text {
            text: "账号登录"
            font.pixelSize: 30
            font.weight: Font.DemiBold
            color: "white"
            anchors.horizontalCenter: parent.horizontalCenter
        }

        IconTextBox {
            id: txtName
            objectName: "txtName"
            width: parent.width
            height: 60
            radius: 30
            leftPadding: 24
            source: "qrc:/Resources/Themes/Images/Icons/icon_mobile.png"
            placeholderText: "请输入手机号码"
            text: LNGlobal.userInfo.loginName
        }

        IconTextBox {
            id: txtPassword
            objectName: "txtPassword"
            width: parent.width
            height: 60
            radius: 30
            leftPadding: 24
            source: "qrc:/Resources/Themes/Images/Icons/icon_password.png"
            placeholderText: "请输入密码"
            echoMode: TextInput.Password
            text: LNGlobal.userInfo.loginPWD
        }

        Item {
            width: parent.width
            height: 30
            LNCheckbox {
                id: chkRemember
                objectName: "chkRemember"
                anchors.left: parent.left
                anchors.leftMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                text: "记住密码"
                font.pixelSize: 17
                colorType: ThemeValues.colorTypeQYTGreen
                checked: LNGlobal.userInfo.rememberPWD
                enabled: !rto.busy
                contentItem: Text {
                    leftPadding: chkRemember.indicator.width + chkRemember.spacing
                    text: chkRemember.text
                    font: chkRemember.font
                    color: "white"
                    verticalAlignment: Text.AlignVCenter
                }
            }
            LNLinkButton {
                objectName: "lnkForgot"
                anchors.right: parent.right
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                text: "忘记密码？"
                font.pixelSize: 17
                textColor: "white"
                textHoverColor: "#FFE3A6"
                onClicked: view.viewParam.switchLoginView(2)
            }
        }

        LNLinkButton {
            id: btnLogin
            objectName: "btnLogin"
            width: 421
            height: 82
            radius: 41
            text: "立即登录"
            font.pixelSize: 28
            font.weight: Font.DemiBold
            textColor: "white"
            textHoverColor: "white"
            backgroundColor: "#FFB030"
            backgroundHoverColor: Qt.darker("#FFB030", 1.08)
            enabled: !rto.busy
            onClicked: rto.login()
        }

        LNLinkButton {
            objectName: "lnkRegister"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "没有账号？立即注册。"
            font.pixelSize: 18
            textColor: "white"
            textHoverColor: "#FFE3A6"
            enabled: !rto.busy
            onClicked: view.viewParam.switchLoginView(1)
        }
    }

    LNOptShield {
        id: shield
        showDelay: 300
    }

    Connections {
        target: view.wnd
        function onStateNotify(id, nRet, oRet) {
            if (id !== CWndLogin.NT_Login)
                return
            rto.busy = false
            shield.hide()
            if (nRet !== ThemeValues.webApi_ERROR_OK) {
                if (nRet !== ThemeValues.webApi_ERROR_CANCEL)
                    view.viewParam.showError(oRet)
                return
            }
            view.wnd.openMain()
        }
    }
}
