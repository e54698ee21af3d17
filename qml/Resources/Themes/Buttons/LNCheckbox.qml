import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Themes 1.0

// A check box in a role colour.
T.CheckBox {
    id: control

    property int colorType: ThemeValues.colorTypePrimary
    property var value
    readonly property color roleColor: ThemeValues.colorOfType(colorType)

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding)
    padding: 4
    spacing: 6
    hoverEnabled: true
    opacity: enabled ? 1 : 0.4
    font.pixelSize: ThemeValues.sizeFont

    indicator: Rectangle {
        implicitWidth: 18
        implicitHeight: 18
        x: control.leftPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        radius: 3
        color: control.checked ? control.roleColor : ThemeValues.colorWhite
        border.width: 1
        border.color: control.checked || control.hovered ? control.roleColor : ThemeValues.colorGray500
        Text {
            anchors.centerIn: parent
            visible: control.checked
            text: ThemeFAFonts.fas_check
            font.family: ThemeOpts.getFAFontName("fas")
            font.weight: Font.Black
            font.pixelSize: 14
            color: ThemeValues.colorWhite
        }
    }

    contentItem: Text {
        leftPadding: control.indicator.width + control.spacing
        text: control.text
        font: control.font
        color: ThemeValues.colorBody
        verticalAlignment: Text.AlignVCenter
    }
}
