import QtQuick 2.15
import cn.qingyan.cbe 1.0
import Themes 1.0
import "Common"

// One basic stroke: its videos (hard pen and chalk), icon and notes.
StrokeShowPage {
    objectName: "ViewYBSZJibenbihuaShow_qml"
    heading: "基本笔画"
}
