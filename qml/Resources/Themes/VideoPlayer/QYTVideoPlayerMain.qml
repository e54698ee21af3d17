import QtQuick 2.15
import QtQuick.Controls 2.15
import QtAV 1.7
import cn.qingyan.cbe 1.0
import Themes 1.0

// The default lesson player: QtAV media player, local video cache, full
// screen. `source` takes the lesson URL with "lnpb://" in place of "http://".
FocusScope {
    id: control

    property string source: "_NO_VIDEO_"
    property string thumbnail: ""
    property var fullScreenCB: null
    property var wnd: null
    property bool autoPlay: true
    readonly property bool isFullScreen: playerBox.fullScreen
    readonly property bool mediaInvalid: playerBox.mediaInvalid
    readonly property alias player: player
    readonly property alias crto: crto

    // A play asked for while a source change waits for the stop comes after it.
    function play() {
        if (playerBox.waitForSetSource)
            playerBox.waitForPlay = true
        else
            player.play()
    }
    function pause() { player.pause() }
    function stop() { player.stop() }
    function fullScreen(on) { on ? playerBox.enterFullScreen() : playerBox.leaveFullScreen() }

    onSourceChanged: playerBox.applySource(true)

    CRTOQYTVideoPlayer {
        id: crto
        ownerWnd: control.wnd
    }

    MediaPlayer {
        id: player
        autoPlay: control.autoPlay
        volume: 0.7
        onStopped: playerBox.onPlayerStopped()
        onPlaying: playerBox.mediaInvalid = false
    }

    Connections {
        target: crto
        function onStateNotify(id, nRet, oRet) { playerBox.onCacheNotify(id, nRet, oRet) }
    }

    // Everything visible lives here, so full screen moves one item and the
    // view's own anchors on `control` stay untouched.
    FocusScope {
        id: playerBox
        anchors.fill: parent
        focus: true

        property bool fullScreen: false
        property var fsOldParent: null
        property bool mediaInvalid: false
        property bool applying: false       // re-entry guard of applySource
        property string playSource: ""      // the online URL to fall back to
        property string pendingLookup: ""   // source of the lookup that is still out
        property bool waitForSetSource: false
        property string pendingSource: ""
        property bool waitForPlay: false
        property bool downloading: false
        readonly property bool interactive: !downloading
        readonly property bool stoppedLike: player.status === MediaPlayer.NoMedia
                                            || player.status === MediaPlayer.Stalled
                                            || player.status === MediaPlayer.EndOfMedia
                                            || player.status === MediaPlayer.InvalidMedia
                                            || player.status === MediaPlayer.UnknownStatus

        function applySource(doStop) {
            if (applying)
                return
            applying = true
            var s = String(control.source).trim()
            playSource = s
            pendingLookup = ""
            if (s.length === 0) {
                mediaInvalid = true
                waitForSetSource = false
                player.stop()
                applying = false
                return
            }
            mediaInvalid = false
            crto.cancelCacheDownload()
            var url = crto.getCacheVideoPath(s)
            if (url.length === 0) {          // answered later by NT_CacheReady
                pendingLookup = s
                applying = false
                return
            }
            control.source = url
            if (doStop)
                player.stop()
            // An engine that is already stopped says nothing more: hand over at once.
            if (stoppedLike || player.playbackState === MediaPlayer.StoppedState) {
                waitForSetSource = false
                player.source = url
                if (control.autoPlay)
                    player.play()
            } else {
                pendingSource = url
                waitForSetSource = true
            }
            applying = false
        }

        function onPlayerStopped() {
            if (waitForSetSource) {
                waitForSetSource = false
                applySource(false)
            } else if (waitForPlay) {
                waitForPlay = false
                player.play()
            } else if (player.status === MediaPlayer.InvalidMedia) {
                if (crto.videoType === 2) {
                    crto.removeCache(player.source)
                    ThemeOpts.alertNotify(playerBox, "切换到在线视频...")
                    player.source = playSource
                    player.play()
                } else {
                    mediaInvalid = true
                }
            }
        }

        // The lnpb path of a lesson URL, decoded, e.g. "/ruda_data/a/b.mp4".
        function decodedPath(url) {
            var p = String(url).replace(/^[a-z]+:\/\/[^\/]*/i, "").replace(/[?#].*$/, "")
            try { return decodeURIComponent(p) } catch (e) { return p }
        }

        function onCacheNotify(id, nRet, oRet) {
            if (id === CRTOQYTVideoPlayer.NT_CacheReady) {
                // Only the answer for the source shown now: an older lookup may answer late.
                if (pendingLookup.length === 0)
                    return
                var m = String(oRet)
                var wanted = decodedPath(pendingLookup)
                var current = nRet === 0 ? m.length >= wanted.length && m.slice(-wanted.length) === wanted
                                         : m === pendingLookup
                if (!current)
                    return
                pendingLookup = ""
                player.stop()
                waitForSetSource = false
                player.source = m
                player.play()
            } else if (id === CRTOQYTVideoPlayer.NT_CacheVideoFinish) {
                downloading = false
                playerBox.forceActiveFocus()
                var kind = ThemeOpts.isOKOrCancel(nRet)
                if (kind === 0) {
                    player.source = "lnfs://" + oRet
                    player.play()
                    LNOfflineLessons.refresh() // a lesson may be complete in the cache now
                } else if (kind === -1) {
                    LNGlobal.messageBox(control.wnd, String(oRet), LNGlobal.AlertError)
                }
            }
        }

        function cacheCurrentVideo() {
            var src = String(player.source)
            if (src.length === 0) {
                ThemeOpts.alertNotify(playerBox, "请稍候...")
                return
            }
            if (crto.cacheVideo(src) === 1)
                return
            downloading = true
            player.stop()
        }

        function togglePlay() {
            if (mediaInvalid)
                return
            if (player.playbackState === MediaPlayer.PlayingState)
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
                fullScreen = parent !== null && parent.objectName === crto.tag
        }

        function seekBy(delta) {
            if (player.playbackState !== MediaPlayer.PlayingState)
                return
            player.seek(Math.max(0, Math.min(player.duration, player.position + delta)))
        }
        function changeVolume(delta) {
            player.volume = Math.max(0, Math.min(1, Math.round((player.volume + delta) * 10) / 10))
        }

        Keys.enabled: interactive
        Keys.onPressed: {
            switch (event.key) {
            case Qt.Key_Space: togglePlay(); break
            case Qt.Key_Enter:
            case Qt.Key_Return: enterFullScreen(); break
            case Qt.Key_Escape: leaveFullScreen(); break
            case Qt.Key_Up: changeVolume(0.2); break
            case Qt.Key_Down: changeVolume(-0.2); break
            case Qt.Key_Delete: player.muted = !player.muted; break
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

            VideoOutput2 {
                id: videoOut
                anchors.fill: parent
                source: player
            }

            Image {
                anchors.fill: parent
                fillMode: Image.PreserveAspectFit
                source: control.thumbnail
                visible: control.thumbnail.length > 0 && !playerBox.mediaInvalid
                         && player.playbackState === MediaPlayer.StoppedState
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
                enabled: playerBox.interactive
                hoverEnabled: true
                property bool cursorHidden: false
                cursorShape: playerBox.fullScreen && cursorHidden ? Qt.BlankCursor : Qt.ArrowCursor
                onPositionChanged: { cursorHidden = false; hideCursor.restart() }
                onClicked: {
                    playerBox.forceActiveFocus()
                    if (clickTimer.running) {       // second click within 200 ms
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

            // God mode: the URL the engine plays, selectable.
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
                    text: String(player.source)
                }
            }
        }

        // In full screen the bar shows while the mouse is near the bottom.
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
            enabled: playerBox.interactive
            opacity: !playerBox.fullScreen || bottomHover.containsMouse ? 1 : 0
            visible: opacity > 0
            Behavior on opacity { NumberAnimation { duration: 200 } }

            Slider {
                id: seekBar
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: 12 }
                height: 28
                from: 0
                to: Math.max(1, player.duration)
                enabled: player.seekable && player.duration > 0
                value: pressed ? value : player.position
                onMoved: player.seek(value)
                focusPolicy: Qt.NoFocus
            }

            Row {
                anchors { left: parent.left; leftMargin: 12; bottom: parent.bottom; bottomMargin: 14 }
                spacing: 10
                QYTPlayerIconButton {
                    objectName: "btnPlay"
                    icon: player.playbackState === MediaPlayer.PlayingState ? ThemeFAFonts.fas_pause : ThemeFAFonts.fas_play
                    onClicked: playerBox.togglePlay()
                }
                QYTPlayerIconButton {
                    objectName: "btnLoop"
                    icon: ThemeFAFonts.fas_redo_alt
                    checked: player.loops === MediaPlayer.Infinite
                    onClicked: player.loops = (player.loops === MediaPlayer.Infinite ? 0 : MediaPlayer.Infinite)
                }
                Text {
                    objectName: "timeText"
                    height: 36
                    verticalAlignment: Text.AlignVCenter
                    color: ThemeValues.colorWhite
                    font.pixelSize: 16
                    text: ThemeOpts.timeSpan(player.playbackState === MediaPlayer.StoppedState ? 0 : player.position)
                          + " / " + ThemeOpts.timeSpan(player.duration)
                }
            }

            Row {
                anchors { right: parent.right; rightMargin: 12; bottom: parent.bottom; bottomMargin: 14 }
                spacing: 10
                QYTPlayerIconButton {
                    objectName: "btnMute"
                    icon: player.muted || player.volume === 0 ? ThemeFAFonts.fas_volume_mute : ThemeFAFonts.fas_volume_up
                    onClicked: player.muted = !player.muted
                }
                Slider {
                    objectName: "volumeSlider"
                    width: 110
                    height: 36
                    from: 0
                    to: 1
                    value: player.volume
                    onMoved: player.volume = value
                    focusPolicy: Qt.NoFocus
                }
                QYTPlayerIconButton {
                    objectName: "btnDownload"
                    icon: ThemeFAFonts.fas_save
                    visible: LNGlobal.userInfo !== null && LNGlobal.userInfo.videoCache === 1 && !playerBox.fullScreen
                    onClicked: playerBox.cacheCurrentVideo()
                }
                QYTPlayerIconButton {
                    objectName: "btnFullScreen"
                    icon: playerBox.fullScreen ? ThemeFAFonts.fas_compress : ThemeFAFonts.fas_expand
                    onClicked: playerBox.toggleFullScreen()
                }
            }
        }

        // Download in progress: progress bar and a close button that cancels.
        Rectangle {
            id: downloadPanel
            objectName: "downloadPanel"
            anchors.fill: parent
            color: Qt.rgba(0, 0, 0, 0.6)
            visible: playerBox.downloading
            MouseArea { anchors.fill: parent; hoverEnabled: true } // swallow clicks on the video

            Column {
                anchors.centerIn: parent
                width: Math.min(parent.width * 0.7, 520)
                spacing: 14
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    color: ThemeValues.colorWhite
                    font.pixelSize: 18
                    text: "正在缓存视频..."
                }
                Rectangle {
                    id: track
                    width: parent.width
                    height: 12
                    radius: 6
                    color: ThemeValues.colorGray500
                    Rectangle {
                        objectName: "downloadFill"
                        height: parent.height
                        radius: parent.radius
                        color: ThemeValues.colorQYTGreen
                        width: crto.m_downloadSize === 0 ? 0
                               : (crto.m_downloadedSize >= crto.m_downloadSize ? track.width
                                  : track.width * crto.m_downloadedSize / crto.m_downloadSize)
                    }
                }
            }
            QYTPlayerIconButton {
                objectName: "btnCancelDownload"
                anchors { top: parent.top; right: parent.right; margins: 12 }
                icon: ThemeFAFonts.fas_times
                onClicked: crto.cancelCacheDownload()
            }
        }
    }
}
