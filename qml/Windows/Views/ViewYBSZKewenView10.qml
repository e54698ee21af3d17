import QtQuick 2.15
import cn.qingyan.cbe 1.0
import Themes 1.0
import "Common"

// The structure of the characters (catalogue 1): picture and description.
LessonMediaView {
    objectName: "ViewYBSZKewenView10_qml"
    pictures: page && page.lesson ? [page.lesson.jgtdt1] : []
    notes: page && page.lesson ? [page.lesson.jgtdms] : []
}
