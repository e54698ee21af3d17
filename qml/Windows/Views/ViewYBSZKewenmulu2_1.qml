import QtQuick 2.15
import QtQuick.Controls 2.15
import cn.qingyan.cbe 1.0
import Themes 1.0
import "Common"

// Textbook catalogue 2: the lessons grouped by the position of the radical
// ("左偏旁", "右偏旁", "字头", "字底" ...), one row of lesson buttons per group.
KewenMuluFrame {
    id: view
    objectName: "ViewYBSZKewenmulu2_1_qml"
    title: "同步教材（二）"
    catalogue: 2

    Flickable {
        objectName: "kewenGroups"
        anchors.fill: parent
        anchors.topMargin: 100
        anchors.leftMargin: 50
        anchors.rightMargin: 50
        anchors.bottomMargin: 64
        clip: true
        contentHeight: groups.height
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { }

        Column {
            id: groups
            width: parent.width
            spacing: 22
            Repeater {
                model: view.wnd ? view.wnd.kwml2List : []
                Row {
                    id: group
                    property var lessonGroup: modelData
                    property int groupIndex: index
                    spacing: 16
                    Rectangle {
                        width: 150
                        height: 64
                        radius: 32
                        color: "#428CAB"
                        Text {
                            anchors.centerIn: parent
                            text: group.lessonGroup.lesson_name
                            color: "white"
                            font.pixelSize: 24
                            font.bold: true
                        }
                    }
                    Flow {
                        width: groups.width - 170
                        spacing: 12
                        Repeater {
                            model: group.lessonGroup.words
                            Rectangle {
                                objectName: "kewen2Word_" + group.groupIndex + "_" + index
                                width: Math.max(150, wordText.implicitWidth + 36)
                                height: 64
                                radius: 10
                                color: wordArea.containsMouse ? "#fff3d6" : "white"
                                border.color: "#F4B946"
                                border.width: 2
                                Text {
                                    id: wordText
                                    anchors.centerIn: parent
                                    text: modelData.kwbt
                                    color: "#303030"
                                    font.pixelSize: 26
                                    font.family: "楷体"
                                }
                                MouseArea {
                                    id: wordArea
                                    anchors.fill: parent
                                    hoverEnabled: true
                                    cursorShape: Qt.PointingHandCursor
                                    onClicked: {
                                        var word = modelData
                                        view.openLesson(function () { view.wnd.openKWML2(2, word) })
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
