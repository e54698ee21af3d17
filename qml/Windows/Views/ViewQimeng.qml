import QtQuick 2.15
import cn.qingyan.cbe 1.0
import "Course"

// Enlightenment course: its lessons, one video each.
CourseCatalogue {
    objectName: "ViewQimeng_qml"
    title: "启蒙课程"
    crto: ctl
    entries: ctl.cats
    detailFile: "ViewQimengDetail.qml"
    onLoadRequested: ctl.loadML()

    CRTOViewQimeng { id: ctl; wndMain: wnd }
}
