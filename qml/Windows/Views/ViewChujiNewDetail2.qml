import QtQuick 2.15
import "Course"

// 笔画讲解 (variant 1) and 笔画练习 (variant 2): the lesson's strokes.
CourseVideoList {
    objectName: "chujiNewStrokes"
    items: page && page.info ? (lvt === 2 ? page.info.bhlx : page.info.bhjj) : []
    textRole: "bh_name"
    iconRole: "bh_icon"
    urlRole: "video"
}
