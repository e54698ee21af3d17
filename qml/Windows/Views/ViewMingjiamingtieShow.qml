import QtQuick 2.15
import QtQuick.Controls 2.15
import cn.qingyan.cbe 1.0
import Themes 1.0
import "Common"

// The pages of one copybook. A page kept under the copybook folder shows at
// once; a missing one is fetched (wnd.cacheMJMTEx) and shown when it has
// arrived. Previous/next by the buttons or the Left/Right keys.
ViewFrame {
    id: view
    objectName: "ViewMingjiamingtieShow_qml"
    property var book: null
    property int pageIndex: 0
    // The page being fetched, -1 when none.
    property int fetching: -1
    // Bumped to make the image read a page file that has just been written.
    property int revision: 0
    readonly property int total: book ? book.total : 0
    title: book ? book.title + "　" + book.author : "名家名帖"

    function pageFile(i) {
        var folder = wnd.mingtieLocalPath + "/" + book.path + book.zuopin
        if (folder.charAt(0) === "/")
            folder = folder.substring(1)
        return "file:///" + folder + "/" + ThemeOpts.padStart(i + 1, 2) + ".jpg"
    }
    function show(i) {
        if (!book || i < 0 || i >= total)
            return
        pageIndex = i
        fetching = -1
        pageImage.source = pageFile(i) + "?r=" + revision
    }
    function fetch() {
        if (fetching === pageIndex)
            return
        fetching = pageIndex
        wnd.cacheMJMTEx(book.path, book.zuopin, pageIndex)
    }

    onFirstActivated: { show(0); forceActiveFocus() }
    Component.onDestruction: if (wnd) wnd.exitMJMTShow()

    Keys.onLeftPressed: show(pageIndex - 1)
    Keys.onRightPressed: show(pageIndex + 1)
    focus: true

    Connections {
        target: view.wnd
        enabled: view.fetching >= 0
        function onStateNotify(t, n, m) {
            if (t !== CWndMain.NTS_MJMTImageDownloaded || m !== view.fetching)
                return
            if (ThemeOpts.isOKOrCancel(n) === 0) {
                view.revision += 1
                view.show(view.pageIndex)
            } else {
                view.fetching = -1
                if (ThemeOpts.isOKOrCancel(n) < 0)
                    LNGlobal.messageBox(view.wnd, "第 " + (view.pageIndex + 1) + " 页下载失败！", LNGlobal.AlertError)
            }
        }
    }

    Rectangle {
        id: sheet
        anchors.left: parent.left
        anchors.leftMargin: 110
        anchors.right: parent.right
        anchors.rightMargin: 110
        anchors.top: parent.top
        anchors.topMargin: 80
        anchors.bottom: pager.top
        anchors.bottomMargin: 12
        color: "#faf6ec"
        border.color: "#c8b48a"
        Image {
            id: pageImage
            objectName: "copybookPage"
            anchors.fill: parent
            anchors.margins: 8
            fillMode: Image.PreserveAspectFit
            cache: false
            asynchronous: true
            onStatusChanged: if (status === Image.Error && view.book) view.fetch()
        }
        BusyIndicator {
            anchors.centerIn: parent
            running: view.fetching >= 0
            visible: running
        }
    }

    LNFAButton {
        objectName: "copybookPrev"
        anchors.left: parent.left
        anchors.leftMargin: 30
        anchors.verticalCenter: sheet.verticalCenter
        width: 64
        height: 96
        faIcon: ThemeFAFonts.fas_chevron_left
        faIconType: "fas"
        font.pixelSize: 28
        enabled: view.pageIndex > 0
        onClicked: view.show(view.pageIndex - 1)
    }
    LNFAButton {
        objectName: "copybookNext"
        anchors.right: parent.right
        anchors.rightMargin: 30
        anchors.verticalCenter: sheet.verticalCenter
        width: 64
        height: 96
        faIcon: ThemeFAFonts.fas_chevron_right
        faIconType: "fas"
        font.pixelSize: 28
        enabled: view.pageIndex < view.total - 1
        onClicked: view.show(view.pageIndex + 1)
    }
    Text {
        id: pager
        objectName: "copybookPager"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        anchors.horizontalCenter: parent.horizontalCenter
        text: (view.pageIndex + 1) + " / " + view.total
        font.pixelSize: 26
        color: "#303030"
    }
}
