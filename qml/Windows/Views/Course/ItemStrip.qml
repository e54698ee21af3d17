import QtQuick 2.15
import Themes 1.0

// A row of choices under a lesson video (strokes, model characters): one
// chip per item with its text (and icon), the chosen one filled. Scrolls
// sideways when the row is longer than the strip.
ListView {
    id: strip

    property var items: []
    property string textRole: "kwfz"
    property string iconRole: ""
    property int current: 0

    signal chosen(int index)

    height: 64
    orientation: ListView.Horizontal
    spacing: 10
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    // A list property of a C++ object reaches QML as a sequence that views do
    // not take as a model: copy it into a plain array.
    model: Array.prototype.slice.call(items || [])
    delegate: Rectangle {
        objectName: "stripItem_" + index
        readonly property bool selected: index === strip.current
        width: Math.max(64, label.implicitWidth + (icon.visible ? 70 : 28))
        height: strip.height
        radius: 8
        color: selected ? "#F4B946" : (area.containsMouse ? "#5aa5c4" : "#428CAB")
        border.color: "white"
        border.width: selected ? 2 : 0
        Row {
            anchors.centerIn: parent
            spacing: 8
            Image {
                id: icon
                anchors.verticalCenter: parent.verticalCenter
                visible: strip.iconRole !== "" && String(modelData[strip.iconRole] || "") !== ""
                width: 40; height: 40
                sourceSize: Qt.size(40, 40)
                source: visible ? modelData[strip.iconRole] : ""
            }
            Text {
                id: label
                anchors.verticalCenter: parent.verticalCenter
                text: String(modelData[strip.textRole] || "")
                color: "white"
                font.pixelSize: 26
                font.family: "楷体"
            }
        }
        MouseArea {
            id: area
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: strip.chosen(index)
        }
    }
}
