import QtQuick 2.15
import cn.qingyan.cbe 1.0
import Themes 1.0

// A pop-up of the main window (loaded into popLoader with {"wnd": wndMain}):
// a shade over the window and a centred panel with a title bar, a close
// button and a content slot. Esc closes it, Enter/Return emits accepted()
// (forms submit there), close() empties the window's pop-up loader.
//   PopupFrame {
//       title: "修改密码"
//       panelWidth: 520; panelHeight: 360
//       onAccepted: submit()
//       Column { ... }                  // children go into the body
//   }
FocusScope {
    id: popup

    property CWndMain wnd: null
    property string title: ""
    property int panelWidth: 520
    property int panelHeight: 320
    property bool closeOnEsc: true
    default property alias content: body.data
    readonly property alias panel: panel

    signal accepted()
    signal closing()

    function close() {
        closing()
        if (wnd && wnd.mainNav)
            wnd.mainNav.closePage()
    }

    anchors.fill: parent
    focus: true
    Keys.onEscapePressed: { if (closeOnEsc) close(); event.accepted = true }
    Keys.onReturnPressed: { accepted(); event.accepted = true }
    Keys.onEnterPressed: { accepted(); event.accepted = true }
    Component.onCompleted: forceActiveFocus()

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.5)
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.AllButtons
            onWheel: wheel.accepted = true
        }
    }

    Rectangle {
        id: panel
        objectName: "popupPanel"
        anchors.centerIn: parent
        width: popup.panelWidth
        height: popup.panelHeight
        radius: 10
        color: "white"
        clip: true

        Rectangle {
            id: header
            width: parent.width
            height: 50
            color: "#428CAB"
            radius: 10
            Rectangle { // square lower corners
                anchors.bottom: parent.bottom
                width: parent.width
                height: 10
                color: parent.color
            }
            Text {
                anchors.left: parent.left
                anchors.leftMargin: 20
                anchors.verticalCenter: parent.verticalCenter
                text: popup.title
                color: "white"
                font.pixelSize: 20
                font.bold: true
            }
            Rectangle {
                objectName: "btnPopupClose"
                anchors.right: parent.right
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                width: 34; height: 34
                radius: 17
                color: closeArea.containsMouse ? Qt.rgba(0, 0, 0, 0.25) : "transparent"
                Text {
                    anchors.centerIn: parent
                    text: ThemeFAFonts.fas_times
                    font.family: ThemeOpts.getFAFontName("fas")
                    font.weight: Font.Black
                    font.pixelSize: 18
                    color: "white"
                }
                MouseArea {
                    id: closeArea
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: popup.close()
                }
            }
        }

        Item {
            id: body
            anchors.top: header.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 20
        }
    }
}
