import QtQuick 2.15
import "Course"

// 范字讲解 (variant 1) and 拓展练习 (variant 2): model characters, one video each.
CourseVideoList {
    objectName: "chujiNewCharacters"
    items: page && page.info ? (lvt === 2 ? page.info.tzlx : page.info.fzjj) : []
    textRole: "kwfz"
    urlRole: "video"
}
