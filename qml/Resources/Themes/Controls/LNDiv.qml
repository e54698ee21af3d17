import QtQuick 2.15
import QtQuick.Controls 2.15

// A pane without padding on a plain background.
Pane {
    id: root
    property color backgroundColor: "transparent"
    property alias border: bg.border
    padding: 0
    background: Rectangle {
        id: bg
        color: root.backgroundColor
        border.width: 0
    }
}
