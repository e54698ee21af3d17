import QtQuick 2.15
import Themes 1.0

// Registration with an SMS code.
WndLoginAccountForm {
    objectName: "WndLoginRegView"
    viewType: 1
    title: "注册账号"
    mainButtonText: "立即注册"
    mainButtonColor: ThemeValues.colorInfo
}
