import QtQuick 2.15
import cn.qingyan.cbe 1.0
import Themes 1.0
import "Common"

// Famous copybooks: clerical script.
MingtieListPage {
    objectName: "ViewMingjiamingtieLS_qml"
    title: "隶书名帖"
    zitiCode: "ds"
}
