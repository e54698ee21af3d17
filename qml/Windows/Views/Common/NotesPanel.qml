import QtQuick 2.15
import QtQuick.Controls 2.15

// Pictures and short teaching notes, stacked and scrollable, in large text.
//   NotesPanel { pictures: [kwml.ybfft1]; notes: [kwml.ybffms] }
Flickable {
    id: panel
    property var pictures: []
    property var notes: []
    property int noteSize: 26
    clip: true
    contentWidth: width
    contentHeight: column.height
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar { }

    function _filled(list) {
        var out = []
        for (var i = 0; list && i < list.length; ++i)
            if (list[i] !== undefined && list[i] !== null && String(list[i]).length > 0)
                out.push(String(list[i]))
        return out
    }

    Column {
        id: column
        width: panel.width
        spacing: 16
        Repeater {
            model: panel._filled(panel.pictures)
            Image {
                objectName: "notePicture_" + index
                width: column.width
                height: Math.min(panel.height * 0.7, width * 0.6)
                fillMode: Image.PreserveAspectFit
                source: modelData
                asynchronous: true
            }
        }
        Repeater {
            model: panel._filled(panel.notes)
            Text {
                objectName: "note_" + index
                width: column.width
                text: modelData
                wrapMode: Text.Wrap
                color: "#303030"
                font.pixelSize: panel.noteSize
                lineHeight: 1.3
            }
        }
    }
}
