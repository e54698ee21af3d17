import QtQuick 2.15
import cn.qingyan.cbe 1.0
import Themes 1.0
import "Common"

// Textbook catalogue 3.
KewenMuluFrame {
    id: view
    objectName: "ViewYBSZKewenmulu3_qml"
    title: "同步教材（三）"
    catalogue: 3
    onCatalogueLoaded: openSearchItem(wnd.kwml3List, function (entry) { view.wnd.openKWML3(3, entry) })

    CatalogueGrid {
        objectName: "kewenCatalogue"
        anchors.top: parent.top
        anchors.topMargin: 110
        anchors.horizontalCenter: parent.horizontalCenter
        model: view.wnd ? view.wnd.kwml3List : []
        textRole: "kwbt"
        offlineState: function (entry) { return LNOfflineLessons.textbookLesson(3, entry.number) }
        onEntryClicked: view.openLesson(function () { view.wnd.openKWML3(3, entry) })
    }
}
