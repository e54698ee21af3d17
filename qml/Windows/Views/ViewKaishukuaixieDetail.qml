import QtQuick 2.15
import "Course"
import "Course/CourseTabs.js" as Tabs

// A lesson of regular-script quick writing.
CourseLesson {
    objectName: "ViewKaishukuaixieDetail_qml"
    subViewPattern: Qt.resolvedUrl("ViewKaishukuaixieDetail{0}.qml")
    tabs: Tabs.kaishukuaixie()
}
