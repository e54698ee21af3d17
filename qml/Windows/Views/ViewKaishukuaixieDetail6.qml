import QtQuick 2.15
import "Course"

// 说文解字: where the model characters come from.
CourseVideoList {
    objectName: "kaishuEtymology"
    items: page && page.info ? page.info.fzjj.filter(function (c) { return c.is_swjz === 1 }) : []
    textRole: "kwfz"
    urlRole: "swjz"
}
