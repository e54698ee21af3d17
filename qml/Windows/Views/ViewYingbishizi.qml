import QtQuick 2.15
import cn.qingyan.cbe 1.0
import Themes 1.0
import "Common"

// The hard-pen hub: the courses in the first row, the training modules in the second.
ViewFrame {
    id: view
    objectName: "ViewYingbishizi_qml"
    title: "硬笔书写"
    windowBackground: 1
    backgroundSource: ""

    readonly property string imageDir: "qrc:/Resources/Themes/Images/Yingbishizi/"

    function open(entry) {
        if (entry.popup)
            return wnd.mainNav.popupPage(entry.popup, { "wnd": wnd, "type": entry.type })
        if (entry.vt !== undefined)
            return wnd.goView(CWndMain.VT_NONE, entry.vt)
        var args = { "wnd": wnd }
        if (entry.type !== undefined)
            args.type = entry.type
        return wnd.mainNav.pushView(Qt.resolvedUrl(entry.file), args, entry.text)
    }

    readonly property var courseRow: [
        { name: "hubQimeng", text: "启蒙课程", image: "btn_qimeng", file: "ViewQimeng.qml" },
        { name: "hubChuji", text: "初级课程", image: "btn_chuji", popup: "Views/ViewChujiSelectPopup.qml", type: 1 },
        { name: "hubKewen2", text: "同步教材（二）", image: "btn_kewen2", vt: CWndMain.VT_YBKWML02 },
        { name: "hubKewen3", text: "同步教材（三）", image: "btn_kewen3", vt: CWndMain.VT_YBKWML03 },
        { name: "hubKaishu", text: "楷书快写", image: "btn_kaishu", file: "ViewKaishukuaixie.qml", type: 2 },
        { name: "hubXingkai", text: "行楷", image: "btn_xingkai", file: "ViewXingkai.qml" }
    ]
    readonly property var trainingRow: [
        { name: "hubZuozi", text: "双姿训练", image: "btn_zuozi", file: "ViewYBSZZuoziXL.qml" },
        { name: "hubPianpang", text: "偏旁部首", image: "btn_pianpang", file: "ViewYBSZPianpangbushou.qml" },
        { name: "hubJibenbihua", text: "基本笔画", image: "btn_jibenbihua", file: "ViewYBSZJibenbihua.qml" },
        { name: "hubFuhebihua", text: "复合笔画", image: "btn_fuhebihua", file: "ViewYBSZFuhebihua.qml" }
    ]

    Column {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 30
        spacing: 40
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 18
            Repeater {
                model: view.courseRow
                ImageTile {
                    objectName: modelData.name
                    width: 176; height: 264
                    text: modelData.text
                    source: view.imageDir + modelData.image + ".png"
                    onClicked: view.open(modelData)
                }
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 30
            Repeater {
                model: view.trainingRow
                ImageTile {
                    objectName: modelData.name
                    width: 250; height: 170
                    text: modelData.text
                    source: view.imageDir + modelData.image + ".png"
                    onClicked: view.open(modelData)
                }
            }
        }
    }
}
