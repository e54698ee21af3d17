import QtQuick 2.15
import cn.qingyan.cbe 1.0
import Themes 1.0
import "Common"

// Famous copybooks: one tile per script.
ViewFrame {
    id: view
    objectName: "ViewMingjiamingtie_qml"
    title: "名家名帖"

    readonly property var scripts: [
        { name: "mjmtKS", glyph: "楷", text: "楷书", file: "ViewMingjiamingtieKS.qml" },
        { name: "mjmtLS", glyph: "隶", text: "隶书", file: "ViewMingjiamingtieLS.qml" },
        { name: "mjmtXS", glyph: "行", text: "行书", file: "ViewMingjiamingtieXS.qml" },
        { name: "mjmtMTTJ", glyph: "荐", text: "名帖推荐", file: "ViewMingjiamingtieMTTJ.qml" }
    ]

    Row {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 30
        spacing: 40
        Repeater {
            model: view.scripts
            CharTile {
                objectName: modelData.name
                width: 230
                height: 280
                glyph: modelData.glyph
                glyphSize: 140
                caption: modelData.text
                captionSize: 32
                onClicked: view.wnd.mainNav.pushView(Qt.resolvedUrl(modelData.file), { "wnd": view.wnd }, modelData.text)
            }
        }
    }
}
