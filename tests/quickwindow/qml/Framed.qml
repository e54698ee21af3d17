import QtQuick 2.15
import cn.qingyan.cbe 1.0

LNWindow {
    width: 301
    height: 201
    borderlessWndWidth: 500
    borderlessWndHeight: 320
}
