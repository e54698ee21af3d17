import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Controls 2.15
import cn.qingyan.cbe 1.0
import Themes 1.0
import "Views/Common"

// The main window: title bar, the stack of content views (mainNav), the
// pop-up loader and the in-page full-screen area.
//
// Shared pieces for the content screens (qrc:/Windows/Views/Common, imported
// by views as `import "Common"`):
//   ViewFrame      root of a main-stack view. wnd, title, backgroundSource,
//                  frameWidth (1200), frameHeight (740), titleColor, titlePixelSize (28),
//                  windowBackground (2), showBack, backAction, loaded, isCurrent,
//                  panel, contentArea; signals firstActivated(), activated(); goBack().
//   BusyShield     LNOptShield (showDelay 300) following controller.busy or busy.
//   ViewResult     singleton: check(wnd, n, m, popView) -> 0 ok / -1 cancel (silent) /
//                  -2 error (message box, and one view back when popView); ok(n).
//   CatalogueGrid  paged grid: model, textRole ("title"), pageSize (18), cellWidth (475),
//                  cellHeight (50), gridWidth (950), gridHeight (450), delegate,
//                  currentPage, count, pageCount, showPage(p), textOf(e);
//                  signal entryClicked(entry, index). Page buttons "pageBtn_<i>".
//   LessonPage     ViewFrame with tabs on the right: tabs [{text, view, variant}],
//                  subViews ({view: resolved file URL}), rootSV, autoOpenFirstTab,
//                  currentView, currentVariant, subView, changeView(vi, vt), openFirstTab().
//   LessonSubView  root of a tab's sub-view: rootSV, lvt, page, wnd.
//   VideoSubView   LessonSubView with the chosen player: url, playerType, player,
//                  playerArea, playUrl(u).
//   PopupFrame     root of a pop-up: wnd, title, panelWidth, panelHeight, closeOnEsc,
//                  panel; signals accepted() (Enter), closing(); close().
//   ComingSoonView stand-in for a screen that does not exist yet.
//   TitleBarButton icon (+ text) button of the title bar: text, icon, large; clicked().
//   SearchField    the title bar's search field: wnd, controller (CRTOSearch); activate(),
//                  openResult(row). A result opens its module's screen with
//                  searchItem/searchTab (ViewFrame), which the catalogues use.
//
// What this window offers the screens (wnd is this window):
//   wnd.goView(popto, pushto)            navigation by CWndMain.VT_* (C++)
//   wnd.mainNav                          the StackView; on it:
//     pushView(url, args, title)         push a file (ComingSoonView when it is missing)
//     loadView(oid, url, args)           pop back to the item named oid, else push
//     popupPage(url, args)               open a pop-up (one at a time); closePage(), closeComponent()
//     fullScreenView(f, item, op)        in-window full screen for players
//     signal playerTypeChanged(type)     "1" QtAV / "2" VLC, from the player pop-up
//   wnd.switchBGImage(idx)               full-window background 0, 1 or 2
//   wnd.search                           the search controller (title-bar field, Ctrl+F or "/")
CWndMain {
    id: wndMain
    objectName: "WndMain"

    // Laid out in design pixels: on a screen lower or narrower than 1280 x 800
    // the window shows scaled down (contentScale), its content still 1280 x 800.
    readonly property bool tallTitleBar: contentItem.height >= 950
    readonly property bool onHome: mainNav.currentItem !== null && mainNav.currentItem.objectName === "ViewMain_qml"
    property int bgIndex: 0
    property alias mainNav: mainNav
    readonly property alias search: searchCtl

    borderLess: true
    borderlessWndWidth: 1280
    borderlessWndHeight: 800
    captionHeight: 30
    width: 1280
    height: 800
    minimumWidth: 1280
    minimumHeight: 800
    color: "#45b77c"
    title: LNOffline.offline ? ThemeValues.appName + "（离线）" : ThemeValues.appName

    function switchBGImage(idx) {
        if (idx >= 0 && idx < 3)
            bgIndex = idx
    }

    // Called by goView: pop to `popto`, else push `pushto`, else go back one view.
    function goViewQML(popto, pushto) {
        var pop = String(popto || "")
        var push = String(pushto || "")
        if (pop.length > 0)
            return mainNav.popToFile(pop)
        if (push.length > 0)
            return mainNav.pushView(Qt.resolvedUrl(push), { "wnd": wndMain })
        if (mainNav.depth > 1)
            mainNav.pop()
        return true
    }

    // ---- search ----
    CRTOSearch { id: searchCtl; backgroundRefresh: true }
    Shortcut { sequence: StandardKey.Find; onActivated: searchField.activate() }
    // "/" only where it is not text being typed.
    Shortcut {
        sequence: "/"
        enabled: !(wndMain.activeFocusItem && wndMain.activeFocusItem.cursorPosition !== undefined)
        onActivated: searchField.activate()
    }

    // A press outside the open search results closes them and goes on to what was pressed.
    MouseArea {
        objectName: "searchDismiss"
        anchors.fill: parent
        z: 9
        enabled: searchField.open
        onPressed: function (mouse) {
            searchField.close()
            mouse.accepted = false
        }
    }

    // ---- backgrounds ----
    Repeater {
        model: ["bg_01.png", "bg_02.png", "bg_03.png"]
        Image {
            objectName: "bgImage_" + index
            anchors.fill: parent
            source: "qrc:/Resources/Themes/Images/WindowBG/" + modelData
            fillMode: Image.PreserveAspectCrop
            visible: index === wndMain.bgIndex
            asynchronous: false
        }
    }

    // ---- title bar ----
    Rectangle {
        id: titleBar
        objectName: "titleBar"
        anchors.top: parent.top
        width: parent.width
        height: wndMain.tallTitleBar ? 100 : 30
        color: wndMain.onHome ? "transparent" : "#428CAB"
        z: 10

        readonly property var entries: [
            { name: "tbModPWD", text: "客户管理", icon: "tb_user" },
            { name: "tbBanji", text: "班级管理", icon: "tb_class" },
            { name: "tbZuoye", text: "作业布置", icon: "tb_homework" },
            { name: "tbVideoHost", text: "视频源", icon: "tb_host" },
            { name: "tbAbout", text: "系统", icon: "tb_system" },
            { name: "tbContact", text: "联系我们", icon: "tb_contact" },
            { name: "tbPlayer", text: "播放器", icon: "tb_player" }
        ]
        function run(name) {
            // Entries that live on the server say so offline instead of failing call by call.
            if (LNOffline.offline && (name === "tbBanji" || name === "tbZuoye")) {
                LNGlobal.messageBox(wndMain, LNOffline.classesNeedNetworkText, LNGlobal.AlertInfo)
                return false
            }
            if (LNOffline.offline && name === "tbModPWD") {
                LNGlobal.messageBox(wndMain, "修改密码需要联网，请在网络恢复后再试。", LNGlobal.AlertInfo)
                return false
            }
            switch (name) {
            case "tbModPWD": return mainNav.popupPage("Views/ViewYBSZModPWDPopup.qml", { "wnd": wndMain })
            case "tbBanji": return mainNav.loadView("ViewBanjiMgr_QML", "Views/ViewBanjiMgr.qml", { "wnd": wndMain }, "班级管理")
            case "tbZuoye": return mainNav.loadView("ViewZuoyeMgr_QML", "Views/ViewZuoyeMgr.qml", { "wnd": wndMain }, "作业布置")
            case "tbVideoHost": return mainNav.popupPage("Views/ViewYBSZVideoHostPopup.qml", { "wnd": wndMain })
            case "tbAbout": return mainNav.popupPage("Views/ViewYBSZAboutPopup.qml", { "wnd": wndMain })
            case "tbContact": return mainNav.popupPage("Views/ViewYBSZContactPopup.qml", { "wnd": wndMain })
            case "tbPlayer": return mainNav.popupPage("Views/ViewYBSZPlayerSelect.qml", { "wnd": wndMain })
            }
            return false
        }

        Loader {
            id: entryRow
            objectName: "titleBarEntries"
            active: !wndMain.onHome
            anchors.fill: parent
            anchors.rightMargin: windowButtons.width + apiLabel.width + searchField.width + 20
            sourceComponent: wndMain.tallTitleBar ? tallRow : shortRow
        }

        Component {
            id: tallRow
            Item {
                Row {
                    anchors.centerIn: parent
                    spacing: 18
                    Image {
                        objectName: "titleLogo"
                        anchors.verticalCenter: parent.verticalCenter
                        width: 230; height: 72
                        source: "qrc:/Resources/Themes/Images/Main/logo.png"
                        sourceSize: Qt.size(230, 72)
                        fillMode: Image.PreserveAspectFit
                    }
                    Item { width: 20; height: 1 }
                    Repeater {
                        model: titleBar.entries
                        TitleBarButton {
                            objectName: modelData.name
                            anchors.verticalCenter: parent.verticalCenter
                            large: true
                            text: modelData.text
                            icon: "qrc:/Resources/Themes/Images/Icons/Main/" + modelData.icon + ".png"
                            onClicked: titleBar.run(modelData.name)
                        }
                    }
                }
            }
        }
        Component {
            id: shortRow
            Row {
                spacing: 4
                Image {
                    objectName: "titleLogo"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 96; height: 30
                    source: "qrc:/Resources/Themes/Images/Main/logo.png"
                    sourceSize: Qt.size(96, 30)
                    fillMode: Image.PreserveAspectFit
                }
                Item { width: 12; height: 1 }
                Repeater {
                    model: titleBar.entries
                    TitleBarButton {
                        objectName: modelData.name
                        large: false
                        text: modelData.text
                        icon: "qrc:/Resources/Themes/Images/Icons/Main/" + modelData.icon + ".png"
                        onClicked: titleBar.run(modelData.name)
                    }
                }
            }
        }

        SearchField {
            id: searchField
            objectName: "titleSearch"
            anchors.right: apiLabel.left
            anchors.rightMargin: 10
            y: 3
            wnd: wndMain
            controller: searchCtl
        }

        // The quiet line of the offline state: what is shown, and from when.
        Rectangle {
            id: offlineBanner
            objectName: "offlineBanner"
            visible: LNOffline.offline
            anchors.right: searchField.left
            anchors.rightMargin: 10
            anchors.top: parent.top
            anchors.topMargin: 3
            height: 24
            width: offlineText.implicitWidth + 24
            radius: 12
            color: Qt.rgba(0, 0, 0, 0.35)
            Text {
                id: offlineText
                objectName: "offlineLine"
                anchors.centerIn: parent
                text: LNOffline.line
                font.pixelSize: 13
                color: "white"
            }
        }

        // Home shows no entry row, yet the program's about and contact pop-ups stay one click away.
        Row {
            id: homeEntries
            objectName: "homeTitleEntries"
            visible: wndMain.onHome
            anchors.right: offlineBanner.visible ? offlineBanner.left : apiLabel.left
            anchors.rightMargin: 10
            anchors.top: parent.top
            spacing: 4
            Repeater {
                model: titleBar.entries.filter(function (e) { return e.name === "tbAbout" || e.name === "tbContact" })
                TitleBarButton {
                    objectName: modelData.name
                    large: false
                    text: modelData.text
                    icon: "qrc:/Resources/Themes/Images/Icons/Main/" + modelData.icon + ".png"
                    onClicked: titleBar.run(modelData.name)
                }
            }
        }

        Text {
            id: apiLabel
            objectName: "apiLevelLabel"
            anchors.right: windowButtons.left
            anchors.rightMargin: 10
            anchors.top: parent.top
            height: 30
            verticalAlignment: Text.AlignVCenter
            text: LNGlobal.apiLevel === 1 ? "测试 API" : (LNGlobal.apiLevel === 2 ? "预发布 API" : "")
            color: LNGlobal.apiLevel === 1 ? ThemeValues.colorDanger : "white"
            font.pixelSize: 14
            font.bold: true
        }

        Row {
            id: windowButtons
            anchors.right: parent.right
            anchors.top: parent.top
            Repeater {
                model: [
                    { name: "btnMinimize", glyph: "\uf2d1" },
                    { name: "btnMaximize", glyph: "\uf2d0" },
                    { name: "btnClose", glyph: ThemeFAFonts.fas_times }
                ]
                Rectangle {
                    objectName: modelData.name
                    LNWindow.hitTestVisible: true
                    width: 40; height: 30
                    color: winArea.containsMouse ? Qt.rgba(0, 0, 0, 0.3) : "transparent"
                    Text {
                        anchors.centerIn: parent
                        text: modelData.name === "btnMaximize" && wndMain.visibility === Window.Maximized
                              ? "\uf2d2" : modelData.glyph
                        font.family: ThemeOpts.getFAFontName("fas")
                        font.weight: Font.Black
                        font.pixelSize: 14
                        color: "white"
                    }
                    MouseArea {
                        id: winArea
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: {
                            if (modelData.name === "btnMinimize")
                                wndMain.win32SetWindowState(1)
                            else if (modelData.name === "btnMaximize")
                                wndMain.win32SetWindowState(wndMain.visibility === Window.Maximized ? 2 : 3)
                            else
                                wndMain.close()
                        }
                    }
                }
            }
        }
    }

    // ---- content ----
    StackView {
        id: mainNav
        objectName: "mainNav"
        anchors.top: titleBar.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: 1280
        height: wndMain.tallTitleBar ? 800 : 770
        clip: true
        focus: true

        readonly property int animDuration: LNGlobal.mainViewTransitionState === 1 ? 400 : 0
        signal playerTypeChanged(string type)

        // Pushes a view file; a file that does not exist (a screen not built yet)
        // opens the coming-soon view instead of a blank stack.
        function pushView(url, args, title) {
            var props = args || {}
            var comp = Qt.createComponent(url, Component.PreferSynchronous)
            if (comp.status === Component.Ready)
                return mainNav.push(comp, props) !== null
            ThemeOpts.logWarn("view not available:", url, comp.errorString())
            var soon = { "wnd": props.wnd || wndMain, "missingFile": String(url) }
            if (title)
                soon.title = title
            if (props.objectName)
                soon.objectName = props.objectName
            return mainNav.push(comingSoon, soon) !== null
        }
        function loadView(oid, url, args, title) {
            var found = mainNav.find(function (item) { return item && item.objectName === oid }, true)
            if (found)
                return mainNav.pop(found) !== undefined
            var props = args || {}
            props.objectName = oid
            return pushView(Qt.resolvedUrl(url), props, title)
        }
        // Pops back to the view made from `file` ("Views/ViewMain.qml"); the type
        // name of an item made from a QML file starts with the file's base name.
        function popToFile(file) {
            var base = String(file).replace(/^.*\//, "").replace(/\.qml$/, "")
            var found = mainNav.find(function (item) {
                return item && String(item).indexOf(base + "_QMLTYPE_") === 0
            }, true)
            if (!found) {
                ThemeOpts.logWarn("no view to go back to:", file)
                return false
            }
            mainNav.pop(found)
            return true
        }
        function popupPage(url, arg) {
            if (popLoader.status === Loader.Ready || popLoader.status === Loader.Loading)
                return false
            popLoader.setSource(Qt.resolvedUrl(url), arg || { "wnd": wndMain })
            return true
        }
        function closePage() { popLoader.source = "" }
        function closeComponent() { popLoader.sourceComponent = undefined }
        function fullScreenView(f, item, op) {
            if (f) {
                item.parent = itmFullScreen
                itmFullScreen.visible = true
            } else {
                item.parent = op
                itmFullScreen.visible = false
            }
        }
        function broadcastPlayerType(type) { playerTypeChanged(String(type)) }

        Component.onCompleted: push(Qt.resolvedUrl("Views/ViewMain.qml"), { "wnd": wndMain }, StackView.Immediate)

        // Without animation the views change at once: no transition at all, since
        // a zero-length animator may never report its end and would leave the stack busy.
        readonly property bool animated: animDuration > 0
        property Transition slideInRight: Transition { XAnimator { from: mainNav.width; to: 0; duration: mainNav.animDuration; easing.type: Easing.OutCubic } }
        property Transition slideOutLeft: Transition { XAnimator { from: 0; to: -mainNav.width; duration: mainNav.animDuration; easing.type: Easing.OutCubic } }
        property Transition slideInLeft: Transition { XAnimator { from: -mainNav.width; to: 0; duration: mainNav.animDuration; easing.type: Easing.OutCubic } }
        property Transition slideOutRight: Transition { XAnimator { from: 0; to: mainNav.width; duration: mainNav.animDuration; easing.type: Easing.OutCubic } }
        pushEnter: animated ? slideInRight : null
        pushExit: animated ? slideOutLeft : null
        popEnter: animated ? slideInLeft : null
        popExit: animated ? slideOutRight : null
        replaceEnter: animated ? slideInRight : null
        replaceExit: animated ? slideOutLeft : null
    }

    Component {
        id: comingSoon
        ComingSoonView { }
    }

    // ---- in-page full screen of a player ----
    Rectangle {
        id: itmFullScreen
        objectName: "itmFullScreen"
        anchors.fill: parent
        color: "#808080"
        visible: false
        z: 500
    }

    // ---- pop-ups: one at a time, above everything ----
    Loader {
        id: popLoader
        objectName: "popLoader"
        anchors.fill: parent
        z: 1000
        focus: true
        onLoaded: {
            if (item.objectName === "ViewPlayerSelect_qml" && item.playerTypeChange)
                item.playerTypeChange.connect(mainNav.broadcastPlayerType)
            item.forceActiveFocus()
        }
        onStatusChanged: if (status === Loader.Error) ThemeOpts.logError("pop-up failed:", source)
    }
}
