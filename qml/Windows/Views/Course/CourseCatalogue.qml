import QtQuick 2.15
import cn.qingyan.cbe 1.0
import Themes 1.0
import "../Common"

// The catalogue screen every course module shares: the controller's lessons
// in pages of 18; an entry opens the module's lesson page with
// {"wnd", "crto", "catItm"}. The screen file declares its controller, hands
// it over as `crto` with the `entries` to list, and starts the load in
// onLoadRequested (once, when the screen first becomes current).
//   CourseCatalogue {
//       title: "启蒙课程"; crto: ctl; entries: ctl.cats; detailFile: "ViewQimengDetail.qml"
//       onLoadRequested: ctl.loadML()
//       CRTOViewQimeng { id: ctl; wndMain: wnd }
//   }
ViewFrame {
    id: view

    property QtObject crto: null
    property var entries: []
    property string detailFile: ""
    // The controller's id of the catalogue load (NS_MLLoaded in every module).
    property int loadedNotify: 0
    readonly property alias grid: grid

    signal loadRequested()

    function openEntry(entry) {
        return view.wnd.mainNav.pushView(Qt.resolvedUrl("../" + view.detailFile),
                                         { "wnd": view.wnd, "crto": view.crto, "catItm": entry,
                                           "searchTab": entry === pendingEntry ? view.searchTab : -1 })
    }
    // The search's item, once the catalogue holding it has arrived.
    property var pendingEntry: null
    onEntriesChanged: {
        if (view.searchItem.length === 0 || !view.entries)
            return
        for (var i = 0; i < view.entries.length; ++i) {
            if (String(view.entries[i].id) === view.searchItem) {
                view.searchItem = ""
                pendingEntry = view.entries[i]
                openEntry(pendingEntry)
                return
            }
        }
    }

    onFirstActivated: loadRequested()

    Connections {
        target: view.crto
        function onStateNotify(t, n, m) {
            if (t === view.loadedNotify)
                ViewResult.check(view.wnd, n, m, true)
        }
    }

    CatalogueGrid {
        id: grid
        objectName: "courseCatalogue"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 110
        model: view.entries
        textRole: "title"
        onEntryClicked: view.openEntry(entry)
    }

    BusyShield { controller: view.crto }
}
