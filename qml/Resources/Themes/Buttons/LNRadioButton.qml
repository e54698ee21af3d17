import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Themes 1.0

// A radio button in a role colour; ThemeOpts.rbtnChecked* find it by object name.
T.RadioButton {
    id: control
    objectName: "LNRadioButton"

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
        radius: width / 2
        color: ThemeValues.colorWhite
        border.width: 1
        border.color: control.checked || control.hovered ? control.roleColor : ThemeValues.colorGray500
        Rectangle {
            anchors.centerIn: parent
            width: 10; height: 10; radius: 5
            visible: control.checked
            color: control.roleColor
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
