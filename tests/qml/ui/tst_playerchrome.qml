import QtQuick 2.15
import QtTest 1.15
import Themes 1.0
import "qrc:/Resources/Themes/VideoPlayer"

// The chrome both lesson players share, around a stand-in engine: keys, the
// control bar's buttons, full screen through the callback, the time text.
Item {
    id: root
    width: 640; height: 400

    property var fullScreenCalls: []

    QtObject {
        id: engine
        property int plays: 0
        property int pauses: 0
        function play() { plays += 1 }
        function pause() { pauses += 1 }
    }

    QYTPlayerChrome {
        id: chrome
        anchors.fill: parent
        focus: true
        engine: engine
        position: 10000
        duration: 60000
        seekable: true
        volume: 80
        volumeMax: 100
        fullScreenCB: function (on, item, old) { root.fullScreenCalls.push(on) }
    }
    SignalSpy { id: seeks; target: chrome; signalName: "seekRequested" }
    SignalSpy { id: volumeKeys; target: chrome; signalName: "volumeKey" }
    SignalSpy { id: loops; target: chrome; signalName: "loopClicked" }
    SignalSpy { id: mutes; target: chrome; signalName: "muteClicked" }

    TestCase {
        name: "PlayerChrome"
        when: windowShown

        function init() {
            seeks.clear(); volumeKeys.clear(); loops.clear(); mutes.clear()
            engine.plays = 0; engine.pauses = 0
            chrome.playing = false; chrome.mediaInvalid = false; chrome.interactive = true
            chrome.position = 10000
            chrome.forceActiveFocus()
        }

        function test_seekKeys_data() {
            return [
                { tag: "back 5 s", key: Qt.Key_Left, playing: true, position: 10000, to: 5000 },
                { tag: "on 5 s", key: Qt.Key_Right, playing: true, position: 10000, to: 15000 },
                { tag: "not before the start", key: Qt.Key_Left, playing: true, position: 3000, to: 0 },
                { tag: "not past the end", key: Qt.Key_Right, playing: true, position: 58000, to: 60000 },
                { tag: "only while playing", key: Qt.Key_Right, playing: false, position: 10000, to: -1 }
            ]
        }
        function test_seekKeys(data) {
            chrome.playing = data.playing
            chrome.position = data.position
            keyClick(data.key)
            compare(seeks.count, data.to < 0 ? 0 : 1)
            if (data.to >= 0)
                compare(seeks.signalArguments[0][0], data.to)
        }

        function test_volumeKeysGoToTheFrontEnd() {
            keyClick(Qt.Key_Up)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Delete)
            compare(volumeKeys.count, 3)
            compare(volumeKeys.signalArguments[0][0], Qt.Key_Up)
            compare(volumeKeys.signalArguments[2][0], Qt.Key_Delete)
        }

        function test_spaceAndPlayButtonToggle() {
            keyClick(Qt.Key_Space)
            compare(engine.plays, 1)
            chrome.playing = true
            mouseClick(findChild(chrome, "btnPlay"))
            compare(engine.pauses, 1)
            chrome.mediaInvalid = true // nothing to play
            keyClick(Qt.Key_Space)
            compare(engine.pauses, 1)
        }

        function test_whileDownloadingNothingReacts() {
            chrome.interactive = false
            keyClick(Qt.Key_Space)
            mouseClick(findChild(chrome, "btnLoop"))
            compare(engine.plays, 0)
            compare(loops.count, 0)
        }

        function test_buttonsAskTheFrontEnd() {
            mouseClick(findChild(chrome, "btnLoop"))
            mouseClick(findChild(chrome, "btnMute"))
            compare(loops.count, 1)
            compare(mutes.count, 1)
            verify(!findChild(chrome, "btnDownload").visible)
            compare(findChild(chrome, "volumeSlider").to, 100)
        }

        function test_fullScreenThroughTheCallback() {
            keyClick(Qt.Key_Return)
            verify(chrome.fullScreen)
            keyClick(Qt.Key_Escape)
            verify(!chrome.fullScreen)
            compare(root.fullScreenCalls, [1, 0])
        }

        function test_timeReadsZeroWhileStopped() {
            chrome.idle = true
            compare(findChild(chrome, "timeText").text, "00:00 / 01:00")
            chrome.idle = false
            compare(findChild(chrome, "timeText").text, "00:10 / 01:00")
        }
    }
}
