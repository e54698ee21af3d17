import QtQuick 2.15
import cn.qingyan.cbe 1.0

// A borderless window with a caption band holding a button that takes the
// mouse itself, a plain area that drags, and a hidden button.
LNWindow {
    id: wnd
    objectName: "captionWindow"
    borderLess: true
    captionHeight: 40
    width: 400
    height: 300
    color: "white"

    property int buttonClicks: 0
    property int plainClicks: 0
    property var lastNotify: []
    property var lastData: ({})

    onStateNotify: lastNotify = [id, nRet, oRet]
    onStateDataNotify: lastData = data

    Rectangle {
        objectName: "captionBar"
        x: 0; y: 0
        width: parent.width; height: 48
        color: "steelblue"

        Rectangle {
            objectName: "plain"
            x: 100; y: 10; width: 60; height: 24
            color: "gray"
            MouseArea { anchors.fill: parent; onClicked: wnd.plainClicks++ }
        }
        Rectangle {
            objectName: "button"
            x: 300; y: 12; width: 40; height: 24
            color: "orange"
            LNWindow.hitTestVisible: true
            MouseArea { anchors.fill: parent; onClicked: wnd.buttonClicks++ }
        }
        Rectangle {
            objectName: "hiddenButton"
            x: 200; y: 12; width: 40; height: 24
            visible: false
            LNWindow.hitTestVisible: true
        }
    }
}
