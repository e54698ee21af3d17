import QtQuick 2.15
import cn.qingyan.cbe 1.0
import Themes 1.0
import "Common"

// Famous copybooks: running script.
MingtieListPage {
    objectName: "ViewMingjiamingtieXS_qml"
    title: "行书名帖"
    zitiCode: "xs"
}
