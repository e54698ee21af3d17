import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Templates 2.15 as T
import Themes 1.0

// A combo box styled like LNTextBox.
T.ComboBox {
    id: control

    property int colorType: ThemeValues.colorTypePrimary
    property real maxDropdownHeight: (control.Window.contentItem && control.Window.contentItem.height > 0 ? control.Window.contentItem.height : 600)
                                     - 2 * ThemeValues.sizeDefaultPagePadding
    property color backgroundColor: ThemeValues.colorWhite
    property color bdColor: activeFocus ? ThemeOpts.colorHslLighten(roleColor, 0.25) : ThemeValues.colorGray400
    property color bdShadowColor: ThemeOpts.colorTransparent(roleColor, 0.25)
    property color textColor: ThemeValues.colorBody
    property alias border: bg.border
    property real radius: 4

    readonly property color roleColor: ThemeValues.colorOfType(colorType)

    implicitWidth: 200
    implicitHeight: 40
    font.pixelSize: 14
    leftPadding: ThemeValues.sizeInputBtnPaddingX
    rightPadding: ThemeValues.sizeInputBtnPaddingX + 20
    hoverEnabled: true
    opacity: enabled ? 1 : 0.4

    delegate: T.ItemDelegate {
        id: dlg
        width: control.popup.width
        implicitHeight: 34
        padding: 8
        highlighted: control.highlightedIndex === index
        hoverEnabled: true
        contentItem: Text {
            text: control.textRole ? (Array.isArray(control.model) ? modelData[control.textRole] : model[control.textRole])
                                   : modelData
            color: dlg.highlighted ? ThemeValues.colorWhite : control.textColor
            font: control.font
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            color: dlg.highlighted ? control.roleColor : ThemeValues.colorWhite
        }
    }

    indicator: Text {
        x: control.width - width - ThemeValues.sizeInputBtnPaddingX
        y: (control.height - height) / 2
        text: ThemeFAFonts.fas_angle_down
        font.family: ThemeOpts.getFAFontName("fas")
        font.weight: Font.Black
        font.pixelSize: 14
        color: control.textColor
    }

    contentItem: Text {
        text: control.displayText
        font: control.font
        color: control.textColor
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        id: bg
        radius: control.radius
        color: control.enabled ? control.backgroundColor : ThemeValues.colorGray200
        border.width: ThemeValues.sizeBorderWidth
        border.color: control.bdColor
        Rectangle {
            anchors.fill: parent
            anchors.margins: -3
            radius: parent.radius + 3
            color: "transparent"
            border.width: 3
            border.color: control.bdShadowColor
            visible: control.activeFocus
        }
    }

    popup: T.Popup {
        y: control.height + 2
        width: control.width
        implicitHeight: Math.min(contentItem.implicitHeight + 2, control.maxDropdownHeight)
        padding: 1
        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: control.delegateModel
            currentIndex: control.highlightedIndex
        }
        background: Rectangle {
            radius: control.radius
            color: ThemeValues.colorWhite
            border.color: ThemeValues.colorGray400
        }
    }
}
