import QtQuick 2.15
import cn.qingyan.cbe 1.0

LNWindow {
    borderLess: true
    width: 300
    height: 200
    borderlessWndWidth: 500
    borderlessWndHeight: 320
}
