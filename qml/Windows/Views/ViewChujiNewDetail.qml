import QtQuick 2.15
import "Course"
import "Course/CourseTabs.js" as Tabs

// A lesson of the upgraded beginner course.
CourseLesson {
    objectName: "ViewChujiNewDetail_qml"
    subViews: ({
        1: Qt.resolvedUrl("ViewChujiNewDetail1.qml"),
        2: Qt.resolvedUrl("ViewChujiNewDetail2.qml"),
        3: Qt.resolvedUrl("ViewChujiNewDetail3.qml"),
        4: Qt.resolvedUrl("ViewChujiNewDetail4.qml"),
        5: Qt.resolvedUrl("ViewChujiNewDetail5.qml"),
        6: Qt.resolvedUrl("ViewChujiNewDetail6.qml"),
        7: Qt.resolvedUrl("ViewChujiNewDetail7.qml"),
        8: Qt.resolvedUrl("ViewChujiNewDetail8.qml")
    })
    tabs: catItm ? Tabs.chujiNew(catItm.id) : []
}
