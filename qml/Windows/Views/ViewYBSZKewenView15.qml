import QtQuick 2.15
import cn.qingyan.cbe 1.0
import Themes 1.0
import "Common"

// Practising the radical (catalogue 2): video, exercise picture and notes.
LessonMediaView {
    objectName: "ViewYBSZKewenView15_qml"
    videoUrl: page && page.groups2 ? page.groups2.pplx_video : ""
    pictures: page && page.groups2 ? [page.groups2.pplx] : []
    notes: page && page.groups2 ? page.groups2.pplx_aside : []
}
