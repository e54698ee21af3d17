import QtQuick 2.15
import QtQuick.Window 2.15
import cn.qingyan.cbe 1.0
import Themes 1.0

// Placeholder main window until the real one is built.
LNWindow {
    id: wndMain
    objectName: "WndMain"
    width: 1280
    height: 800
    title: ThemeValues.appName
    color: "#45b77c"

    Column {
        anchors.centerIn: parent
        spacing: 16
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 120; height: 120
            source: LNGlobal.userInfo.userAvatar
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: ThemeOpts.sFM("欢迎，{0}", LNGlobal.userInfo.userNickname || LNGlobal.userInfo.loginName)
            font.pixelSize: 32
            color: "white"
        }
    }
}
