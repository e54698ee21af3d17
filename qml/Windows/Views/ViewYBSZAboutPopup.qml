import QtQuick 2.15
import cn.qingyan.cbe 1.0
import Themes 1.0
import "Common"

// Product name and version, and the way to send feedback.
PopupFrame {
    id: popup
    objectName: "ViewYBSZAboutPopup_qml"
    title: "系统"
    panelWidth: 520
    panelHeight: 320
    onAccepted: close()

    Column {
        anchors.centerIn: parent
        spacing: 16
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 230; height: 72
            source: "qrc:/Resources/Themes/Images/Main/logo_dark.png"
            sourceSize: Qt.size(230, 72)
            fillMode: Image.PreserveAspectFit
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: LNGlobal.appName
            font.pixelSize: 22
            font.bold: true
            color: ThemeValues.colorBody
        }
        Text {
            objectName: "aboutVersion"
            anchors.horizontalCenter: parent.horizontalCenter
            text: ThemeOpts.sFM("版本号：v{0}", LNGlobal.appVersion)
            font.pixelSize: 18
            color: ThemeValues.colorGray700
        }
        LNLinkButton {
            objectName: "lnkFeedback"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "意见反馈"
            font.pixelSize: 17
            textColor: "#428CAB"
            onClicked: {
                var w = popup.wnd
                popup.close()
                w.mainNav.popupPage("Views/ViewYBSZYijianPopup.qml", { "wnd": w })
            }
        }
    }
}
