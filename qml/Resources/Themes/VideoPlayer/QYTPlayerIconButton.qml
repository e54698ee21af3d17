import QtQuick 2.15
import Themes 1.0

// A Font Awesome glyph that acts as a button in the players' control bars.
Text {
    id: btn
    property string icon: ""
    property bool checked: false
    signal clicked()

    width: 36
    height: 36
    text: icon
    color: !enabled ? ThemeValues.colorGray600
                    : (checked ? ThemeValues.colorQYTGreenLight
                               : (area.containsMouse ? ThemeValues.colorQYTGreen : ThemeValues.colorWhite))
    font.family: ThemeOpts.getFAFontName("fas")
    font.weight: Font.Black // the solid face shares its family name with the regular one
    font.pixelSize: 20
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: btn.clicked()
    }
}
