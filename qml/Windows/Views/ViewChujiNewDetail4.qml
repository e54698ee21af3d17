import QtQuick 2.15
import "Course"

// 范字练习: writing the model characters.
CourseVideoList {
    objectName: "chujiNewPractice"
    items: page && page.info ? page.info.fzlx : []
    textRole: "kwfz"
    urlRole: "video"
}
