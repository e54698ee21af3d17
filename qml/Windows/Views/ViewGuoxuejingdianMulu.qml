import QtQuick 2.15
import cn.qingyan.cbe 1.0
import "Common"

// The chapters of a classic.
ViewFrame {
    id: view
    objectName: "ViewGuoxuejingdianMulu_qml"
    property QtObject crtoView: null
    property int gxid: 2
    title: "论语 · 目录"

    onFirstActivated: crtoView.loadGXMulu(gxid)

    Connections {
        target: view.crtoView
        function onStateNotify(t, n, m) {
            if (t === CRTOViewGuoxuejingdian.NTS_MuluLoaded)
                ViewResult.check(view.wnd, n, m, true)
        }
    }

    CatalogueGrid {
        objectName: "classicChapters"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 110
        model: view.crtoView ? view.crtoView.muluList : []
        textRole: "name"
        onEntryClicked: view.wnd.mainNav.pushView(Qt.resolvedUrl("ViewGuoxuejingdianSection.qml"),
                                                   { "wnd": view.wnd, "crtoView": view.crtoView,
                                                     "gxid": view.gxid, "chapter": entry })
    }

    BusyShield { controller: view.crtoView }
}
