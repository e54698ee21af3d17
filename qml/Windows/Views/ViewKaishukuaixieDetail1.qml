import QtQuick 2.15
import "Common"

// 静心三分钟.
VideoSubView {
    objectName: "kaishuJxsfz"
    url: page && page.info ? page.info.jxsfz : ""
}
