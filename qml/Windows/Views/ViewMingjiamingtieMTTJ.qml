import QtQuick 2.15
import cn.qingyan.cbe 1.0
import Themes 1.0
import "Common"

// Famous copybooks: recommended works.
MingtieListPage {
    objectName: "ViewMingjiamingtieMTTJ_qml"
    title: "名帖推荐"
    zitiCode: "mjtj"
}
