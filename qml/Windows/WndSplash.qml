import QtQuick 2.15
import QtQuick.Window 2.15

Window {
    width: 640; height: 400
    visible: true
    flags: Qt.FramelessWindowHint
    color: "#45b77c"
    Text { anchors.centerIn: parent; text: "青砚堂校外版"; color: "white"; font.pixelSize: 32 }
}
