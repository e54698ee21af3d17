import QtQuick 2.15
import QtQuick.Controls 2.15
import cn.qingyan.cbe 1.0
import Themes 1.0

// What both lesson players show around their engine: the video area with its
// thumbnail, "no video" text, click and double-click, the god-mode URL, the
// control bar, full screen and the keys. The front-end binds the engine's state
// to the properties below and answers the requests; the engine itself stays
// there. Put the video output in `videoData`; other children lie on top.
FocusScope {
    id: box

    // Set by the front-end.
    property var backend: null          // the CRTO object: fullScreen(item) / closeFullScreen()
    property string fullScreenTag: ""   // objectName of backend's full-screen window
    property var fullScreenCB: null
    property string thumbnail: ""
    property var engine: null           // play() / pause()
    property bool playing: false
    property bool idle: true            // stopped: thumbnail shows, time reads 0
    property real position: 0
    property real duration: 0
    property bool seekable: false
    property real volume: 0
    property real volumeMax: 1
    property bool muted: false
    property bool looping: false
    property string mediaUrl: ""
    property bool canDownload: false
    property bool interactive: true
    property alias videoData: videoSlot.data

    property bool mediaInvalid: false
    property bool fullScreen: false
    property var fsOldParent: null

    signal seekRequested(real ms)
    signal volumeRequested(real value)
    signal volumeKey(int key)           // Up, Down or Delete
    signal muteClicked()
    signal loopClicked()
    signal downloadClicked()

    function togglePlay() {
        if (mediaInvalid)
            return
        if (playing)
            engine.pause()
        else
            engine.play()
    }

    function enterFullScreen() {
        if (fullScreen)
            return
        if (fullScreenCB) {
            fsOldParent = box.parent
            fullScreenCB(1, box, fsOldParent)
            fullScreen = true
        } else {
            backend.fullScreen(box)
        }
        box.forceActiveFocus()
    }
    function leaveFullScreen() {
        if (!fullScreen)
            return
        if (fullScreenCB) {
            fullScreenCB(0, box, fsOldParent)
            fullScreen = false
        } else {
            backend.closeFullScreen()
        }
        box.forceActiveFocus()
    }
    function toggleFullScreen() { fullScreen ? leaveFullScreen() : enterFullScreen() }

    onParentChanged: {
        if (!fullScreenCB)
            fullScreen = parent !== null && parent.objectName === fullScreenTag
    }

    function seekBy(delta) {
        if (!playing || duration <= 0)
            return
        seekRequested(Math.max(0, Math.min(duration, position + delta)))
    }

    Keys.enabled: interactive
    Keys.onPressed: {
        switch (event.key) {
        case Qt.Key_Space: togglePlay(); break
        case Qt.Key_Enter:
        case Qt.Key_Return: enterFullScreen(); break
        case Qt.Key_Escape: leaveFullScreen(); break
        case Qt.Key_Up:
        case Qt.Key_Down:
        case Qt.Key_Delete: volumeKey(event.key); break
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

        Item {
            id: videoSlot
            anchors.fill: parent
        }

        Image {
            anchors.fill: parent
            fillMode: Image.PreserveAspectFit
            source: box.thumbnail
            visible: box.thumbnail.length > 0 && !box.mediaInvalid && box.idle
            asynchronous: true
        }

        Text {
            anchors.centerIn: parent
            visible: box.mediaInvalid
            text: "暂无视频！"
            color: ThemeValues.colorWhite
            font.pixelSize: 28
        }

        MouseArea {
            id: videoMouse
            anchors.fill: parent
            enabled: box.interactive
            hoverEnabled: true
            property bool cursorHidden: false
            cursorShape: box.fullScreen && cursorHidden ? Qt.BlankCursor : Qt.ArrowCursor
            onPositionChanged: { cursorHidden = false; hideCursor.restart() }
            onClicked: {
                box.forceActiveFocus()
                if (clickTimer.running) {       // second click within 200 ms
                    clickTimer.stop()
                    box.toggleFullScreen()
                } else {
                    clickTimer.start()
                }
            }
            Timer {
                id: clickTimer
                interval: 200
                onTriggered: box.togglePlay()
            }
            Timer {
                id: hideCursor
                interval: 3000
                running: box.fullScreen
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
                text: box.mediaUrl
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
        visible: box.fullScreen
    }

    Rectangle {
        id: bar
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 104
        color: Qt.rgba(0, 0, 0, 0.55)
        enabled: box.interactive
        opacity: !box.fullScreen || bottomHover.containsMouse ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: 200 } }

        Slider {
            id: seekBar
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 12 }
            height: 28
            from: 0
            to: Math.max(1, box.duration)
            enabled: box.seekable && box.duration > 0
            value: pressed ? value : box.position
            onMoved: box.seekRequested(value)
            focusPolicy: Qt.NoFocus
        }

        Row {
            anchors { left: parent.left; leftMargin: 12; bottom: parent.bottom; bottomMargin: 14 }
            spacing: 10
            QYTPlayerIconButton {
                objectName: "btnPlay"
                icon: box.playing ? ThemeFAFonts.fas_pause : ThemeFAFonts.fas_play
                onClicked: box.togglePlay()
            }
            QYTPlayerIconButton {
                objectName: "btnLoop"
                icon: ThemeFAFonts.fas_redo_alt
                checked: box.looping
                onClicked: box.loopClicked()
            }
            Text {
                objectName: "timeText"
                height: 36
                verticalAlignment: Text.AlignVCenter
                color: ThemeValues.colorWhite
                font.pixelSize: 16
                text: ThemeOpts.timeSpan(box.idle ? 0 : box.position) + " / " + ThemeOpts.timeSpan(box.duration)
            }
        }

        Row {
            anchors { right: parent.right; rightMargin: 12; bottom: parent.bottom; bottomMargin: 14 }
            spacing: 10
            QYTPlayerIconButton {
                objectName: "btnMute"
                icon: box.muted || box.volume === 0 ? ThemeFAFonts.fas_volume_mute : ThemeFAFonts.fas_volume_up
                onClicked: box.muteClicked()
            }
            Slider {
                objectName: "volumeSlider"
                width: 110
                height: 36
                from: 0
                to: box.volumeMax
                value: box.volume
                onMoved: box.volumeRequested(value)
                focusPolicy: Qt.NoFocus
            }
            QYTPlayerIconButton {
                objectName: "btnDownload"
                icon: ThemeFAFonts.fas_save
                visible: box.canDownload && !box.fullScreen
                onClicked: box.downloadClicked()
            }
            QYTPlayerIconButton {
                objectName: "btnFullScreen"
                icon: box.fullScreen ? ThemeFAFonts.fas_compress : ThemeFAFonts.fas_expand
                onClicked: box.toggleFullScreen()
            }
        }
    }
}
