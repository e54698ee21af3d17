import QtQuick 2.15
import cn.qingyan.cbe 1.0
import Themes 1.0
import "Common"

// The stroke explained (catalogue 3): video, picture and notes.
LessonMediaView {
    objectName: "ViewYBSZKewenView11_qml"
    videoUrl: page && page.content3 ? page.content3.video : ""
    pictures: page && page.content3 ? [page.content3.img] : []
    notes: page && page.content3 ? page.content3.bh_aside : []
}
