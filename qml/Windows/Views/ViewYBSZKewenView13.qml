import QtQuick 2.15
import cn.qingyan.cbe 1.0
import Themes 1.0
import "Common"

// Writing the radical (catalogue 2): picture and notes.
LessonMediaView {
    objectName: "ViewYBSZKewenView13_qml"
    pictures: page && page.groups2 ? [page.groups2.ppyb] : []
    notes: page && page.groups2 ? page.groups2.ppyb_aside : []
}
