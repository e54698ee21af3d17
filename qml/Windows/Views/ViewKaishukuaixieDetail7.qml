import QtQuick 2.15
import "Common"

// 课后练习: practice after the lesson.
VideoSubView {
    objectName: "kaishuUnderCourse"
    url: page && page.info ? page.info.under_course : ""
}
