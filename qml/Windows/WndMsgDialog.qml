import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Controls 2.15
import cn.qingyan.cbe 1.0
import Themes 1.0

CWndMsgDialog {
    id: wndDlg

    width: 560
    height: 350
    minimumWidth: 560
    minimumHeight: 350
    maximumWidth: 560
    maximumHeight: 350
    borderLess: true
    borderlessWndWidth: 560
    borderlessWndHeight: 350
    captionHeight: 88
    color: "transparent"
    showInTaskBar: false
    title: ThemeValues.appName
    flags: Qt.Dialog | Qt.FramelessWindowHint | Qt.MSWindowsFixedSizeDialogHint

    Image {
        anchors.fill: parent
        source: "qrc:/Resources/Themes/Images/Backgrounds/bg_002.png"
    }

    // the title area is the caption: it drags the dialog
    Item {
        id: titleArea
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 88

        LNImageButton {
            objectName: "btnClose"
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: 15
            width: 32
            height: 32
            imageNormal: "qrc:/Resources/Themes/Images/Buttons/btn_close_001.png"
            imageHover: "qrc:/Resources/Themes/Images/Buttons/btn_close_001_pressed.png"
            LNWindow.hitTestVisible: true
            // leaves dlgResult as it is (cancel)
            onClicked: wndDlg.close()
        }
    }

    Item {
        id: body
        anchors.top: titleArea.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: 175
        anchors.margins: 25

        // A long message scrolls inside the body instead of being cut off.
        Flickable {
            id: infoScroll
            objectName: "infoScroll"
            anchors.left: parent.left
            anchors.right: icon.left
            anchors.rightMargin: 20
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.topMargin: 10
            anchors.bottomMargin: 10
            contentWidth: width
            contentHeight: Math.max(height, txtInfo.implicitHeight)
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollBar.vertical: ScrollBar {
                policy: txtInfo.implicitHeight > infoScroll.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            }

            Text {
                id: txtInfo
                objectName: "txtInfo"
                width: infoScroll.width - 12
                height: infoScroll.contentHeight
                text: wndDlg.info
                font.pixelSize: 24
                color: ThemeValues.colorBody
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                verticalAlignment: Text.AlignVCenter
            }
        }

        Image {
            id: icon
            objectName: "imgIcon"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 90
            height: 90
            fillMode: Image.PreserveAspectFit
            source: {
                switch (wndDlg.infoType) {
                case LNGlobal.AlertError:
                case LNGlobal.AlertInfo:
                    return "qrc:/Resources/Themes/Images/Icons/icon_error_001.png"
                case LNGlobal.AlertQuest:
                    return "qrc:/Resources/Themes/Images/Icons/icon_quest_001.png"
                default:
                    return "qrc:/Resources/Themes/Images/Icons/icon_success_001.png"
                }
            }
        }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 22
        spacing: 15

        LNFAButton {
            objectName: "btnOK"
            text: wndDlg.okText
            colorStyle: ThemeValues.colorTypePrimary
            font.pixelSize: 20
            leftPadding: 40
            rightPadding: 40
            focus: true
            onClicked: {
                wndDlg.dlgResult = LNGlobal.DLG_OK
                wndDlg.close()
            }
        }
        LNFAButton {
            objectName: "btnCancel"
            visible: wndDlg.btnType === 2
            text: wndDlg.cancelText
            colorStyle: ThemeValues.colorTypeSecondary
            font.pixelSize: 20
            leftPadding: 40
            rightPadding: 40
            onClicked: {
                wndDlg.dlgResult = LNGlobal.DLG_CANCEL
                wndDlg.close()
            }
        }
    }
}
