import QtQuick 2.15
import Themes 1.0

// Busy overlay: shown after showDelay while at least one operation runs.
// show()/hide() are counted, so nested operations need matching calls.
Item {
    id: root

    property int showDelay: 1500
    property color shieldBGColor: "#10000000"
    property int colorType: ThemeValues.colorTypePrimary
    readonly property int count: _count
    readonly property bool shown: visible

    property int _count: 0

    anchors.fill: parent
    visible: false
    z: 10000

    function show() {
        _count += 1
        if (_count === 1)
            delayTimer.restart()
    }

    function hide() {
        if (_count > 0)
            _count -= 1
        if (_count === 0) {
            delayTimer.stop()
            root.visible = false
            bg.color = "transparent"
        }
    }

    Timer {
        id: delayTimer
        interval: root.showDelay
        repeat: false
        onTriggered: {
            if (root._count > 0) {
                root.visible = true
                root.forceActiveFocus()
                bg.color = root.shieldBGColor
            }
        }
    }

    Rectangle {
        id: bg
        anchors.fill: parent
        color: "transparent"
        Behavior on color { ColorAnimation { duration: 100 } }
    }

    // swallow every mouse press and wheel while shown
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onWheel: wheel.accepted = true
    }

    Keys.onPressed: {
        if (event.key === Qt.Key_Tab || event.key === Qt.Key_Backtab)
            event.accepted = true
    }

    Rectangle {
        anchors.centerIn: parent
        width: 80; height: 80
        radius: 8
        color: Qt.rgba(0, 0, 0, 0.8)
        Column {
            anchors.centerIn: parent
            spacing: 6
            AnimatedImage {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 32; height: 32
                source: "qrc:/Resources/Themes/Images/loading02.gif"
                playing: root.visible
                fillMode: Image.PreserveAspectFit
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "请稍候"
                color: "white"
                font.pixelSize: 14
            }
        }
    }
}
