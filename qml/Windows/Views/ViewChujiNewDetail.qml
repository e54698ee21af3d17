import QtQuick 2.15
import "Course"
import "Course/CourseTabs.js" as Tabs

// A lesson of the upgraded beginner course.
CourseLesson {
    objectName: "ViewChujiNewDetail_qml"
    subViewPattern: Qt.resolvedUrl("ViewChujiNewDetail{0}.qml")
    tabs: catItm ? Tabs.chujiNew(catItm.id) : []
}
