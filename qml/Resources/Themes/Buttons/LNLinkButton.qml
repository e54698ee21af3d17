import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Themes 1.0

// A text button like a link: its colours switch on hover.
T.Button {
    id: control

    property color textColor: ThemeValues.colorInfo
    property color textHoverColor: ThemeOpts.colorHslDarker(textColor, 0.15)
    property color backgroundColor: ThemeValues.colorTransparent
    property color backgroundHoverColor: backgroundColor
    property real radius: 0
    property int renderType: Text.NativeRendering
    property int wrapMode: Text.NoWrap
    property int textHAlignment: Text.AlignHCenter
    property int textVAlignment: Text.AlignVCenter
    property int elide: Text.ElideNone

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    padding: 0
    hoverEnabled: true
    opacity: enabled ? 1 : 0.5
    font.pixelSize: ThemeValues.sizeFont

    contentItem: Text {
        text: control.text
        font: control.font
        color: control.hovered ? control.textHoverColor : control.textColor
        renderType: control.renderType
        wrapMode: control.wrapMode
        horizontalAlignment: control.textHAlignment
        verticalAlignment: control.textVAlignment
        elide: control.elide
    }

    background: Rectangle {
        radius: control.radius
        color: control.hovered ? control.backgroundHoverColor : control.backgroundColor
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        cursorShape: Qt.PointingHandCursor
    }
}
