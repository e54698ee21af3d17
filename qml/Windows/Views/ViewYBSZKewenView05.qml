import QtQuick 2.15
import cn.qingyan.cbe 1.0
import Themes 1.0
import "Common"

// Practising the stroke of the lesson (catalogue 1).
LessonMediaView {
    objectName: "ViewYBSZKewenView05_qml"
    videoUrl: page && page.lesson ? page.lesson.bhlx : ""
}
