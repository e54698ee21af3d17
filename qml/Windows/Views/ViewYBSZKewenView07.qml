import QtQuick 2.15
import cn.qingyan.cbe 1.0
import Themes 1.0
import "Common"

// Classroom exercise (catalogue 1): the two exercise sheets and the task.
LessonMediaView {
    objectName: "ViewYBSZKewenView07_qml"
    pictures: page && page.lesson ? [page.lesson.ktlx1, page.lesson.ktlx2] : []
    notes: page && page.lesson ? [page.lesson.ktlx1ms] : []
}
