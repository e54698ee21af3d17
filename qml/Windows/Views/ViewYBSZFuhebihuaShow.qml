import QtQuick 2.15
import cn.qingyan.cbe 1.0
import Themes 1.0
import "Common"

// One compound stroke: its videos (hard pen and chalk), icon and notes.
StrokeShowPage {
    objectName: "ViewYBSZFuhebihuaShow_qml"
    heading: "复合笔画"
    strokes: wnd ? wnd.fhbhList : []
}
