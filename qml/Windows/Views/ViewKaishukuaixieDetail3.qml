import QtQuick 2.15
import "Course"

// 笔画讲解: the compound strokes of the lesson with the points to watch.
CourseVideoList {
    objectName: "kaishuStrokes"
    items: page && page.info ? page.info.fhbh : []
    textRole: "sub_cate_name"
    iconRole: "icon_url"
    urlRole: "yingbi_url"
    notes: page && page.info ? page.info.bh_aside : []
}
