import QtQuick 2.15
import QtQuick.Controls 2.15
import cn.qingyan.cbe 1.0
import Themes 1.0

// The title bar's search field: results as the teacher types, grouped by
// module, Up/Down/Enter to open one, Esc to close. A result opens through
// the main stack (its module's screen with searchItem/searchTab), so back
// returns to where the teacher was.
//   SearchField { wnd: wndMain; controller: searchCtl }
Item {
    id: root

    property CWndMain wnd: null
    property QtObject controller: null
    readonly property bool open: field.activeFocus && field.text.length > 0
    readonly property alias field: field
    readonly property alias list: list

    width: 180
    height: 24

    function activate() {
        field.forceActiveFocus()
        field.selectAll()
    }
    function close() {
        field.text = ""
        root.wnd.mainNav.forceActiveFocus()
    }
    function openResult(row) {
        if (!row || !root.wnd)
            return false
        var props = { "wnd": root.wnd, "searchItem": String(row.item), "searchTab": row.tab }
        for (var k in row.args)
            props[k] = row.args[k]
        close()
        return root.wnd.mainNav.pushView(Qt.resolvedUrl("../" + row.screen), props, row.moduleName)
    }

    TextField {
        id: field
        objectName: "searchField"
        LNWindow.hitTestVisible: true
        anchors.fill: parent
        topPadding: 0; bottomPadding: 0
        leftPadding: 8; rightPadding: 8
        font.pixelSize: 14
        placeholderText: "搜索 字/课名/拼音"
        placeholderTextColor: "#a0a0a0"
        color: "#303030"
        selectByMouse: true
        maximumLength: 64
        background: Rectangle { radius: 12; color: Qt.rgba(1, 1, 1, field.activeFocus ? 0.98 : 0.8) }
        onTextEdited: {
            list.currentIndex = 0
            if (root.controller)
                root.controller.search(text)
        }
        Keys.onUpPressed: list.currentIndex = Math.max(0, list.currentIndex - 1)
        Keys.onDownPressed: list.currentIndex = Math.min(list.count - 1, list.currentIndex + 1)
        Keys.onReturnPressed: root.openResult(root.controller.results[list.currentIndex])
        Keys.onEnterPressed: root.openResult(root.controller.results[list.currentIndex])
        Keys.onEscapePressed: root.close()
    }

    Rectangle {
        id: popup
        objectName: "searchResults"
        visible: root.open
        anchors.top: field.bottom
        anchors.topMargin: 4
        anchors.right: field.right
        width: 400
        height: Math.min(list.contentHeight, 440) + footer.height + 12
        radius: 6
        color: "white"
        border.color: "#c8c8c8"

        ListView {
            id: list
            objectName: "searchList"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 6
            height: Math.min(contentHeight, 440)
            clip: true
            interactive: contentHeight > height
            model: root.controller ? root.controller.results : []
            currentIndex: 0
            delegate: Column {
                width: list.width
                Text {
                    visible: modelData.firstInGroup
                    width: parent.width
                    height: visible ? 22 : 0
                    leftPadding: 6
                    verticalAlignment: Text.AlignVCenter
                    text: modelData.moduleName
                    color: "#428CAB"
                    font.pixelSize: 14
                    font.bold: true
                }
                Rectangle {
                    objectName: "searchResult_" + index
                    width: parent.width
                    height: 30
                    radius: 4
                    color: index === list.currentIndex ? "#e3f0f6" : (rowArea.containsMouse ? "#f2f7fa" : "transparent")
                    Text {
                        anchors.left: parent.left
                        anchors.leftMargin: 14
                        anchors.right: parent.right
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        text: modelData.chars.length > 0 ? modelData.title + "　" + modelData.chars : modelData.title
                        color: "#303030"
                        font.pixelSize: 14
                    }
                    MouseArea {
                        id: rowArea
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: root.openResult(modelData)
                    }
                }
            }
        }
        Text {
            objectName: "searchEmpty"
            visible: list.count === 0
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.margins: 12
            text: root.controller && root.controller.entryCount === 0 ? "索引为空：请点“更新索引”" : "没有找到"
            color: "#808080"
            font.pixelSize: 14
        }
        Item {
            id: footer
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 6
            height: 26
            Text {
                anchors.left: parent.left
                anchors.leftMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                color: "#909090"
                font.pixelSize: 14
                text: !root.controller ? "" : root.controller.refreshing
                      ? "正在更新索引 " + root.controller.refreshDone + "/" + root.controller.refreshTotal
                      : "已索引 " + root.controller.entryCount + " 项"
            }
            Text {
                objectName: "searchRefresh"
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                text: "更新索引"
                color: root.controller && root.controller.refreshing ? "#b0b0b0" : "#428CAB"
                font.pixelSize: 14
                MouseArea {
                    anchors.fill: parent
                    anchors.margins: -4
                    enabled: root.controller && !root.controller.refreshing
                    onClicked: root.controller.refresh()
                }
            }
        }
    }
}
