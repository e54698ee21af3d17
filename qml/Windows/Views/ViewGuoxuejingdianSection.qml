import QtQuick 2.15
import cn.qingyan.cbe 1.0
import "Common"

// The sentences of one chapter; each opens its video.
ViewFrame {
    id: view
    objectName: "ViewGuoxuejingdianSection_qml"
    property QtObject crtoView: null
    property int gxid: 2
    property var chapter: null
    title: chapter ? chapter.name : ""

    onFirstActivated: crtoView.loadGXSec(gxid, parseInt(chapter.type))

    Connections {
        target: view.crtoView
        function onStateNotify(t, n, m) {
            if (t === CRTOViewGuoxuejingdian.NTS_ZhangjieLoaded)
                ViewResult.check(view.wnd, n, m, true)
        }
    }

    CatalogueGrid {
        objectName: "classicSections"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 110
        model: view.crtoView ? view.crtoView.zhangjieList : []
        textRole: "title"
        onEntryClicked: view.wnd.mainNav.pushView(Qt.resolvedUrl("ViewGuoxuejingdianVideo.qml"),
                                                   { "wnd": view.wnd, "chapter": view.chapter, "section": entry })
    }

    BusyShield { controller: view.crtoView }
}
