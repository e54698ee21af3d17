import QtQuick 2.15

// One character in a writing grid (田字格): a red square with centre
// lines and the character in the model-character face, sized for a projector.
Rectangle {
    id: grid
    property string glyph: ""
    property color glyphColor: "#1a1a1a"
    property bool selected: false
    width: 160
    height: width
    color: "white"
    border.color: selected ? "#F4B946" : "#d9383a"
    border.width: selected ? 5 : 3

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 1
        height: parent.height
        color: "#eea6a7"
    }
    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        height: 1
        width: parent.width
        color: "#eea6a7"
    }
    Text {
        anchors.centerIn: parent
        text: grid.glyph
        color: grid.glyphColor
        font.family: "楷体"
        font.pixelSize: grid.height * 0.78
    }
}
