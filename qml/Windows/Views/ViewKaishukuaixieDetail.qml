import QtQuick 2.15
import "Course"
import "Course/CourseTabs.js" as Tabs

// A lesson of regular-script quick writing.
CourseLesson {
    objectName: "ViewKaishukuaixieDetail_qml"
    subViews: ({
        1: Qt.resolvedUrl("ViewKaishukuaixieDetail1.qml"),
        2: Qt.resolvedUrl("ViewKaishukuaixieDetail2.qml"),
        3: Qt.resolvedUrl("ViewKaishukuaixieDetail3.qml"),
        4: Qt.resolvedUrl("ViewKaishukuaixieDetail4.qml"),
        5: Qt.resolvedUrl("ViewKaishukuaixieDetail5.qml"),
        6: Qt.resolvedUrl("ViewKaishukuaixieDetail6.qml"),
        7: Qt.resolvedUrl("ViewKaishukuaixieDetail7.qml")
    })
    tabs: Tabs.kaishukuaixie()
}
