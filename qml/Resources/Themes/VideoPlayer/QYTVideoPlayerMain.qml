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
    QYTPlayerChrome {
        id: playerBox
        anchors.fill: parent
        focus: true
        backend: crto
        fullScreenTag: crto.tag
        fullScreenCB: control.fullScreenCB
        thumbnail: control.thumbnail
        engine: player
        playing: player.playbackState === MediaPlayer.PlayingState
        idle: player.playbackState === MediaPlayer.StoppedState
        position: player.position
        duration: player.duration
        seekable: player.seekable
        volume: player.volume
        muted: player.muted
        looping: player.loops === MediaPlayer.Infinite
        mediaUrl: String(player.source)
        canDownload: LNGlobal.userInfo !== null && LNGlobal.userInfo.videoCache === 1
        interactive: !downloading
        videoData: VideoOutput2 {
            id: videoOut
            anchors.fill: parent
            source: player
        }
        onSeekRequested: player.seek(ms)
        onVolumeRequested: player.volume = value
        onVolumeKey: {
            if (key === Qt.Key_Delete)
                player.muted = !player.muted
            else
                changeVolume(key === Qt.Key_Up ? 0.2 : -0.2)
        }
        onMuteClicked: player.muted = !player.muted
        onLoopClicked: player.loops = (player.loops === MediaPlayer.Infinite ? 0 : MediaPlayer.Infinite)
        onDownloadClicked: cacheCurrentVideo()

        property bool applying: false       // re-entry guard of applySource
        property string playSource: ""      // the online URL to fall back to
        property string pendingLookup: ""   // source of the lookup that is still out
        property bool waitForSetSource: false
        property string pendingSource: ""
        property bool waitForPlay: false
        property bool downloading: false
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

        function onCacheNotify(id, nRet, oRet) {
            if (id === CRTOQYTVideoPlayer.NT_CacheReady) {
                // Only the answer for the source shown now: an older lookup may answer late.
                if (pendingLookup.length === 0)
                    return
                var m = String(oRet)
                var current = m === (nRet === 0 ? MediaUrls.cacheAnswer(pendingLookup) : pendingLookup)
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
                    player.source = MediaUrls.cacheFile(String(oRet))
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

        function changeVolume(delta) {
            player.volume = Math.max(0, Math.min(1, Math.round((player.volume + delta) * 10) / 10))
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