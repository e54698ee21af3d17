import QtQuick 2.15
import cn.qingyan.cbe 1.0
import "Course"

// Running script: its lessons.
CourseCatalogue {
    objectName: "ViewXingkai_qml"
    title: "行楷"
    crto: ctl
    entries: ctl.cats
    detailFile: "ViewXingkaiDetail.qml"
    onLoadRequested: ctl.loadML()

    CRTOViewXingkai { id: ctl; wndMain: wnd }
}
