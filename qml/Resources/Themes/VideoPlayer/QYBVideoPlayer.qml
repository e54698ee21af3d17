import QtQuick 2.15
import QtAV 1.7
import Themes 1.0

// The older, plain QtAV player: play and pause by click, no cache.
Rectangle {
    id: control
    property string source: ""
    property alias player: player
    color: "black"

    MediaPlayer {
        id: player
        autoPlay: true
        source: String(control.source).trim()
    }
    VideoOutput2 {
        anchors.fill: parent
        source: player
    }
    Text {
        anchors.centerIn: parent
        visible: String(control.source).trim().length === 0
        text: "暂无视频！"
        color: ThemeValues.colorWhite
        font.pixelSize: 28
    }
    MouseArea {
        anchors.fill: parent
        onClicked: player.playbackState === MediaPlayer.PlayingState ? player.pause() : player.play()
    }
}
