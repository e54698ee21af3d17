import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Dialogs 1.3
import cn.qingyan.cbe 1.0
import Themes 1.0

// Where the video cache lives and how much room it has; "确定" lets the player
// start the download.
CWndVideoCacheSetting {
    id: wnd

    width: 556
    height: 500
    minimumWidth: 556
    minimumHeight: 500
    maximumWidth: 556
    maximumHeight: 500
    borderLess: true
    borderlessWndWidth: 556
    borderlessWndHeight: 500
    captionHeight: 105
    color: "transparent"
    showInTaskBar: false
    title: ThemeValues.appName
    flags: Qt.Dialog | Qt.FramelessWindowHint | Qt.MSWindowsFixedSizeDialogHint

    // "计算中..." while unknown; GiB above 1024 MiB.
    function cacheSizeText(mib) {
        if (mib < 0)
            return "计算中..."
        if (mib > 1024)
            return ThemeOpts.sFM("{0} GiB", Math.round(mib / 1024))
        return ThemeOpts.sFM("{0} MiB", Math.round(mib))
    }
    // Green from 8 GiB, yellow above 1024 MiB, red at 1024 MiB or below.
    function freeSpaceText(mib) {
        if (mib < 0)
            return "计算中..."
        var gib = Math.round(mib / 1024)
        if (gib >= 8)
            return ThemeOpts.sFM("<span style='color: green;'>{0} GiB（优）</span>", gib)
        if (mib > 1024)
            return ThemeOpts.sFM("<span style='color: yellow;'>{0} GiB（良）</span>", gib)
        return ThemeOpts.sFM("<span style='color: red;'>{0} MiB（低）</span>", Math.round(mib))
    }
    // "已迁移 3/10 个文件，12/40 MiB" while a move copies.
    function moveProgressText(files, totalFiles, bytes, totalBytes) {
        return ThemeOpts.sFM("已迁移 {0}/{1} 个文件，{2}/{3} MiB", files, totalFiles,
                             Math.round(bytes / 1048576), Math.round(totalBytes / 1048576))
    }
    function folderUrl(path) {
        var p = String(path)
        return p.charAt(0) === "/" ? "file://" + p : "file:///" + p
    }

    Component.onCompleted: calcCacheSize()

    onStateNotify: {
        if (id !== CWndVideoCacheSetting.NT_SetCachePathFinish || nRet === -1002) // a cancel is no error
            return
        if (nRet !== 0)
            LNGlobal.messageBox(wnd, String(oRet), LNGlobal.AlertWarn)
        else
            LNGlobal.messageBox(wnd, "缓存目录设置成功。")
    }

    Image {
        anchors.fill: parent
        source: "qrc:/Resources/Themes/Images/WindowBG/Views/videocache.png"
    }

    LNImageButton {
        objectName: "btnClose"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 15
        width: 32
        height: 32
        enabled: !wnd.moving
        imageNormal: "qrc:/Resources/Themes/Images/Buttons/btn_close_001.png"
        imageHover: "qrc:/Resources/Themes/Images/Buttons/btn_close_001_pressed.png"
        LNWindow.hitTestVisible: true
        onClicked: wnd.close() // dlgResult stays DLG_CANCEL
    }

    Column {
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 105 + 25 }
        anchors.leftMargin: 30
        anchors.rightMargin: 30
        spacing: 16

        Text {
            width: parent.width
            wrapMode: Text.WordWrap
            text: "视频缓存将占用您的磁盘空间，请选择有足够空间的磁盘进行视频缓存。"
            font.pixelSize: 24
            color: ThemeValues.colorGray700
        }
        Row {
            spacing: 10
            Text {
                text: "缓存目录："
                font.pixelSize: 16
                color: ThemeValues.colorPrimary
            }
            Text {
                objectName: "movingWarning"
                visible: wnd.moving
                text: "数据迁移中，请不要关闭程序..."
                font.pixelSize: 16
                color: ThemeValues.colorDanger
            }
        }
        LNLinkButton {
            objectName: "linkChangeFolder"
            text: "变更缓存目录"
            font.pixelSize: 18
            textColor: ThemeValues.colorPrimary
            enabled: !wnd.moving
            onClicked: folderDialog.open()
        }
        Text {
            objectName: "cachePathText"
            width: parent.width
            wrapMode: Text.WrapAnywhere
            text: LNGlobal.videoCachePath
            font.pixelSize: 16
            color: ThemeValues.colorInfo
        }
        // A move between volumes copies: how far it is, and a way out.
        Item {
            objectName: "moveProgress"
            width: parent.width
            height: 24
            visible: wnd.moving && wnd.totalFiles > 0
            Rectangle {
                anchors.left: parent.left
                anchors.right: btnCancelMove.left
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                height: 22
                radius: 3
                color: ThemeValues.colorGray200
                Rectangle {
                    height: parent.height
                    radius: 3
                    width: wnd.totalBytes > 0 ? parent.width * wnd.movedBytes / wnd.totalBytes
                                              : parent.width * wnd.movedFiles / Math.max(1, wnd.totalFiles)
                    color: ThemeValues.colorPrimary
                    opacity: 0.35
                }
                Text {
                    objectName: "moveProgressText"
                    anchors.centerIn: parent
                    text: wnd.moveProgressText(wnd.movedFiles, wnd.totalFiles, wnd.movedBytes, wnd.totalBytes)
                    font.pixelSize: 14
                    color: ThemeValues.colorGray700
                }
            }
            LNLinkButton {
                id: btnCancelMove
                objectName: "btnCancelMove"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: "取消迁移"
                font.pixelSize: 16
                textColor: ThemeValues.colorDanger
                onClicked: wnd.cancelMove()
            }
        }
        Item {
            width: parent.width
            height: 24
            Text {
                objectName: "cacheSizeText"
                anchors.left: parent.left
                text: ThemeOpts.sFM("缓存占用：{0}", wnd.cacheSizeText(wnd.cacheSize))
                font.pixelSize: 16
                color: ThemeValues.colorGray700
            }
            Text {
                objectName: "freeSpaceText"
                anchors.right: parent.right
                textFormat: Text.RichText
                text: ThemeOpts.sFM("磁盘闲置：{0}", wnd.freeSpaceText(wnd.cacheDiskSize))
                font.pixelSize: 16
                color: ThemeValues.colorGray700
            }
        }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        height: 70
        spacing: 15
        LNFAButton {
            objectName: "btnOK"
            anchors.verticalCenter: parent.verticalCenter
            text: "确定"
            font.pixelSize: 20
            leftPadding: 40
            rightPadding: 40
            colorStyle: ThemeValues.colorTypePrimary
            enabled: !wnd.moving
            onClicked: {
                wnd.dlgResult = LNGlobal.DLG_OK
                wnd.close()
            }
        }
        LNFAButton {
            objectName: "btnCancel"
            anchors.verticalCenter: parent.verticalCenter
            text: "取消"
            font.pixelSize: 20
            leftPadding: 40
            rightPadding: 40
            colorStyle: ThemeValues.colorTypeSecondary
            enabled: !wnd.moving
            onClicked: {
                wnd.dlgResult = LNGlobal.DLG_CANCEL
                wnd.close()
            }
        }
    }

    FileDialog {
        id: folderDialog
        title: "请选择视频文件缓存目录"
        selectFolder: true
        folder: wnd.folderUrl(LNGlobal.videoCachePath)
        onAccepted: wnd.setCachePath(folderDialog.fileUrl)
    }
}
