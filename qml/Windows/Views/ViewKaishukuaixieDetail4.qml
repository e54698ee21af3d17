import QtQuick 2.15
import "Course"

// 范字讲解: each model character written with the hard pen.
CourseVideoList {
    objectName: "kaishuCharacters"
    items: page && page.info ? page.info.fzjj : []
    textRole: "kwfz"
    urlRole: "gangbi"
}
