import QtQuick 2.15
import cn.qingyan.cbe 1.0
import Themes 1.0
import "Common"

// Choose the lesson player; open lessons switch at once.
PopupFrame {
    id: popup
    objectName: "ViewPlayerSelect_qml"
    title: "播放器选择"
    panelWidth: 520
    panelHeight: 260

    signal playerTypeChange(string type)
    onAccepted: close()

    Column {
        anchors.centerIn: parent
        spacing: 24
        Row {
            spacing: 12
            Text {
                height: 44
                verticalAlignment: Text.AlignVCenter
                text: "播放器："
                font.pixelSize: 18
                color: ThemeValues.colorBody
            }
            LNComboBox {
                objectName: "cmbPlayer"
                width: 300
                height: 44
                font.pixelSize: 17
                model: ["播放器1", "播放器2"]
                currentIndex: LNGlobal.playerType === 2 ? 1 : 0
                onActivated: {
                    var t = index + 1
                    if (t === LNGlobal.playerType)
                        return
                    LNGlobal.playerType = t
                    popup.playerTypeChange(String(t))
                }
            }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "播放器1：支持视频缓存；播放器2：兼容性更好"
            font.pixelSize: 15
            color: ThemeValues.colorGray600
        }
    }
}
