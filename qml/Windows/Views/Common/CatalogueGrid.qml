import QtQuick 2.15
import cn.qingyan.cbe 1.0
import Themes 1.0

// A catalogue paged on the client: a grid that flows top to bottom, then
// left to right, `pageSize` entries per page, with page buttons (40 x 40, the
// current one filled) only when there is more than one page.
//   Course catalogues: the defaults (18 per page, cells 475 x 50, 950 x 450).
//   Character families: pageSize: 48; cellWidth: 240; cellHeight: 38; gridWidth: 960; gridHeight: 608
//   CatalogueGrid {
//       model: crto.cats ? crto.cats.list : []
//       textRole: "title"
//       onEntryClicked: stack.push("ViewXDetail.qml", {"wnd": wnd, "crto": crto, "catItm": entry})
//   }
// `model` is a JS array or a list property of QObjects; `delegate` may replace
// the link (it gets `entry`, `entryIndex` and `catalogue`).
// `offlineState(entry)`, when given, returns {saved, cached, reason} of the
// lesson behind an entry: cached lessons carry "已缓存"; offline, a lesson
// that is not kept is greyed with its reason and does not open.
Item {
    id: grid

    property var model: []
    property int pageSize: 18
    property int cellWidth: 475
    property int cellHeight: 50
    property int gridWidth: 950
    property int gridHeight: 450
    property string textRole: "title"
    property int currentPage: 0
    property Component delegate: linkDelegate
    property var offlineState: null

    readonly property int count: _lengthOf(model)
    readonly property int pageCount: Math.ceil(count / Math.max(1, pageSize))
    readonly property var pageEntries: _page(model, currentPage, pageSize, count)

    signal entryClicked(var entry, int index)

    function showPage(p) {
        if (p >= 0 && p < pageCount)
            currentPage = p
    }
    function textOf(entry) {
        if (entry === undefined || entry === null)
            return ""
        var t = entry[textRole]
        return t === undefined || t === null ? "" : String(t)
    }

    function _lengthOf(m) {
        if (!m)
            return 0
        return m.length !== undefined ? m.length : (m.count !== undefined ? m.count : 0)
    }
    function _page(m, p, size, n) {
        var out = []
        var start = p * size
        for (var i = start; i < Math.min(n, start + size); ++i)
            out.push(m[i])
        return out
    }

    onModelChanged: currentPage = 0

    implicitWidth: gridWidth
    implicitHeight: gridHeight + (pager.visible ? pager.height + 20 : 0)

    GridView {
        id: view
        objectName: "catalogueView"
        width: grid.gridWidth
        height: grid.gridHeight
        anchors.horizontalCenter: parent.horizontalCenter
        flow: GridView.FlowTopToBottom
        cellWidth: grid.cellWidth
        cellHeight: grid.cellHeight
        interactive: false
        clip: true
        model: grid.pageEntries
        delegate: Loader {
            width: grid.cellWidth
            height: grid.cellHeight
            property var entry: modelData
            property int entryIndex: grid.currentPage * grid.pageSize + index
            property Item catalogue: grid
            sourceComponent: grid.delegate
        }
    }

    Component {
        id: linkDelegate
        Item {
            id: linkItem
            objectName: "catEntry_" + entryIndex
            anchors.fill: parent
            // Asked again whenever the answers may have changed.
            readonly property var lessonState: grid.offlineState
                                               ? (LNOfflineLessons.revision, grid.offlineState(entry)) : null
            readonly property bool cached: lessonState !== null && lessonState.cached === true
            readonly property string unavailable: lessonState !== null && lessonState.reason
                                                  ? String(lessonState.reason) : ""
            Text {
                id: link
                anchors.left: parent.left
                anchors.leftMargin: 10
                anchors.right: badges.left
                anchors.rightMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                text: grid.textOf(entry)
                color: linkItem.unavailable.length > 0 ? "#b0b0b0"
                                                        : (area.containsMouse ? ThemeValues.colorDanger : "#404040")
                font.pixelSize: area.containsMouse && linkItem.unavailable.length === 0 ? 18 : 20
                wrapMode: area.containsMouse ? Text.WrapAnywhere : Text.NoWrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            Row {
                id: badges
                anchors.right: parent.right
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                Rectangle {
                    objectName: "cachedMark"
                    visible: linkItem.cached
                    width: cachedText.implicitWidth + 12
                    height: 22
                    radius: 11
                    color: "#45b77c"
                    Text {
                        id: cachedText
                        anchors.centerIn: parent
                        text: "已缓存"
                        font.pixelSize: 13
                        color: "white"
                    }
                }
                Text {
                    objectName: "unavailableReason"
                    visible: linkItem.unavailable.length > 0
                    text: linkItem.unavailable
                    font.pixelSize: 13
                    color: "#909090"
                }
            }
            MouseArea {
                id: area
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: linkItem.unavailable.length > 0 ? Qt.ForbiddenCursor : Qt.PointingHandCursor
                onClicked: {
                    if (linkItem.unavailable.length === 0)
                        grid.entryClicked(entry, entryIndex)
                }
            }
        }
    }

    Row {
        id: pager
        objectName: "cataloguePager"
        visible: grid.pageCount > 1
        anchors.top: view.bottom
        anchors.topMargin: 20
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 10
        Repeater {
            model: grid.pageCount
            Rectangle {
                objectName: "pageBtn_" + index
                width: 40; height: 40
                radius: 4
                readonly property bool current: index === grid.currentPage
                color: current ? "#F4B946" : (pageArea.containsMouse ? "#fff3d6" : "white")
                border.color: "#F4B946"
                border.width: 1
                Text {
                    anchors.centerIn: parent
                    text: index + 1
                    color: parent.current ? "white" : "#404040"
                    font.pixelSize: 18
                }
                MouseArea {
                    id: pageArea
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: grid.showPage(index)
                }
            }
        }
    }
}
