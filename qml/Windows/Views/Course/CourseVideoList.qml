import QtQuick 2.15
import Themes 1.0
import "../Common"

// A lesson sub-view with one video per item (strokes, model characters):
// the chosen item's video above, the row of items below, optional notes.
//   CourseVideoList { items: page.info.fzjj; textRole: "kwfz"; urlRole: "video" }
VideoSubView {
    id: sub

    property var items: []
    property string textRole: "kwfz"
    property string urlRole: "video"
    property string iconRole: ""
    property var notes: []
    property int current: 0

    readonly property var currentItem: items && items.length > current ? items[current] : null
    readonly property int stripSpace: (items && items.length > 0 ? strip.height + 16 : 0)
                                      + (notesText.visible ? notesText.height + 8 : 0)

    url: currentItem ? String(currentItem[urlRole] || "") : ""
    playerArea.anchors.bottomMargin: stripSpace

    onItemsChanged: current = 0

    Text {
        id: notesText
        objectName: "lessonNotes"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: strip.top
        anchors.bottomMargin: 8
        visible: sub.notes && sub.notes.length > 0
        text: visible ? sub.notes.join("\n") : ""
        wrapMode: Text.WordWrap
        color: "#404040"
        font.pixelSize: 16
    }

    ItemStrip {
        id: strip
        objectName: "lessonItems"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        items: sub.items
        textRole: sub.textRole
        iconRole: sub.iconRole
        current: sub.current
        onChosen: sub.current = index
    }

    Text {
        anchors.centerIn: parent
        visible: !sub.items || sub.items.length === 0
        text: "本课暂无内容"
        color: "#404040"
        font.pixelSize: 22
    }
}
