import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import QtGraphicalEffects 1.15
import Themes 1.0

// A text field styled in a role colour, with optional validation and an error pop-up.
T.TextField {
    id: control
    objectName: "LNTextBox"

    // [{type: "int", t: top, b: bottom, e: error}, {type: "regex", r: /.../, e: error}]
    property var validations: []
    property int colorType: ThemeValues.colorTypePrimary
    property bool showError: false
    property alias border: bg.border
    property color backgroundColor: ThemeValues.colorWhite
    property real radius: 4
    property string errorText: ""

    readonly property color roleColor: ThemeValues.colorOfType(colorType)
    readonly property bool errorShown: showError && !acceptableInput
    readonly property bool errorPopupShown: errorPopup.visible

    implicitWidth: 200
    implicitHeight: 40
    font.pixelSize: 14
    leftPadding: ThemeValues.sizeInputBtnPaddingX
    rightPadding: ThemeValues.sizeInputBtnPaddingX + (errorShown ? 20 : 0)
    topPadding: ThemeValues.sizeInputBtnPaddingY
    bottomPadding: ThemeValues.sizeInputBtnPaddingY
    verticalAlignment: TextInput.AlignVCenter
    selectByMouse: true
    color: ThemeValues.colorBody
    placeholderTextColor: ThemeValues.colorGray600
    selectionColor: ThemeOpts.colorTransparent(roleColor, 0.5)
    selectedTextColor: ThemeValues.colorWhite
    opacity: enabled ? 1 : 0.4

    Component {
        id: intValidatorComponent
        IntValidator {}
    }
    Component {
        id: regexValidatorComponent
        RegularExpressionValidator {}
    }

    function _installValidations() {
        var list = validations || []
        for (var i = 0; i < list.length; ++i) {
            var v = list[i]
            if (v.type === "int") {
                var props = {}
                if (v.b !== undefined) props.bottom = v.b
                if (v.t !== undefined) props.top = v.t
                control.validator = intValidatorComponent.createObject(control, props)
            } else if (v.type === "regex") {
                var re = (v.r instanceof RegExp) ? v.r : new RegExp(v.r)
                control.validator = regexValidatorComponent.createObject(control, { "regularExpression": re })
            }
            if (v.e !== undefined)
                control.errorText = v.e
        }
    }
    onValidationsChanged: _installValidations()
    Component.onCompleted: _installValidations()

    Text {
        id: placeholder
        x: control.leftPadding
        y: control.topPadding
        width: control.width - (control.leftPadding + control.rightPadding)
        height: control.height - (control.topPadding + control.bottomPadding)
        text: control.placeholderText
        font: control.font
        color: control.placeholderTextColor
        verticalAlignment: control.verticalAlignment
        visible: !control.length && !control.preeditText && (!control.activeFocus || control.horizontalAlignment !== Qt.AlignHCenter)
        elide: Text.ElideRight
        renderType: control.renderType
    }

    background: Rectangle {
        id: bg
        radius: control.radius
        color: control.enabled ? control.backgroundColor : ThemeValues.colorGray200
        border.width: ThemeValues.sizeBorderWidth
        border.color: control.errorShown ? ThemeValues.colorDanger
                      : (control.activeFocus ? ThemeOpts.colorHslLighten(control.roleColor, 0.25)
                                             : ThemeValues.colorGray400)
        layer.enabled: control.activeFocus
        layer.effect: Glow {
            radius: 4
            samples: 9
            spread: 0.6
            color: ThemeOpts.colorTransparent(control.errorShown ? ThemeValues.colorDanger : control.roleColor, 0.25)
        }

        Text {
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            visible: control.errorShown
            text: ThemeFAFonts.fas_exclamation_circle
            font.family: ThemeOpts.getFAFontName("fas")
            font.weight: Font.Black
            font.pixelSize: 14
            color: ThemeValues.colorDanger
        }
    }

    T.Popup {
        id: errorPopup
        y: control.height + 4
        x: 0
        padding: 8
        closePolicy: T.Popup.NoAutoClose
        visible: control.errorShown && control.activeFocus && control.errorText.length > 0
        contentItem: Text {
            text: control.errorText
            color: ThemeValues.colorWhite
            font.pixelSize: 14
            wrapMode: Text.Wrap
        }
        background: Rectangle {
            radius: 4
            color: ThemeOpts.colorTransparent(ThemeValues.colorDanger, 0.9)
        }
    }
}
