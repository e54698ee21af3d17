import QtQuick 2.15
import cn.qingyan.cbe 1.0
import Themes 1.0
import "Common"

// Choose the video host the lessons stream from.
PopupFrame {
    id: popup
    objectName: "ViewYBSZVideoHostPopup_qml"
    title: "视频源选择"
    panelWidth: 520
    panelHeight: 260

    function preselected() {
        var hosts = LNGlobal.networkHosts
        for (var i = 0; i < hosts.length; ++i)
            if (hosts[i].checked)
                return i
        return hosts.length > 0 ? 0 : -1
    }
    onAccepted: close()

    Column {
        anchors.centerIn: parent
        spacing: 24
        Row {
            spacing: 12
            Text {
                height: 44
                verticalAlignment: Text.AlignVCenter
                text: "视频源："
                font.pixelSize: 18
                color: ThemeValues.colorBody
            }
            LNComboBox {
                id: cmbHost
                objectName: "cmbVideoHost"
                width: 300
                height: 44
                font.pixelSize: 17
                model: LNGlobal.networkHosts
                textRole: "name"
                valueRole: "url"
                Component.onCompleted: currentIndex = popup.preselected()
                onActivated: {
                    var hosts = LNGlobal.networkHosts
                    if (index >= 0 && index < hosts.length)
                        popup.wnd.svrHostChange(hosts[index].url)
                }
            }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: LNGlobal.networkHosts.length === 0 ? "暂无可用的视频源" : "选择后立即生效"
            font.pixelSize: 15
            color: ThemeValues.colorGray600
        }
    }
}
