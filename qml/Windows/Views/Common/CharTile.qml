import QtQuick 2.15
import Themes 1.0

// A tile for one teaching item: an optional picture or a large character in
// the model-character face, and a caption below. Readable from the back row.
//   CharTile { glyph: "亻"; caption: "单人旁"; onClicked: ... }
Rectangle {
    id: tile
    property string glyph: ""
    property string caption: ""
    property url icon: ""
    property int glyphSize: Math.round(height * 0.45)
    property int captionSize: 22
    property bool selected: false
    signal clicked()

    width: 150
    height: 150
    radius: 12
    color: selected ? "#F4B946" : (area.containsMouse ? "#fff3d6" : "white")
    border.color: "#F4B946"
    border.width: 2

    Column {
        anchors.centerIn: parent
        width: parent.width - 12
        spacing: 4
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: tile.glyph.length === 0 && String(tile.icon).length > 0
            source: tile.icon
            width: tile.glyphSize * 1.3
            height: width
            fillMode: Image.PreserveAspectFit
            asynchronous: true
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: tile.glyph.length > 0
            text: tile.glyph
            color: "#1a1a1a"
            font.family: "楷体"
            font.pixelSize: tile.glyphSize
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            visible: tile.caption.length > 0
            text: tile.caption
            color: tile.selected ? "white" : "#404040"
            font.pixelSize: tile.captionSize
            elide: Text.ElideRight
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: tile.clicked()
    }
}
