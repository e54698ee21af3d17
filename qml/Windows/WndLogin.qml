import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Controls 2.15
import cn.qingyan.cbe 1.0
import Themes 1.0

CWndLogin {
    id: wndLogin

    width: 1280
    height: 800
    minimumWidth: 1280
    minimumHeight: 800
    maximumWidth: 1280
    maximumHeight: 800
    title: ThemeValues.appName
    color: "#45b77c"
    flags: Qt.Window | Qt.MSWindowsFixedSizeDialogHint | Qt.WindowTitleHint | Qt.WindowCloseButtonHint
           | Qt.WindowMinimizeButtonHint | Qt.WindowSystemMenuHint

    WndLoginState {
        id: rto
        objectName: "loginState"
        smsSender: function (mobile) { wndLogin.sendSMS(mobile) }

        // vt: 0 login, 1 registration, 2 password reset
        function switchLoginView(vt) {
            var from = currentViewType
            var props = { "wnd": wndLogin, "viewParam": rto }
            if (from < 0) {
                loginStack.push("WndLoginLoginView.qml", props, StackView.Immediate)
                currentViewType = 0
                return
            }
            if (vt === from)
                return
            if (vt === 0) {
                loginStack.pop(null, StackView.Immediate)
            } else if (vt === 1) {
                if (from === 0) {
                    loginStack.push("WndLoginRegView.qml", props, StackView.Immediate)
                } else {
                    var reg = loginStack.find(function (item) { return item.viewType === 1 })
                    if (reg) {
                        loginStack.pop(reg, StackView.Immediate)
                    } else {
                        loginStack.pop(null, StackView.Immediate)
                        loginStack.push("WndLoginRegView.qml", props, StackView.Immediate)
                    }
                }
            } else if (vt === 2) {
                if (from < 2)
                    loginStack.push("WndLoginFPWDView.qml", props, StackView.Immediate)
            }
            currentViewType = vt
        }

        function showError(text) {
            LNGlobal.messageBox(wndLogin, text, LNGlobal.AlertError)
        }
    }

    Image {
        objectName: "imgBackground"
        anchors.fill: parent
        source: rto.currentViewType > 0 ? "qrc:/Resources/Themes/Images/WindowBG/y_reg_bg1.png"
                                        : "qrc:/Resources/Themes/Images/WindowBG/y_reg_bg.png"
    }

    Item {
        id: panel
        width: 421
        height: 530
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 92

        StackView {
            id: loginStack
            objectName: "loginStack"
            anchors.fill: parent
            focus: true
            pushEnter: null
            pushExit: null
            popEnter: null
            popExit: null
            replaceEnter: null
            replaceExit: null
        }
    }

    Connections {
        target: wndLogin
        function onStateNotify(id, nRet, oRet) {
            if (id !== CWndLogin.NT_SendSMS)
                return
            rto.smsReplied(nRet)
            if (nRet !== ThemeValues.webApi_ERROR_OK && nRet !== ThemeValues.webApi_ERROR_CANCEL)
                rto.showError(oRet)
        }
    }

    Component.onCompleted: rto.switchLoginView(0)
}
