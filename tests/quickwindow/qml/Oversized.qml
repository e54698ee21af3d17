import QtQuick 2.15
import cn.qingyan.cbe 1.0

// A window designed larger than any test screen: it shows scaled down, its
// content still laid out at 3840 x 2400.
LNWindow {
    id: wnd
    borderLess: true
    borderlessWndWidth: 3840
    borderlessWndHeight: 2400
    captionHeight: 40
    width: 3840
    height: 2400
    minimumWidth: 3840
    minimumHeight: 2400
    color: "white"

    property int buttonClicks: 0

    Rectangle {
        objectName: "body"
        anchors.fill: parent
        color: "beige"
    }
    Rectangle {
        objectName: "plain"
        x: 1000; y: 10; width: 200; height: 24
        color: "gray"
    }
    Rectangle {
        objectName: "button"
        x: 3000; y: 10; width: 200; height: 24
        color: "orange"
        LNWindow.hitTestVisible: true
        MouseArea { anchors.fill: parent; onClicked: wnd.buttonClicks++ }
    }
}
