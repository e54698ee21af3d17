import QtQuick 2.15
import cn.qingyan.cbe 1.0
import Themes 1.0

// Shows one image of a list, with previous/next buttons and full screen.
Item {
    id: root

    property var imgList: []
    property int curIndex: 0
    property Component leftNavButton: defaultLeftButton
    property Component rightNavButton: defaultRightButton
    property int navButtonPosition: 1   // 1 left and right, 2 top row, 3 bottom row
    property real navButtonSpacing: 50
    readonly property bool isFullScreen: fsWrap.isFullScreen

    readonly property int count: imgList ? imgList.length : 0

    // dir moves by that many images and wraps at both ends; dir 0 jumps to idx.
    function queueNext(dir, idx) {
        var n = count
        if (n <= 0)
            return
        var next = (dir === 0 || dir === undefined) ? (idx === undefined ? curIndex : idx) : curIndex + dir
        curIndex = ((next % n) + n) % n
    }

    function switchFullScreen(f) {
        var want = (f === undefined) ? !fsWrap.isFullScreen : !!f
        if (want === fsWrap.isFullScreen)
            return
        if (want)
            fsWrap.fullScreen(surface)
        else
            fsWrap.exitFullScreen()
    }

    LNFullScreenItemWrap {
        id: fsWrap
        item: surface
    }

    Component {
        id: defaultLeftButton
        LNLinkButton {
            text: ThemeFAFonts.fas_chevron_left
            font.family: ThemeOpts.getFAFontName("fas")
            font.weight: Font.Black
            font.pixelSize: 28
            textColor: ThemeValues.colorGray600
        }
    }
    Component {
        id: defaultRightButton
        LNLinkButton {
            text: ThemeFAFonts.fas_chevron_right
            font.family: ThemeOpts.getFAFontName("fas")
            font.weight: Font.Black
            font.pixelSize: 28
            textColor: ThemeValues.colorGray600
        }
    }

    Item {
        id: surface
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        focus: true

        Keys.onLeftPressed: root.queueNext(-1)
        Keys.onRightPressed: root.queueNext(1)
        Keys.onEscapePressed: if (fsWrap.isFullScreen) fsWrap.exitFullScreen()

        readonly property bool sideButtons: root.navButtonPosition === 1 && !fsWrap.isFullScreen
        readonly property bool rowButtons: root.navButtonPosition !== 1 && !fsWrap.isFullScreen
        readonly property real rowHeight: rowButtons ? 40 : 0

        Rectangle {
            anchors.fill: parent
            color: "white"
        }

        Image {
            id: img
            x: surface.sideButtons ? 40 : 0
            y: root.navButtonPosition === 2 ? surface.rowHeight : 0
            width: parent.width - (surface.sideButtons ? 80 : 0)
            height: parent.height - surface.rowHeight
            source: root.count > 0 ? root.imgList[Math.max(0, Math.min(root.curIndex, root.count - 1))] : ""
            fillMode: Image.PreserveAspectFit
            asynchronous: true
            smooth: true
            mipmap: true
            MouseArea {
                anchors.fill: parent
                onClicked: surface.forceActiveFocus()
            }
        }

        Loader {
            id: leftLoader
            sourceComponent: root.leftNavButton
            visible: !fsWrap.isFullScreen
            width: 40
            height: surface.sideButtons ? parent.height : 40
            x: surface.sideButtons ? 0 : parent.width / 2 - width - root.navButtonSpacing / 2
            y: surface.sideButtons ? 0 : (root.navButtonPosition === 2 ? 0 : parent.height - 40)
            onLoaded: if (item.clicked) item.clicked.connect(function () { root.queueNext(-1) })
        }
        Loader {
            id: rightLoader
            sourceComponent: root.rightNavButton
            visible: !fsWrap.isFullScreen
            width: 40
            height: surface.sideButtons ? parent.height : 40
            x: surface.sideButtons ? parent.width - width : parent.width / 2 + root.navButtonSpacing / 2
            y: leftLoader.y
            onLoaded: if (item.clicked) item.clicked.connect(function () { root.queueNext(1) })
        }

        LNFAButton {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 20
            visible: fsWrap.isFullScreen
            colorStyle: ThemeValues.colorTypeDark
            faIcon: ThemeFAFonts.fas_compress
            faIconType: "fas"
            onClicked: fsWrap.exitFullScreen()
        }
    }
}
