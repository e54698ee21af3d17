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

    QYTPlayerChrome {
        id: playerBox
        anchors.fill: parent
        focus: true
        backend: crto
        fullScreenTag: "QYTVLCVideoPlayer_FSWND"
        fullScreenCB: control.fullScreenCB
        thumbnail: control.thumbnail
        engine: player
        playing: player.state === Vlc.Playing
        idle: isIdle
        position: player.time
        duration: player.length
        seekable: player.seekable
        volume: player.volume
        volumeMax: 100
        looping: control.playbackType === 2
        mediaUrl: String(player.url)
        videoData: VlcVideoOutput {
            anchors.fill: parent
            source: player
            fillMode: Vlc.PreserveAspectFit
        }
        onSeekRequested: player.time = ms
        onVolumeRequested: player.volume = Math.round(value)
        onVolumeKey: {
            switch (key) {
            case Qt.Key_Up: player.volume = Math.min(100, player.volume + 20); break
            case Qt.Key_Down: player.volume = Math.max(0, player.volume - 20); break
            case Qt.Key_Delete: player.volume = (player.volume === 0 ? 100 : 0); break
            }
        }
        onMuteClicked: {
            if (player.volume === 0) {
                player.volume = lastVolume > 0 ? lastVolume : 80
            } else {
                lastVolume = player.volume
                player.volume = 0
            }
        }
        onLoopClicked: control.playbackType = (control.playbackType === 2 ? 1 : 2)

        property bool applying: false
        property string playSource: ""
        property bool waitForSetSource: false
        property int lastVolume: 80
        readonly property bool isIdle: player.state === Vlc.Idle || player.state === Vlc.Stopped
                                       || player.state === Vlc.Ended || player.state === Vlc.Error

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
    }
}
