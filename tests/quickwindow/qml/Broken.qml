import QtQuick 2.15
import cn.qingyan.cbe 1.0

LNWindow {
    noSuchProperty: 1
}
