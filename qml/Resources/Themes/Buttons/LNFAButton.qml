import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import QtGraphicalEffects 1.15
import Themes 1.0

// A filled button in a role colour with an optional Font Awesome icon.
T.Button {
    id: control

    property int colorStyle: ThemeValues.colorTypePrimary
    property bool colorRev: false
    property string faIcon: ""
    property string faIconType: ""   // "fas", "fab", otherwise regular
    property bool outline: true
    property real borderWidth: 1
    property real radius: 4

    signal effectChange(int type, string value)

    readonly property color roleColor: ThemeValues.colorOfType(colorStyle)
    readonly property bool isLight: colorStyle === ThemeValues.colorTypeLight
    readonly property color hoverColor: ThemeOpts.colorHslDarker(roleColor, 0.075)
    readonly property color pressedColor: ThemeOpts.colorHslDarker(roleColor, 0.1)
    readonly property color bgColor: !enabled ? roleColor : (down ? pressedColor : hoverColor)
    readonly property color plainBgColor: hovered || down ? bgColor : roleColor
    readonly property color labelColor: colorRev ? roleColor
                                        : (isLight ? ThemeValues.colorDark : ThemeValues.colorWhite)
    readonly property bool showIcon: faIcon.length > 0 && faIconType.length > 0

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    leftPadding: ThemeValues.sizeInputBtnPaddingX
    rightPadding: ThemeValues.sizeInputBtnPaddingX
    topPadding: ThemeValues.sizeInputBtnPaddingY
    bottomPadding: ThemeValues.sizeInputBtnPaddingY
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    opacity: enabled ? 1 : 0.4
    font.pixelSize: ThemeValues.sizeFont

    // The icon and the label centred as one, whatever width the button is given.
    contentItem: Item {
        implicitWidth: labelRow.implicitWidth
        implicitHeight: labelRow.implicitHeight
        Row {
            id: labelRow
            anchors.centerIn: parent
            spacing: control.showIcon && control.text.length > 0 ? 6 : 0
            Text {
                visible: control.showIcon
                anchors.verticalCenter: parent.verticalCenter
                text: control.faIcon
                font.family: ThemeOpts.getFAFontName(control.faIconType === "fas" || control.faIconType === "fab"
                                                     ? control.faIconType : "far")
                font.weight: control.faIconType === "fas" ? Font.Black : Font.Normal
                font.pixelSize: control.font.pixelSize * 1.2
                color: control.labelColor
            }
            Text {
                objectName: "buttonLabel"
                visible: control.text.length > 0
                anchors.verticalCenter: parent.verticalCenter
                text: control.text
                font: control.font
                color: control.labelColor
            }
        }
    }

    background: Rectangle {
        implicitWidth: 40
        implicitHeight: 32
        radius: control.radius
        color: control.colorRev ? ThemeValues.colorWhite : control.plainBgColor
        border.width: control.outline ? control.borderWidth : 0
        border.color: control.roleColor

        layer.enabled: control.visualFocus || control.activeFocus
        layer.effect: DropShadow {
            radius: 6
            samples: 13
            color: ThemeOpts.colorTransparent(control.roleColor, 0.5)
            Behavior on color { ColorAnimation { duration: 100 } }
        }
    }

    Keys.onPressed: {
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            event.accepted = true
            control.clicked()
        }
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        cursorShape: Qt.PointingHandCursor
    }
}
