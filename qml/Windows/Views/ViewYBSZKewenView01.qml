import QtQuick 2.15
import cn.qingyan.cbe 1.0
import Themes 1.0
import "Common"

// Calm down for three minutes: the lesson's opening video.
LessonMediaView {
    objectName: "ViewYBSZKewenView01_qml"
    videoUrl: page ? page.jxsfzUrl : ""
}
