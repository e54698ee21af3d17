import QtQuick 2.15
import cn.qingyan.cbe 1.0
import "Course"

// Upgraded beginner course: its lessons.
CourseCatalogue {
    objectName: "ViewChujiNewMulu_qml"
    title: "初级课程（升级版）"
    crto: ctl
    entries: ctl.cats ? ctl.cats.list : []
    detailFile: "ViewChujiNewDetail.qml"
    onLoadRequested: ctl.loadML()

    CRTOViewChujiNew { id: ctl; wndMain: wnd }
}
