import QtQuick 2.15
import cn.qingyan.cbe 1.0
import Themes 1.0
import "Common"

// Famous copybooks: regular script.
MingtieListPage {
    objectName: "ViewMingjiamingtieKS_qml"
    title: "楷书名帖"
    zitiCode: "ks"
}
