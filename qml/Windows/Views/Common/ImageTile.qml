import QtQuick 2.15

// An image button of the home and hub screens: the picture (with its own
// caption drawn in) grows a little and brightens under the mouse.
Item {
    id: tile
    property url source
    property string text: ""
    signal clicked()

    Image {
        id: img
        anchors.fill: parent
        source: tile.source
        sourceSize: Qt.size(tile.width, tile.height)
        fillMode: Image.PreserveAspectFit
        scale: area.containsMouse ? 1.05 : 1.0
        Behavior on scale { NumberAnimation { duration: 120 } }
    }
    Rectangle {
        anchors.fill: img
        radius: 18
        color: "white"
        opacity: area.pressed ? 0.18 : 0
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: tile.clicked()
    }
    Accessible.role: Accessible.Button
    Accessible.name: tile.text
}
