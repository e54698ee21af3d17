import QtQuick 2.15
import cn.qingyan.cbe 1.0
import Themes 1.0
import "Common"

// How to reach the service team.
PopupFrame {
    id: popup
    objectName: "ViewYBSZContactPopup_qml"
    title: "联系我们"
    panelWidth: 560
    panelHeight: 340
    readonly property string serviceQQ: "800012345"
    onAccepted: close()

    Column {
        anchors.centerIn: parent
        spacing: 14
        Repeater {
            model: [
                "客服电话：400-800-1234（工作日 9:00–18:00）",
                "客服邮箱：service@qingyantang.example",
                "客服 QQ：" + popup.serviceQQ
            ]
            Text {
                text: modelData
                font.pixelSize: 18
                color: ThemeValues.colorBody
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 24
            LNFAButton {
                objectName: "btnOpenQQ"
                width: 170; height: 44
                text: "QQ 在线咨询"
                font.pixelSize: 17
                colorStyle: ThemeValues.colorTypeInfo
                outline: false
                onClicked: popup.wnd.openQQ(popup.serviceQQ)
            }
            LNFAButton {
                objectName: "btnFeedback"
                width: 170; height: 44
                text: "意见反馈"
                font.pixelSize: 17
                colorStyle: ThemeValues.colorTypeQYTGreen
                outline: false
                onClicked: {
                    var w = popup.wnd
                    popup.close()
                    w.mainNav.popupPage("Views/ViewYBSZYijianPopup.qml", { "wnd": w })
                }
            }
        }
    }
}
