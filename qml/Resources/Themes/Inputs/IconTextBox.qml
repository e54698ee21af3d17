import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Themes 1.0

// An icon and a borderless text field in one bordered row.
Item {
    id: root

    property alias text: field.text
    property alias placeholderText: field.placeholderText
    property alias echoMode: field.echoMode
    property alias validator: field.validator
    property alias maximumLength: field.maximumLength
    property alias input: field
    property url source: "qrc:/Resources/Themes/Images/Icons/icon_account.png"
    property real radius: 4
    property real spacing: 8
    property real padding: 8
    property real leftPadding: 12
    property alias border: bg.border
    readonly property alias hovered: mouse.containsMouse
    property int mouseState: 0

    implicitWidth: 280
    implicitHeight: 40

    Rectangle {
        id: bg
        anchors.fill: parent
        radius: root.radius
        color: ThemeValues.colorWhite
        border.width: 1
        border.color: root.hovered || field.activeFocus ? ThemeValues.colorInfo : ThemeValues.colorGray400
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
        cursorShape: Qt.IBeamCursor
    }

    Row {
        anchors.fill: parent
        anchors.leftMargin: root.leftPadding
        anchors.rightMargin: root.padding
        spacing: root.spacing
        Image {
            id: icon
            anchors.verticalCenter: parent.verticalCenter
            source: root.source
            width: 20; height: 20
            sourceSize: Qt.size(40, 40)
            fillMode: Image.PreserveAspectFit
            smooth: true
        }
        T.TextField {
            id: field
            width: parent.width - icon.width - root.spacing
            height: parent.height
            font.pixelSize: 16
            verticalAlignment: TextInput.AlignVCenter
            selectByMouse: true
            color: ThemeValues.colorBody
            selectionColor: ThemeOpts.colorTransparent(ThemeValues.colorInfo, 0.5)
            Text {
                anchors.fill: parent
                text: field.placeholderText
                font: field.font
                color: ThemeValues.colorGray600
                verticalAlignment: Text.AlignVCenter
                visible: !field.length && !field.preeditText
            }
        }
    }
}
