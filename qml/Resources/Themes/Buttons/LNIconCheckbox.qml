import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Themes 1.0

// A check box whose indicator is an image.
T.CheckBox {
    id: control

    property url imgNormal
    property url imgHover: imgNormal
    property url imgChecked
    property var idc

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding)
    padding: 6
    spacing: 6
    hoverEnabled: true
    opacity: enabled ? 1 : 0.4
    font.pixelSize: ThemeValues.sizeFont

    indicator: Image {
        x: control.leftPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        source: control.checked ? control.imgChecked : (control.hovered ? control.imgHover : control.imgNormal)
        smooth: true
    }

    contentItem: Text {
        leftPadding: control.indicator.width + control.spacing
        text: control.text
        font: control.font
        color: ThemeValues.colorBody
        verticalAlignment: Text.AlignVCenter
    }
}
