import QtQuick 2.15
import QtQuick.Controls 2.15
import cn.qingyan.cbe 1.0
import Themes 1.0
import "Common"

// Homework: the controller, the submissions paging shared by the list and the
// review screen, and an inner stack of the pages (assign, homework of a class,
// submissions, review).
Item {
    id: view
    objectName: "ViewZuoyeMgr_QML"

    property CWndMain wnd: null

    CRTOViewZuoyeMgr {
        id: crtoView
        objectName: "crtoZuoyeMgr"
        wndMain: view.wnd
    }

    // Which page of whose submissions is loaded; both the submissions grid and
    // the review screen (which moves on to the next page by itself) turn pages.
    QtObject {
        id: zyState
        objectName: "zuoyeState"

        readonly property int pageSize: 8
        property int workid: 0
        property string homeworkText: ""
        property int page: 0          // loaded page, 1-based; 0 before the first
        property int pageCount: 0
        property int pendingPage: 0
        property string requester: ""

        // A page arrived for `who` ("list" or "review"); n and m as in stateNotify.
        signal pageArrived(int n, string m, string who)

        function openHomework(id, text) {
            workid = id
            homeworkText = text
            page = 0
            pageCount = 0
        }
        function loadPage(p, who) {
            pendingPage = p
            requester = who
            crtoView.loadXSZY(workid, p, pageSize)
        }
        function hasNextPage() { return page < pageCount }
    }

    Connections {
        target: crtoView
        function onStateNotify(t, n, m) {
            if (t !== CRTOViewZuoyeMgr.NTS_XSZYLoaded || zyState.pendingPage === 0)
                return
            if (n === ThemeValues.webApi_ERROR_OK) {
                zyState.page = zyState.pendingPage
                zyState.pageCount = Math.ceil(crtoView.xszyTotal / zyState.pageSize)
            }
            zyState.pendingPage = 0
            zyState.pageArrived(n, m, zyState.requester)
        }
    }

    StackView {
        id: zyStack
        objectName: "zyStack"
        anchors.fill: parent
        pushEnter: null; pushExit: null; popEnter: null; popExit: null; replaceEnter: null; replaceExit: null
        Component.onCompleted: push("ViewZuoyeMgr_Main.qml",
                                    { "wnd": view.wnd, "crtoView": crtoView, "rootSV": zyStack,
                                      "viewParam": zyState },
                                    StackView.Immediate)
    }

    // Offline: one message over the whole screen, nothing half-loaded under it.
    NeedsNetworkShield {}
}
