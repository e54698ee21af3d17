import QtQuick 2.15
import cn.qingyan.cbe 1.0

LNWindow {
    borderLess: true
    showInTaskBar: false
    width: 200
    height: 100
}
