import QtQuick 2.15
import cn.qingyan.cbe 1.0
import Themes 1.0
import "Common"

// How to write it (catalogue 1): the method picture and its description.
LessonMediaView {
    objectName: "ViewYBSZKewenView09_qml"
    pictures: page && page.lesson ? [page.lesson.ybfft1] : []
    notes: page && page.lesson ? [page.lesson.ybffms] : []
}
