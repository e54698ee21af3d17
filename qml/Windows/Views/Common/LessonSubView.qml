import QtQuick 2.15
import cn.qingyan.cbe 1.0

// Root of a sub-view loaded by a LessonPage tab. The page hands over:
//   rootSV - the main window's stack (playerTypeChanged, fullScreenView, loadView)
//   lvt    - the tab's variant (0 when the tab has none)
//   page   - the LessonPage itself (its wnd, crto, catItm, ... are page.xxx)
Item {
    id: sub
    property var rootSV: null
    property int lvt: 0
    property var page: null
    readonly property var wnd: page ? page.wnd : null
}
