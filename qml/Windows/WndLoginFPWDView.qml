import QtQuick 2.15
import Themes 1.0

// Setting a new password with an SMS code.
WndLoginAccountForm {
    objectName: "WndLoginFPWDView"
    viewType: 2
    title: "找回密码"
    mainButtonText: "找回密码"
    mainButtonColor: ThemeValues.colorDanger
}
