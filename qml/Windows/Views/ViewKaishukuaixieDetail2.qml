import QtQuick 2.15
import "Common"

// 课前导学: what the lesson is about.
VideoSubView {
    objectName: "kaishuOnCourse"
    url: page && page.info ? page.info.on_course : ""
}
