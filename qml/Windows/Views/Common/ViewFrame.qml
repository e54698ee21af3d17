import QtQuick 2.15
import QtQuick.Controls 2.15
import cn.qingyan.cbe 1.0
import Themes 1.0

// Frame of a content view of the main stack: use it as the view file's root.
// A centred panel (frameWidth x frameHeight) with a background image, a title
// at its top left, the back button at its top right and a content slot.
//   ViewFrame {
//       title: "初级课程"
//       onFirstActivated: { crto.loadML() }      // once, when first current
//       CRTOViewChujiNew { id: crto; wndMain: wnd }
//       BusyShield { controller: crto }
//       CatalogueGrid { ... }                    // children go into the panel
//   }
// Back pops one view of the main stack (wnd.goView(VT_NONE, VT_NONE)); set
// backAction to a function to go back another way (an inner stack).
Item {
    id: frame

    property CWndMain wnd: null
    property string title: ""
    property url backgroundSource: "qrc:/Resources/Themes/Images/WindowBG/Views/y_2bg_shu.png"
    property int frameWidth: 1200
    property int frameHeight: 740
    // Ink on the paper of a background image, white on the bare window background.
    property color titleColor: String(backgroundSource).length > 0 ? "#5a3a1a" : "white"
    property int titlePixelSize: 28
    // Which full-window background (WndMain.switchBGImage) shows while this view is current.
    property int windowBackground: 2
    property bool showBack: true
    // Set when the search opened this view: the item to open in it and the
    // tab (-1 the first) of its lesson page; screens that list items use them.
    property string searchItem: ""
    property int searchTab: -1
    property var backAction: null
    // The writing surface of the scroll: inside its inner frame, clear of the
    // rollers at both sides and of the paper's edges. Content anchors to `paper`.
    property int paperSideMargin: 72
    property int paperTopMargin: 80
    property int paperBottomMargin: 72

    // Where the content goes (panel coordinates); children of the frame land here.
    default property alias content: contentArea.data
    readonly property alias panel: panel
    readonly property alias contentArea: contentArea
    readonly property alias paper: paperArea

    readonly property bool isCurrent: StackView.status === StackView.Active
    property bool loaded: false
    // Emitted once, when the view first becomes the current item of its stack.
    signal firstActivated()
    // Emitted every time the view becomes current (also on return from a deeper view).
    signal activated()

    function goBack() {
        if (typeof backAction === "function")
            backAction()
        else if (wnd)
            wnd.goView(CWndMain.VT_NONE, CWndMain.VT_NONE)
    }

    function _activate() {
        if (!isCurrent)
            return
        if (wnd && typeof wnd.switchBGImage === "function" && windowBackground >= 0)
            wnd.switchBGImage(windowBackground)
        activated()
        if (!loaded) {
            loaded = true
            firstActivated()
        }
    }
    onIsCurrentChanged: _activate()
    Component.onCompleted: _activate()

    Item {
        id: panel
        anchors.centerIn: parent
        width: Math.min(frame.frameWidth, frame.width > 0 ? frame.width : frame.frameWidth)
        height: Math.min(frame.frameHeight, frame.height > 0 ? frame.height : frame.frameHeight)

        Image {
            anchors.fill: parent
            source: frame.backgroundSource
            fillMode: Image.Stretch
            visible: String(frame.backgroundSource).length > 0
        }

        // On the paper the title sits on a strip of paper that breaks the frame lines.
        Rectangle {
            visible: titleText.text.length > 0 && String(frame.backgroundSource).length > 0
            x: titleText.x - 12
            y: titleText.y - 2
            width: titleText.contentWidth + 24
            height: titleText.contentHeight + 4
            radius: 4
            color: "#fbf5e6"
        }

        Text {
            id: titleText
            objectName: "viewTitle"
            anchors.left: parent.left
            anchors.leftMargin: 70
            anchors.top: parent.top
            anchors.topMargin: 30
            anchors.right: backButton.left
            anchors.rightMargin: 20
            text: frame.title
            color: frame.titleColor
            font.pixelSize: frame.titlePixelSize
            font.bold: true
            elide: Text.ElideRight
        }

        Item {
            id: contentArea
            anchors.fill: parent
            // First child, so the content's items are its siblings and may anchor to it.
            Item {
                id: paperArea
                objectName: "paperArea"
                anchors.fill: parent
                anchors.leftMargin: frame.paperSideMargin
                anchors.rightMargin: frame.paperSideMargin
                anchors.topMargin: frame.paperTopMargin
                anchors.bottomMargin: frame.paperBottomMargin
            }
        }

        Rectangle {
            id: backButton
            objectName: "btnBack"
            visible: frame.showBack
            anchors.right: parent.right
            anchors.rightMargin: 60
            anchors.top: parent.top
            anchors.topMargin: 26
            width: backRow.implicitWidth + 28
            height: 40
            radius: 20
            color: backArea.containsMouse ? "#F4B946" : Qt.rgba(0, 0, 0, 0.35)
            border.color: "white"
            border.width: 2
            z: 100
            Row {
                id: backRow
                anchors.centerIn: parent
                spacing: 6
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    font.family: ThemeOpts.getFAFontName("fas")
                    font.weight: Font.Black
                    text: ThemeFAFonts.fas_arrow_left
                    color: "white"
                    font.pixelSize: 16
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "返回"
                    color: "white"
                    font.pixelSize: 18
                }
            }
            MouseArea {
                id: backArea
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: frame.goBack()
            }
        }
    }
}
