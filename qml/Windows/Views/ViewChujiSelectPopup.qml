import QtQuick 2.15
import cn.qingyan.cbe 1.0
import Themes 1.0
import "Common"

// The beginner course comes in two editions: choose one.
PopupFrame {
    id: popup
    objectName: "ViewChujiSelectPopup_qml"
    title: "初级课程"
    panelWidth: 520
    panelHeight: 280
    property int type: 1

    function choose(vt) {
        var w = wnd
        close()
        w.goView(CWndMain.VT_NONE, vt)
    }
    onAccepted: choose(CWndMain.VT_NEWYBKWML)

    Row {
        anchors.centerIn: parent
        spacing: 40
        LNFAButton {
            objectName: "btnChujiNew"
            width: 180; height: 110
            text: "升级版"
            font.pixelSize: 24
            colorStyle: ThemeValues.colorTypeQYTGreen; outline: false
            onClicked: popup.choose(CWndMain.VT_NEWYBKWML)
        }
        LNFAButton {
            objectName: "btnChujiOld"
            width: 180; height: 110
            text: "原始版"
            font.pixelSize: 24
            colorStyle: ThemeValues.colorTypeWarning; outline: false
            onClicked: popup.choose(CWndMain.VT_YBKWML01)
        }
    }
}
