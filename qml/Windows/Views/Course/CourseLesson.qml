import QtQuick 2.15
import cn.qingyan.cbe 1.0
import Themes 1.0
import "../Common"

// The lesson page every course module with lesson details shares: the
// entry's title, the tab column, and the detail load. When the page first
// shows it asks the controller for the entry's detail (loadMLInfo) and opens
// the first tab once it has arrived; a failed load shows the message and
// goes back; leaving the page releases the detail (unloadMLInfo).
//   CourseLesson {
//       subViews: ({ 1: Qt.resolvedUrl("ViewXDetail1.qml"), 2: Qt.resolvedUrl("ViewXDetail2.qml") })
//       tabs: Tabs.kaishukuaixie()
//   }
LessonPage {
    id: page

    property QtObject crto: null
    property var catItm: null
    // The controller's id of the detail load (NS_MLInfoLoaded in every module).
    property int detailNotify: 1
    // The controller's current detail (info, or catItem of the running-script course).
    readonly property var info: crto ? (crto.info !== undefined ? crto.info : crto.catItem) : null

    title: catItm ? catItm.title : ""
    autoOpenFirstTab: false

    onFirstActivated: {
        if (crto && catItm)
            crto.loadMLInfo(parseInt(catItm.id))
    }
    Component.onDestruction: if (crto) crto.unloadMLInfo()

    Connections {
        target: page.crto
        function onStateNotify(t, n, m) {
            if (t === page.detailNotify && ViewResult.check(page.wnd, n, m, true) === 0)
                page.openTab(page.searchTab)
        }
    }

    BusyShield { controller: page.crto }
}
