import QtQuick 2.15
import cn.qingyan.cbe 1.0
import Themes 1.0
import "Common"

// The stroke of the lesson explained (catalogue 1).
LessonMediaView {
    objectName: "ViewYBSZKewenView02_qml"
    videoUrl: page && page.lesson ? page.lesson.bhjj : ""
}
