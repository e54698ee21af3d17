import QtQuick 2.15
import cn.qingyan.cbe 1.0
import Themes 1.0

// A drawing surface over a background image; the user draws with the mouse.
Item {
    id: root

    property color strokeColor: ThemeValues.colorDanger
    property real strokeWidth: 5
    property url bgImgSource
    property int bgImgFillMode: Image.PreserveAspectFit
    property color backgroundColor: "transparent"
    property alias border: bg.border
    property Component contentItem: null
    readonly property bool isFullScreen: fsWrap.isFullScreen
    property bool exitFullScreenByEsc: true
    property bool resetOnSourceChange: true
    property bool resetOnFullScreenChange: true

    function reset() {
        canvas.strokes = []
        canvas.pending = []
        canvas.clearRequested = true
        canvas.requestPaint()
    }

    // f undefined: toggle; otherwise go to that state
    function switchFullScreen(f) {
        var want = (f === undefined) ? !fsWrap.isFullScreen : !!f
        if (want === fsWrap.isFullScreen)
            return
        if (want)
            fsWrap.fullScreen(surface)
        else
            fsWrap.exitFullScreen()
    }

    onBgImgSourceChanged: if (resetOnSourceChange) reset()

    LNFullScreenItemWrap {
        id: fsWrap
        item: surface
        onIsFullScreenChanged: if (root.resetOnFullScreenChange) root.reset()
    }

    Item {
        id: surface
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        focus: true

        Keys.onEscapePressed: {
            if (root.exitFullScreenByEsc && fsWrap.isFullScreen)
                fsWrap.exitFullScreen()
        }

        Rectangle {
            id: bg
            anchors.fill: parent
            color: root.backgroundColor
            border.width: 0
        }
        Image {
            anchors.fill: parent
            visible: !root.contentItem
            source: root.bgImgSource
            fillMode: root.bgImgFillMode
            smooth: true
            mipmap: true
        }
        Loader {
            anchors.fill: parent
            sourceComponent: root.contentItem
            active: !!root.contentItem
        }

        Canvas {
            id: canvas
            anchors.fill: parent
            property var strokes: []     // finished segments: [x0, y0, x1, y1]
            property var pending: []     // segments not painted yet
            property bool clearRequested: false
            property real lastX: 0
            property real lastY: 0

            onPaint: {
                var ctx = getContext("2d")
                if (clearRequested) {
                    ctx.clearRect(0, 0, width, height)
                    clearRequested = false
                }
                ctx.strokeStyle = root.strokeColor
                ctx.fillStyle = root.strokeColor
                ctx.lineWidth = root.strokeWidth
                ctx.lineCap = "round"
                ctx.lineJoin = "round"
                for (var i = 0; i < pending.length; ++i) {
                    var s = pending[i]
                    if (s.length === 2) {
                        ctx.fillRect(s[0] - 1, s[1] - 1, 2, 2)
                    } else {
                        ctx.beginPath()
                        ctx.moveTo(s[0], s[1])
                        ctx.lineTo(s[2], s[3])
                        ctx.stroke()
                    }
                }
                pending = []
            }
            onWidthChanged: { clearRequested = true; requestPaint() }
            onHeightChanged: { clearRequested = true; requestPaint() }
        }

        MouseArea {
            anchors.fill: parent
            hoverEnabled: false
            property bool drawing: false
            onPressed: {
                surface.forceActiveFocus()
                drawing = true
                canvas.lastX = mouse.x
                canvas.lastY = mouse.y
                canvas.pending.push([mouse.x, mouse.y])
                canvas.requestPaint()
            }
            onPositionChanged: {
                if (!drawing)
                    return
                canvas.pending.push([canvas.lastX, canvas.lastY, mouse.x, mouse.y])
                canvas.lastX = mouse.x
                canvas.lastY = mouse.y
                canvas.requestPaint()
            }
            onReleased: drawing = false
            onExited: drawing = false
            onCanceled: drawing = false
        }
    }
}
