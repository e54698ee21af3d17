import QtQuick 2.15
import QtQuick.Controls 2.15
import cn.qingyan.cbe 1.0
import Themes 1.0

// A lesson page: the view frame with a column of tabs on the right and a
// Loader for the tab's sub-view on the left.
//   LessonPage {
//       title: catItm.title
//       subViews: ({ 1: Qt.resolvedUrl("ViewChujiNewDetail1.qml"),      // view number -> file,
//                    2: Qt.resolvedUrl("ViewChujiNewDetail2.qml") })    // resolved where it is named
//       tabs: [ { text: "1.静心三分钟", view: 1 },
//                { text: "2.笔画讲解", view: 2, variant: 1 } ]
//   }
// Sub-views use LessonSubView (or VideoSubView) as their root; they get
// rootSV (the main stack), lvt (the variant) and page (this page).
// changeView(vi, vt) ignores a repeat of the current pair. With
// autoOpenFirstTab the first tab opens when the page is first shown;
// otherwise call openFirstTab() once the lesson's data is there.
ViewFrame {
    id: page

    property var rootSV: (wnd && wnd.mainNav) ? wnd.mainNav : null
    property var tabs: []
    // View number -> sub-view URL. Every file is named in full where the page
    // lists it, so that a search for a sub-view's file finds the page that loads it.
    property var subViews: ({})
    property bool autoOpenFirstTab: true
    property int tabWidth: 200
    property int tabHeight: 56

    property int currentView: -1
    property int currentVariant: 0
    readonly property alias subViewLoader: subLoader
    readonly property Item subView: subLoader.item

    function changeView(vi, vt) {
        var v = (vi === undefined || vi === null) ? 1 : vi
        var variant = (vt === undefined || vt === null) ? 0 : vt
        if (v === currentView && variant === currentVariant)
            return false
        var url = subViews[v]
        if (url === undefined) {
            ThemeOpts.logError("lesson page has no sub-view", v)
            return false
        }
        currentView = v
        currentVariant = variant
        subLoader.setSource(url, { "rootSV": page.rootSV, "lvt": variant, "page": page })
        return true
    }
    // The tab at `index` of the column; the first one for any other index.
    function openTab(index) {
        if (tabs && index >= 0 && index < tabs.length)
            return changeView(tabs[index].view, tabs[index].variant)
        return openFirstTab()
    }
    function openFirstTab() {
        if (tabs && tabs.length > 0)
            changeView(tabs[0].view, tabs[0].variant)
    }

    onFirstActivated: if (autoOpenFirstTab) openFirstTab()

    Loader {
        id: subLoader
        objectName: "lessonSubView"
        // Exposes the outer stack to sub-views that read it from their loader.
        property var rootSV: page.rootSV
        anchors.left: paper.left
        anchors.top: paper.top
        anchors.bottom: paper.bottom
        anchors.right: tabColumn.left
        anchors.rightMargin: 20
        onStatusChanged: if (status === Loader.Error) ThemeOpts.logError("lesson sub-view failed:", source)
    }

    Column {
        id: tabColumn
        objectName: "lessonTabs"
        anchors.right: paper.right
        anchors.top: paper.top
        spacing: 10
        Repeater {
            model: page.tabs
            Rectangle {
                objectName: "tab_" + index
                readonly property int tabView: modelData.view === undefined ? 1 : modelData.view
                readonly property int tabVariant: modelData.variant === undefined ? 0 : modelData.variant
                readonly property bool selected: tabView === page.currentView && tabVariant === page.currentVariant
                width: page.tabWidth
                height: page.tabHeight
                radius: 8
                color: selected ? "#F4B946" : (tabArea.containsMouse ? "#5aa5c4" : "#428CAB")
                border.color: "white"
                border.width: selected ? 2 : 0
                Text {
                    anchors.fill: parent
                    anchors.leftMargin: 14
                    anchors.rightMargin: 10
                    verticalAlignment: Text.AlignVCenter
                    text: modelData.text
                    color: "white"
                    font.pixelSize: 19
                    font.bold: parent.selected
                    elide: Text.ElideRight
                }
                MouseArea {
                    id: tabArea
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: page.changeView(parent.tabView, parent.tabVariant)
                }
            }
        }
    }
}
