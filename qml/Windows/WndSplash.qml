import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Controls 2.15
import cn.qingyan.cbe 1.0
import Themes 1.0

CWndSplash {
    id: wndSplash

    width: 900
    height: 650
    minimumWidth: 900
    minimumHeight: 650
    maximumWidth: 900
    maximumHeight: 650
    borderlessWndWidth: 900
    borderlessWndHeight: 650
    title: ThemeValues.appName
    color: "#45b77c"
    borderLess: true
    captionHeight: 100
    flags: Qt.Window | Qt.FramelessWindowHint | Qt.WindowTitleHint | Qt.WindowSystemMenuHint
           | Qt.WindowMinimizeButtonHint | Qt.MSWindowsFixedSizeDialogHint

    QtObject {
        id: rto
        property int infoType: 1        // 1 starting, 2 downloading
        property string infoText: "正在启动..."
        readonly property int percent: wndSplash.updateTotal > 0
                                       ? Math.floor(wndSplash.writed / wndSplash.updateTotal * 100) : 0
        readonly property real ratio: wndSplash.updateTotal > 0
                                      ? Math.min(1, wndSplash.writed / wndSplash.updateTotal) : 0
    }

    Image {
        anchors.fill: parent
        source: "qrc:/Resources/Themes/Images/WindowBG/wnd_splash_01.png"
        fillMode: Image.PreserveAspectFit
    }

    Rectangle {
        id: infoBand
        objectName: "infoBand"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 98
        color: Qt.rgba(0, 0, 0, 0.5)

        Row {
            visible: rto.infoType === 1 && !offlineLoader.active
            anchors.centerIn: parent
            spacing: 12
            AnimatedImage {
                anchors.verticalCenter: parent.verticalCenter
                width: 24
                height: 24
                fillMode: Image.PreserveAspectFit
                source: "qrc:/Resources/Themes/Images/loading02.gif"
                playing: visible
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: rto.infoText
                font.pixelSize: 21
                font.weight: Font.DemiBold
                color: "white"
            }
        }

        Column {
            visible: rto.infoType === 2
            anchors.centerIn: parent
            width: parent.width * 0.9
            spacing: 12
            Text {
                objectName: "txtProgress"
                anchors.horizontalCenter: parent.horizontalCenter
                text: ThemeOpts.sFM("下载更新文件：{0}%", rto.percent)
                font.pixelSize: 21
                font.weight: Font.DemiBold
                color: "white"
            }
            Rectangle {
                width: parent.width
                height: 6
                radius: 3
                color: ThemeValues.colorGray300
                Rectangle {
                    width: parent.width * rto.ratio
                    height: parent.height
                    radius: 3
                    color: "#2bc0b2"
                }
            }
        }
    }

    LNImageButton {
        objectName: "btnClose"
        visible: rto.infoType === 2
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 15
        width: 32
        height: 32
        imageNormal: "qrc:/Resources/Themes/Images/Buttons/btn_close_001.png"
        imageHover: "qrc:/Resources/Themes/Images/Buttons/btn_close_001_pressed.png"
        LNWindow.hitTestVisible: true
        onClicked: wndSplash.close()
    }

    Component {
        id: updateOfferComponent
        LNShieldPanel {
            id: shield
            objectName: "updateOffer"
            color: Qt.rgba(0, 0, 0, 0.35)

            Image {
                id: offerBox
                anchors.centerIn: parent
                width: 440
                height: 300
                source: "qrc:/Resources/Themes/Images/WindowBG/version_msg_bg.png"

                // the update fields are filled before the offer is loaded and do not change
                Component.onCompleted: {
                    txtUpdateVer.text = ThemeOpts.sFM("检测到新版本：{0}", wndSplash.updateVer)
                    txtDetail.text = wndSplash.updateDetail
                    btnUpdateNo.enabled = !wndSplash.isForceUpdate
                }

                Text {
                    id: txtUpdateVer
                    objectName: "txtUpdateVer"
                    x: 28
                    y: 72
                    width: parent.width - 56
                    elide: Text.ElideRight
                    font.pixelSize: 18
                    font.weight: Font.DemiBold
                    color: ThemeValues.colorBody
                }

                ScrollView {
                    x: 28
                    y: 104
                    width: parent.width - 56
                    height: 118
                    clip: true
                    TextArea {
                        id: txtDetail
                        readOnly: true
                        font.pixelSize: 16
                        wrapMode: Text.Wrap
                        color: ThemeValues.colorSpan
                        background: null
                        padding: 0
                        selectByMouse: true
                    }
                }

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 22
                    spacing: 30
                    LNImageButton {
                        objectName: "btnUpdateYes"
                        width: 150
                        height: 44
                        imageNormal: "qrc:/Resources/Themes/Images/Buttons/upgrade_yes_n.png"
                        imageHover: "qrc:/Resources/Themes/Images/Buttons/upgrade_yes_p.png"
                        onClicked: {
                            offerLoader.active = false
                            rto.infoType = 2
                            wndSplash.downloadUpdate()
                        }
                    }
                    LNImageButton {
                        id: btnUpdateNo
                        objectName: "btnUpdateNo"
                        width: 150
                        height: 44
                        imageNormal: "qrc:/Resources/Themes/Images/Buttons/upgrade_no_n.png"
                        imageHover: "qrc:/Resources/Themes/Images/Buttons/upgrade_no_p.png"
                        onClicked: {
                            offerLoader.active = false
                            wndSplash.continueStartup()
                        }
                    }
                }
            }
        }
    }

    // The server cannot be reached, and a teacher signed in here lately.
    Component {
        id: offlineOfferComponent
        LNShieldPanel {
            objectName: "offlineOffer"
            color: Qt.rgba(0, 0, 0, 0.35)
            property string reason: ""

            Rectangle {
                anchors.centerIn: parent
                width: 480
                height: 250
                radius: 8
                color: "white"

                Column {
                    anchors.top: parent.top
                    anchors.topMargin: 30
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: parent.width - 60
                    spacing: 12
                    Text {
                        width: parent.width
                        text: "暂时无法联网"
                        font.pixelSize: 22
                        font.weight: Font.DemiBold
                        color: ThemeValues.colorBody
                        horizontalAlignment: Text.AlignHCenter
                    }
                    Text {
                        objectName: "txtOfflineReason"
                        width: parent.width
                        text: reason + "\n可以离线使用，查看本机已保存的课程和已缓存的视频。"
                        wrapMode: Text.Wrap
                        maximumLineCount: 4
                        elide: Text.ElideRight
                        font.pixelSize: 15
                        color: ThemeValues.colorSpan
                        horizontalAlignment: Text.AlignHCenter
                    }
                }

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 26
                    spacing: 20
                    Repeater {
                        model: [
                            { name: "btnOffline", text: "离线使用", primary: true },
                            { name: "btnRetry", text: "重试", primary: false },
                            { name: "btnQuit", text: "退出", primary: false }
                        ]
                        Button {
                            objectName: modelData.name
                            width: 120
                            height: 42
                            text: modelData.text
                            font.pixelSize: 17
                            focus: modelData.primary
                            palette.button: modelData.primary ? "#45b77c" : ThemeValues.colorGray300
                            palette.buttonText: modelData.primary ? "white" : ThemeValues.colorBody
                            Keys.onReturnPressed: clicked()
                            Keys.onEnterPressed: clicked()
                            onClicked: {
                                offlineLoader.active = false
                                if (modelData.name === "btnOffline") {
                                    wndSplash.startOffline()
                                } else if (modelData.name === "btnRetry") {
                                    rto.infoText = "正在启动..."
                                    wndSplash.retryStartup()
                                } else {
                                    wndSplash.quitStartup()
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    Loader {
        id: offlineLoader
        objectName: "offlineLoader"
        anchors.fill: parent
        active: false
        sourceComponent: offlineOfferComponent
        property string reason: ""
        onLoaded: item.reason = reason
    }

    Loader {
        id: offerLoader
        objectName: "offerLoader"
        anchors.fill: parent
        active: false
        sourceComponent: updateOfferComponent
    }

    Connections {
        target: wndSplash
        function onStateNotify(id, nRet, oRet) {
        switch (id) {
        case CWndSplash.NS_StartupDone:
            wndSplash.initNetwork()
            break
        case CWndSplash.NS_UpdateFound:
            offerLoader.active = true
            break
        case CWndSplash.NS_OfflineOffer:
            offlineLoader.reason = String(oRet)
            offlineLoader.active = true
            break
        case CWndSplash.NS_UpdateDownload:
            if (nRet !== 200) {
                LNGlobal.messageBox(wndSplash, oRet, LNGlobal.AlertError, true)
                if (wndSplash.isForceUpdate) {
                    wndSplash.close()
                } else {
                    // an optional update that failed: go on as if it had been declined
                    rto.infoType = 1
                    wndSplash.continueStartup()
                }
            } else {
                LNGlobal.messageBox(wndSplash, "更新完成。", LNGlobal.AlertSuccess)
                wndSplash.startUpdate()
            }
            break
        }
        }
    }

    Component.onCompleted: wndSplash.checkUpdate()
}
