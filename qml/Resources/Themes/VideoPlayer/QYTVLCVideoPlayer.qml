import QtQuick 2.15
import QtQuick.Controls 2.15
import VLCQt 1.1
import cn.qingyan.cbe 1.0
import Themes 1.0

// The VLC lesson player: always streams the plain "http://" URL.
FocusScope {
    id: control

    property string source: "_NO_VIDEO_"
    property string thumbnail: ""
    property var fullScreenCB: null
    property var wnd: null
    property int playbackType: 2        // 1 play once, 2 loop
    readonly property bool isFullScreen: playerBox.fullScreen
    readonly property bool mediaInvalid: playerBox.mediaInvalid
    readonly property alias player: player
    readonly property alias crto: crto

    function play() { player.play() }
    function pause() { player.pause() }
    function stop() { player.stop() }
    function fullScreen(on) { on ? playerBox.enterFullScreen() : playerBox.leaveFullScreen() }

    onSourceChanged: playerBox.applySource()

    CRTOQYTVLCVideoPlayer {
        id: crto
        ownerWnd: control.wnd
    }

    VlcPlayer {
        id: player
        autoplay: true
        volume: 80
        onStateChanged: playerBox.vlcStateChanged()
    }

    FocusScope {
        id: playerBox
        anchors.fill: parent
        focus: true

        property bool fullScreen: false
        property var fsOldParent: null
        property bool mediaInvalid: false
        property bool applying: false
        property string playSource: ""
        property bool waitForSetSource: false
        property int lastVolume: 80
        readonly property bool isIdle: player.state === Vlc.Idle || player.state === Vlc.Stopped
                                       || player.state === Vlc.Ended || player.state === Vlc.Error
        readonly property bool isPlaying: player.state === Vlc.Playing || player.state === Vlc.Buffering
                                          || player.state === Vlc.Opening

        function applySource() {
            if (applying)
                return
            applying = true
            var s = String(control.source).trim()
            playSource = s
            if (s.length === 0) {
                mediaInvalid = true
                waitForSetSource = false
                player.stop()
                applying = false
                return
            }
            mediaInvalid = false
            if (isIdle) {
                waitForSetSource = false
                player.stop()
                player.url = s
            } else {
                waitForSetSource = true
                player.stop()
            }
            applying = false
        }

        function vlcStateChanged() {
            if (waitForSetSource && isIdle) {
                waitForSetSource = false
                applySource()
                return
            }
            if (player.state === Vlc.Ended && control.playbackType === 2 && playSource.length > 0) {
                player.url = ""
                player.url = playSource
                player.play()
            } else if (player.state === Vlc.Error) {
                mediaInvalid = true
            } else if (player.state === Vlc.Playing) {
                mediaInvalid = false
            }
        }

        function togglePlay() {
            if (mediaInvalid)
                return
            if (player.state === Vlc.Playing)
                player.pause()
            else
                player.play()
        }

        function enterFullScreen() {
            if (fullScreen)
                return
            if (control.fullScreenCB) {
                fsOldParent = playerBox.parent
                control.fullScreenCB(1, playerBox, fsOldParent)
                fullScreen = true
            } else {
                crto.fullScreen(playerBox)
            }
            playerBox.forceActiveFocus()
        }
        function leaveFullScreen() {
            if (!fullScreen)
                return
            if (control.fullScreenCB) {
                control.fullScreenCB(0, playerBox, fsOldParent)
                fullScreen = false
            } else {
                crto.closeFullScreen()
            }
            playerBox.forceActiveFocus()
        }
        function toggleFullScreen() { fullScreen ? leaveFullScreen() : enterFullScreen() }

        onParentChanged: {
            if (!control.fullScreenCB)
                fullScreen = parent !== null && parent.objectName === "QYTVLCVideoPlayer_FSWND"
        }

        function seekBy(delta) {
            if (player.state !== Vlc.Playing || player.length <= 0)
                return
            player.time = Math.max(0, Math.min(player.length, player.time + delta))
        }

        Keys.onPressed: {
            switch (event.key) {
            case Qt.Key_Space: togglePlay(); break
            case Qt.Key_Enter:
            case Qt.Key_Return: enterFullScreen(); break
            case Qt.Key_Escape: leaveFullScreen(); break
            case Qt.Key_Up: player.volume = Math.min(100, player.volume + 20); break
            case Qt.Key_Down: player.volume = Math.max(0, player.volume - 20); break
            case Qt.Key_Delete: player.volume = (player.volume === 0 ? 100 : 0); break
            case Qt.Key_Left: seekBy(-5000); break
            case Qt.Key_Right: seekBy(5000); break
            default: return
            }
            event.accepted = true
        }

        Rectangle {
            id: videoArea
            anchors.fill: parent
            color: "black"

            VlcVideoOutput {
                anchors.fill: parent
                source: player
                fillMode: Vlc.PreserveAspectFit
            }

            Image {
                anchors.fill: parent
                fillMode: Image.PreserveAspectFit
                source: control.thumbnail
                visible: control.thumbnail.length > 0 && !playerBox.mediaInvalid && playerBox.isIdle
                asynchronous: true
            }

            Text {
                anchors.centerIn: parent
                visible: playerBox.mediaInvalid
                text: "暂无视频！"
                color: ThemeValues.colorWhite
                font.pixelSize: 28
            }

            MouseArea {
                id: videoMouse
                anchors.fill: parent
                hoverEnabled: true
                property bool cursorHidden: false
                cursorShape: playerBox.fullScreen && cursorHidden ? Qt.BlankCursor : Qt.ArrowCursor
                onPositionChanged: { cursorHidden = false; hideCursor.restart() }
                onClicked: {
                    playerBox.forceActiveFocus()
                    if (clickTimer.running) {
                        clickTimer.stop()
                        playerBox.toggleFullScreen()
                    } else {
                        clickTimer.start()
                    }
                }
                Timer {
                    id: clickTimer
                    interval: 200
                    onTriggered: playerBox.togglePlay()
                }
                Timer {
                    id: hideCursor
                    interval: 3000
                    running: playerBox.fullScreen
                    onTriggered: videoMouse.cursorHidden = true
                }
            }

            Rectangle {
                anchors { left: parent.left; right: parent.right; top: parent.top }
                height: 40
                color: Qt.rgba(0, 0, 0, 0.6)
                visible: LNGlobal.nGodMode === 1
                TextInput {
                    anchors { fill: parent; leftMargin: 10; rightMargin: 10 }
                    verticalAlignment: TextInput.AlignVCenter
                    readOnly: true
                    selectByMouse: true
                    color: "white"
                    font.pixelSize: 18
                    clip: true
                    text: String(player.url)
                }
            }
        }

        MouseArea {
            id: bottomHover
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: bar.height + 80
            hoverEnabled: true
            acceptedButtons: Qt.NoButton
            visible: playerBox.fullScreen
        }

        Rectangle {
            id: bar
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 104
            color: Qt.rgba(0, 0, 0, 0.55)
            opacity: !playerBox.fullScreen || bottomHover.containsMouse ? 1 : 0
            visible: opacity > 0
            Behavior on opacity { NumberAnimation { duration: 200 } }

            Slider {
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: 12 }
                height: 28
                from: 0
                to: Math.max(1, player.length)
                enabled: player.seekable && player.length > 0
                value: pressed ? value : player.time
                onMoved: player.time = value
                focusPolicy: Qt.NoFocus
            }

            Row {
                anchors { left: parent.left; leftMargin: 12; bottom: parent.bottom; bottomMargin: 14 }
                spacing: 10
                QYTPlayerIconButton {
                    objectName: "btnPlay"
                    icon: player.state === Vlc.Playing ? ThemeFAFonts.fas_pause : ThemeFAFonts.fas_play
                    onClicked: playerBox.togglePlay()
                }
                QYTPlayerIconButton {
                    objectName: "btnLoop"
                    icon: ThemeFAFonts.fas_redo_alt
                    checked: control.playbackType === 2
                    onClicked: control.playbackType = (control.playbackType === 2 ? 1 : 2)
                }
                Text {
                    objectName: "timeText"
                    height: 36
                    verticalAlignment: Text.AlignVCenter
                    color: ThemeValues.colorWhite
                    font.pixelSize: 16
                    text: ThemeOpts.timeSpan(playerBox.isIdle ? 0 : player.time) + " / " + ThemeOpts.timeSpan(player.length)
                }
            }

            Row {
                anchors { right: parent.right; rightMargin: 12; bottom: parent.bottom; bottomMargin: 14 }
                spacing: 10
                QYTPlayerIconButton {
                    objectName: "btnMute"
                    icon: player.volume === 0 ? ThemeFAFonts.fas_volume_mute : ThemeFAFonts.fas_volume_up
                    onClicked: {
                        if (player.volume === 0) {
                            player.volume = playerBox.lastVolume > 0 ? playerBox.lastVolume : 80
                        } else {
                            playerBox.lastVolume = player.volume
                            player.volume = 0
                        }
                    }
                }
                Slider {
                    objectName: "volumeSlider"
                    width: 110
                    height: 36
                    from: 0
                    to: 100
                    value: player.volume
                    onMoved: player.volume = Math.round(value)
                    focusPolicy: Qt.NoFocus
                }
                QYTPlayerIconButton {
                    objectName: "btnFullScreen"
                    icon: playerBox.fullScreen ? ThemeFAFonts.fas_compress : ThemeFAFonts.fas_expand
                    onClicked: playerBox.toggleFullScreen()
                }
            }
        }
    }
}
