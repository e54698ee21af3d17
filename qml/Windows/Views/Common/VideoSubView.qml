import QtQuick 2.15
import cn.qingyan.cbe 1.0
import Themes 1.0

// A sub-view that plays one lesson video in the player the user chose:
// LNGlobal.playerType 1 = QYTVideoPlayerMain (the URL with "lnpb://" for
// "http://", through the video cache), otherwise QYTVLCVideoPlayer (the URL
// unchanged). It follows rootSV.playerTypeChanged, shows the frame at 8 s as
// the thumbnail, goes full screen through rootSV.fullScreenView and stops the
// player when it goes away. An empty URL is logged and not played.
//   VideoSubView { url: page.crto.videoUrl }      // as a LessonPage tab
//   VideoSubView { rootSV: wnd.mainNav; url: ... } // anywhere else
LessonSubView {
    id: sub

    property string url: ""
    property int playerType: LNGlobal.playerType
    readonly property Item player: playerLoader.item
    // Where the player sits; defaults to the whole sub-view.
    readonly property alias playerArea: playerLoader

    function playUrl(u) {
        return MediaUrls.playable(String(u), playerType)
    }
    function _apply() {
        var p = playerLoader.item
        if (!p)
            return
        if (String(url).length === 0) {
            ThemeOpts.logWarn("lesson video: no URL, nothing to play")
            return
        }
        p.thumbnail = MediaUrls.thumbnail(url)
        p.source = playUrl(url)
        p.play()
    }

    onUrlChanged: _apply()

    Connections {
        target: sub.rootSV
        ignoreUnknownSignals: true
        function onPlayerTypeChanged(type) {
            var t = parseInt(type)
            if (t === 1 || t === 2)
                sub.playerType = t
        }
    }

    Loader {
        id: playerLoader
        objectName: "lessonPlayer"
        anchors.fill: parent
        sourceComponent: sub.playerType === 1 ? qtavPlayer : vlcPlayer
        onLoaded: sub._apply()
    }

    Component {
        id: qtavPlayer
        QYTVideoPlayerMain {
            objectName: "playerQtAV"
            wnd: sub.wnd
            fullScreenCB: sub.rootSV ? sub.rootSV.fullScreenView : null
            Component.onDestruction: stop()
        }
    }
    Component {
        id: vlcPlayer
        QYTVLCVideoPlayer {
            objectName: "playerVLC"
            wnd: sub.wnd
            fullScreenCB: sub.rootSV ? sub.rootSV.fullScreenView : null
            Component.onDestruction: stop()
        }
    }
}
