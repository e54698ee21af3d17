import QtQuick 2.15
import cn.qingyan.cbe 1.0
import Themes 1.0
import "Common"

// The radical explained (catalogue 2): video and notes.
LessonMediaView {
    objectName: "ViewYBSZKewenView14_qml"
    videoUrl: page && page.groups2 ? page.groups2.ppjj : ""
    notes: page && page.groups2 ? page.groups2.ppjj_aside : []
}
