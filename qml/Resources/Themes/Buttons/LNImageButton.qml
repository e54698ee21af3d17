import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import QtGraphicalEffects 1.15
import Themes 1.0

// A button drawn from images: normal, hovered and checked.
T.Button {
    id: control

    property url imageNormal
    property url imageHover: imageNormal
    property url imageChecked: imageHover
    property color textColor: ThemeValues.colorInfo
    property int fillMode: Image.Stretch
    property int renderType: Text.NativeRendering
    property real radius: 0
    property int cursorShape: Qt.PointingHandCursor
    property color hoverBGColor: Qt.rgba(0, 0, 0, 0.1)
    property bool bgColorVisible: true
    property bool textGlowBorder: false
    property color textGlowBorderColor: "white"
    property real textGlowRadius: 10
    property int textHAlignType: 2   // 1 start, 2 centre
    property int textVAlignType: 2
    property real textLeftMargin: 10
    property real textTopMargin: 10

    implicitWidth: Math.max(bgImage.implicitWidth, contentItem.implicitWidth)
    implicitHeight: Math.max(bgImage.implicitHeight, contentItem.implicitHeight)
    padding: 0
    hoverEnabled: true
    opacity: enabled ? 1 : 0.5
    font.pixelSize: ThemeValues.sizeFont

    readonly property url currentImage: control.checked ? imageChecked
                                      : (control.hovered ? imageHover : imageNormal)

    background: Item {
        Image {
            id: bgImage
            anchors.fill: parent
            source: control.currentImage
            fillMode: control.fillMode
            smooth: true
            mipmap: true
        }
        Rectangle {
            anchors.fill: parent
            radius: control.radius
            color: control.hoverBGColor
            visible: control.bgColorVisible && control.imageHover === control.imageNormal
                     && (control.hovered || control.checked)
        }
    }

    contentItem: Item {
        implicitWidth: label.implicitWidth
        implicitHeight: label.implicitHeight
        Text {
            id: label
            text: control.text
            font: control.font
            color: control.textColor
            renderType: control.renderType
            visible: !control.textGlowBorder
            x: control.textHAlignType === 1 ? control.textLeftMargin : (parent.width - width) / 2
            y: control.textVAlignType === 1 ? control.textTopMargin : (parent.height - height) / 2
        }
        Glow {
            anchors.fill: label
            visible: control.textGlowBorder && control.text.length > 0
            source: label
            radius: control.textGlowRadius
            samples: 17
            color: control.textGlowBorderColor
        }
        Text {
            // the glow draws its source's pixels too; keep the text on top, crisp
            anchors.fill: label
            visible: control.textGlowBorder
            text: control.text
            font: control.font
            color: control.textColor
            renderType: control.renderType
        }
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        cursorShape: control.cursorShape
    }
}
