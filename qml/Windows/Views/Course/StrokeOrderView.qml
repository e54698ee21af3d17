import QtQuick 2.15
import QtWebEngine 1.8
import cn.qingyan.cbe 1.0
import Themes 1.0

// The stroke-order animation of one character ("http://{host}/sz/flash/d_{id}.swf").
// No browser engine plays Flash any more: the page of wnd.getBishunHtml runs
// the Flash emulator, served with the page from the program's loopback
// origin. The page and its emulator start once (a second or two); a later
// movie is switched inside the running page.
Item {
    id: root

    property var wnd: null
    property string swf: ""
    // "loading", "playing" or "error", as the page reports it.
    readonly property string flashState: !flash.available || web.pageState === "noemulator" ? "error" : web.pageState
    readonly property string message: !flash.available ? flash.errorString
        : web.pageState === "noemulator" ? "笔顺动画无法播放：Flash 播放组件未能启动。"
        : web.pageState === "error" ? "笔顺动画加载失败，请检查网络后重试。" : ""

    function show() {
        var url = swf.trim()
        if (!flash.available || url === "" || !wnd)
            return
        var movie = flash.movieUrl(url)
        if (web.pageReady) {
            web.runJavaScript("window.xwLoad && xwLoad(" + JSON.stringify(movie) + ")", function (ok) {
                if (!ok)
                    web.loadHtml(wnd.getBishunHtml(movie), flash.baseUrl)
            })
        } else {
            web.loadHtml(wnd.getBishunHtml(movie), flash.baseUrl)
        }
    }

    onSwfChanged: if (visible) show()
    onVisibleChanged: if (visible && web.shownSwf !== swf) show()
    Component.onCompleted: if (visible) show()

    CRTOQYTFlashPlayer { id: flash }

    Rectangle {
        anchors.fill: parent
        color: "white"
    }

    WebEngineView {
        id: web
        objectName: "strokeOrderWeb"
        anchors.fill: parent
        visible: root.flashState !== "error"
        backgroundColor: "white"
        settings.playbackRequiresUserGesture: false
        settings.pluginsEnabled: true
        settings.javascriptCanOpenWindows: false
        settings.showScrollBars: false

        property bool pageReady: false
        property string shownSwf: ""
        readonly property string pageState: {
            var t = title || ""
            if (t === "xw-flash:playing" || t === "xw-flash:plugin")
                return "playing"
            if (t === "xw-flash:error" || t === "xw-flash:noemulator")
                return t.substring(9)
            return "loading"
        }

        onLoadingChanged: {
            if (loadRequest.status === WebEngineView.LoadSucceededStatus) {
                pageReady = true
                shownSwf = root.swf
            } else if (loadRequest.status === WebEngineView.LoadFailedStatus) {
                pageReady = false
            }
        }
        onTitleChanged: if (title === "xw-flash:loading") shownSwf = root.swf
        // The emulator's own menu is off; the browser's stays closed too.
        onContextMenuRequested: request.accepted = true
    }

    Text {
        objectName: "strokeOrderMessage"
        anchors.centerIn: parent
        width: parent.width - 40
        visible: root.flashState === "error"
        text: root.message
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: 20
        color: ThemeValues.colorDanger
    }
}
