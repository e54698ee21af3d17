import QtQuick 2.15
import QtQuick.Controls 2.15
import cn.qingyan.cbe 1.0
import Themes 1.0
import "Common"

// Class management: the controller and an inner stack of its pages (class
// grid, members); the create and class-code pop-ups open over the window.
Item {
    id: view
    objectName: "ViewBanjiMgr_QML"

    property CWndMain wnd: null

    CRTOViewBanjiMgr {
        id: crtoView
        objectName: "crtoBanjiMgr"
        wndMain: view.wnd
    }

    StackView {
        id: bjStack
        objectName: "bjStack"
        anchors.fill: parent
        pushEnter: null; pushExit: null; popEnter: null; popExit: null; replaceEnter: null; replaceExit: null
        Component.onCompleted: push("ViewBanjiMgr_Main.qml",
                                    { "wnd": view.wnd, "crtoView": crtoView, "rootSV": bjStack },
                                    StackView.Immediate)
    }

    // Offline: one message over the whole screen, nothing half-loaded under it.
    NeedsNetworkShield {}
}
