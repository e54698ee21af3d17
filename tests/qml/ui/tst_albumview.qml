import QtQuick 2.15
import QtTest 1.15
import Themes 1.0

Item {
    width: 400; height: 300

    LNAlbumView {
        id: album
        anchors.fill: parent
        imgList: ["qrc:/Resources/Themes/Images/Icons/icon_error_001.png",
                  "qrc:/Resources/Themes/Images/Icons/icon_quest_001.png",
                  "qrc:/Resources/Themes/Images/Icons/icon_success_001.png"]
    }

    TestCase {
        name: "LNAlbumView"
        when: windowShown

        function init() { album.curIndex = 0 }

        function test_queueNext_data() {
            return [
                { tag: "back from the first wraps to the last", start: 0, dir: -1, out: 2 },
                { tag: "forward from the last wraps to the first", start: 2, dir: 1, out: 0 },
                { tag: "forward", start: 0, dir: 1, out: 1 },
                { tag: "two back", start: 1, dir: -2, out: 2 },
            ]
        }
        function test_queueNext(data) {
            album.curIndex = data.start
            album.queueNext(data.dir)
            compare(album.curIndex, data.out)
        }

        function test_jumpWrapsModuloLength() {
            album.queueNext(0, 4)
            compare(album.curIndex, 1)
            album.queueNext(0, 2)
            compare(album.curIndex, 2)
        }

        function test_keysMove() {
            album.forceActiveFocus()
            var surface = album.children[album.children.length - 1]
            surface.forceActiveFocus()
            keyClick(Qt.Key_Left)
            compare(album.curIndex, 2)
            keyClick(Qt.Key_Right)
            compare(album.curIndex, 0)
        }
    }
}
