pragma Singleton
import QtQuick 2.15
import cn.qingyan.cbe 1.0

// Design values shared by every screen and control.
QtObject {
    // program
    readonly property string appName: LNGlobal.appName
    readonly property int webApi_ERROR_OK: 200
    readonly property int webApi_ERROR_CANCEL: -1002

    // greys
    readonly property color colorTransparent: "transparent"
    readonly property color colorGray100: "#f8f9fa"
    readonly property color colorGray200: "#e9ecef"
    readonly property color colorGray300: "#dee2e6"
    readonly property color colorGray400: "#ced4da"
    readonly property color colorGray500: "#adb5bd"
    readonly property color colorGray600: "#6c757d"
    readonly property color colorGray700: "#495057"
    readonly property color colorGray800: "#343a40"
    readonly property color colorGray900: "#212529"
    readonly property color colorGray999: "#999999"
    readonly property color colorBody: colorGray900
    readonly property color colorSpan: colorGray700

    // colours
    readonly property color colorBlack: "#000"
    readonly property color colorBlue: "#007bff"
    readonly property color colorIndigo: "#6610f2"
    readonly property color colorPurple: "#6f42c1"
    readonly property color colorPink: "#e83e8c"
    readonly property color colorRed: "#dc3545"
    readonly property color colorOrange: "#fd7e14"
    readonly property color colorYellow: "#ffc107"
    readonly property color colorGreen: "#28a745"
    readonly property color colorTeal: "#20c997"
    readonly property color colorCyan: "#17a2b8"
    readonly property color colorWhite: "#fff"
    readonly property color colorGray: "#6c757d"
    readonly property color colorGrayDark: "#343a40"

    // roles
    readonly property color colorPrimary: colorBlue
    readonly property color colorSecondary: colorGray
    readonly property color colorSuccess: colorGreen
    readonly property color colorInfo: colorCyan
    readonly property color colorWarning: colorYellow
    readonly property color colorDanger: colorRed
    readonly property color colorLight: "#f8f9fa"
    readonly property color colorDark: colorGrayDark

    // brand
    readonly property color colorQYTGreen: "#3cb07e"
    readonly property color colorQYTGreen1: "#8ec100"
    readonly property color colorQYTGreenDark: "#269968"
    readonly property color colorQYTGreenLight: "#77d37b"
    readonly property color colorQYTWhite: "#eee"
    readonly property color colorQYTGray: "#606060"
    readonly property color colorQYTRed: "#ff4040"

    // colour types
    readonly property int colorTypeCustom: -1
    readonly property int colorTypePrimary: 0
    readonly property int colorTypeSecondary: 1
    readonly property int colorTypeSuccess: 2
    readonly property int colorTypeInfo: 3
    readonly property int colorTypeWarning: 4
    readonly property int colorTypeDanger: 5
    readonly property int colorTypeLight: 6
    readonly property int colorTypeDark: 7
    readonly property int colorTypeQYTGreen: 8

    // the role colour of a colour type (custom and unknown types fall back to primary)
    function colorOfType(t) {
        switch (t) {
        case colorTypeSecondary: return colorSecondary
        case colorTypeSuccess: return colorSuccess
        case colorTypeInfo: return colorInfo
        case colorTypeWarning: return colorWarning
        case colorTypeDanger: return colorDanger
        case colorTypeLight: return colorLight
        case colorTypeDark: return colorDark
        case colorTypeQYTGreen: return colorQYTGreen
        default: return colorPrimary
        }
    }

    // font sizes
    readonly property real sizeFont: 14
    readonly property real sizeFont070: sizeFont * 0.7
    readonly property real sizeFont080: sizeFont * 0.8
    readonly property real sizeFont090: sizeFont * 0.9
    readonly property real sizeFont110: sizeFont * 1.1
    readonly property real sizeFont120: sizeFont * 1.2
    readonly property real sizeFont130: sizeFont * 1.3
    readonly property real sizeFont140: sizeFont * 1.4
    readonly property real sizeFont150: sizeFont * 1.5
    readonly property real sizeFont160: sizeFont * 1.6
    readonly property real sizeFont170: sizeFont * 1.7
    readonly property real sizeLineHeight: 1.2

    // paddings
    readonly property real sizeInputBtnPaddingX: sizeFont * 0.75
    readonly property real sizeInputBtnPaddingY: sizeFont * 0.375
    readonly property real sizeInputBtnPaddingXsm: sizeFont * 0.5
    readonly property real sizeInputBtnPaddingYsm: sizeFont * 0.25
    readonly property real sizeInputBtnPaddingXlg: sizeFont * 1
    readonly property real sizeInputBtnPaddingYlg: sizeFont * 0.5
    readonly property real sizeImageBtnHoverTransparentRate: 0.05
    readonly property real sizeImageBtnClickTransparentRate: 0.1
    readonly property int sizeBorderWidth: 1
    readonly property int sizeDefaultPagePadding: 15
    readonly property real sizeDefaultPadding: sizeDefaultPagePadding / 2
    readonly property int sizePadding020: sizeDefaultPagePadding * 0.2
    readonly property int sizePadding040: sizeDefaultPagePadding * 0.4
    readonly property int sizePadding060: sizeDefaultPagePadding * 0.6
    readonly property int sizePadding080: sizeDefaultPagePadding * 0.8
    readonly property int sizePadding120: sizeDefaultPagePadding * 1.2
    readonly property int sizePadding140: sizeDefaultPagePadding * 1.4
    readonly property int sizePadding160: sizeDefaultPagePadding * 1.6
    readonly property int sizePadding180: sizeDefaultPagePadding * 1.8
    readonly property int sizePadding200: sizeDefaultPagePadding * 2.0
    readonly property real sizeModalHeaderPaddingX: sizeFont
    readonly property real sizeModalHeaderPaddingY: sizeFont
    readonly property real sizeModalHeaderPadding: sizeFont
}
