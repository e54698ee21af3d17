import QtQuick 2.15
import cn.qingyan.cbe 1.0
import Themes 1.0
import "Common"

// Textbook catalogue 1 (the first edition of the beginner course).
KewenMuluFrame {
    id: view
    objectName: "ViewYBSZKewenmulu_qml"
    title: "初级课程（原始版）"
    catalogue: 1
    onCatalogueLoaded: openSearchItem(wnd.kwmlList, function (entry) { view.wnd.openKWML(1, entry.number) })

    CatalogueGrid {
        objectName: "kewenCatalogue"
        anchors.top: parent.top
        anchors.topMargin: 110
        anchors.horizontalCenter: parent.horizontalCenter
        model: view.wnd ? view.wnd.kwmlList : []
        textRole: "kwbt"
        offlineState: function (entry) { return LNOfflineLessons.textbookLesson(1, entry.number) }
        onEntryClicked: view.openLesson(function () { view.wnd.openKWML(1, entry.number) })
    }
}
