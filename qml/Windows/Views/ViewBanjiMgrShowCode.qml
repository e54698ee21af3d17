import QtQuick 2.15
import cn.qingyan.cbe 1.0
import Themes 1.0
import "Common"

// Invite students: the class code, its QR code, and copying the code.
PopupFrame {
    id: popup
    objectName: "ViewBanjiMgrShowCode"
    title: "邀请学生"
    panelWidth: 520
    panelHeight: 620

    property CRTOViewBanjiMgr crtoView: null
    property int bid: 0
    property string banjiCode: ""
    property string banjiName: ""
    // Written anew on every opening.
    readonly property url qrUrl: crtoView ? crtoView.getClassQRCode(bid) : ""

    onAccepted: copy()
    function copy() {
        LNGlobal.saveTextToClipboard(banjiCode)
        ThemeOpts.alertNotify(popup, "班级码已复制到剪贴板", 1500)
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        spacing: 12

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: popup.banjiName
            font.pixelSize: 20
            font.bold: true
            color: ThemeValues.colorGray800
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: "班级码："
                font.pixelSize: 20
                color: ThemeValues.colorGray700
            }
            Text {
                objectName: "txtClassCode"
                anchors.verticalCenter: parent.verticalCenter
                text: popup.banjiCode
                font.pixelSize: 34
                font.bold: true
                font.letterSpacing: 4
                color: ThemeValues.colorQYTGreenDark
            }
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 304; height: 304
            border.color: ThemeValues.colorGray300
            Image {
                id: qr
                objectName: "imgQRCode"
                anchors.centerIn: parent
                width: 300; height: 300
                cache: false
                source: popup.qrUrl
            }
            Text {
                anchors.centerIn: parent
                visible: String(popup.qrUrl).length === 0
                text: "二维码生成失败"
                color: ThemeValues.colorDanger
                font.pixelSize: 18
            }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "学生扫描二维码或输入班级码即可加入班级"
            font.pixelSize: 15
            color: ThemeValues.colorGray600
        }
        LNFAButton {
            objectName: "btnCopyCode"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 180
            height: 42
            text: "复制班级码"
            font.pixelSize: 17
            colorStyle: ThemeValues.colorTypeQYTGreen
            onClicked: popup.copy()
        }
    }
}
