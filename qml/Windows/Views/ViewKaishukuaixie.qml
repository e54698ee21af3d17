import QtQuick 2.15
import cn.qingyan.cbe 1.0
import "Course"

// Regular-script quick writing: its lessons.
CourseCatalogue {
    objectName: "ViewKaishukuaixie_qml"
    property int type: 2
    title: "楷书快写"
    crto: ctl
    entries: ctl.cats ? ctl.cats.list : []
    detailFile: "ViewKaishukuaixieDetail.qml"
    onLoadRequested: ctl.loadML(type)

    CRTOViewKaishukuaixie { id: ctl; wndMain: wnd }
}
