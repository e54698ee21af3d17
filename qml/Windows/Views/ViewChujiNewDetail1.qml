import QtQuick 2.15
import "Common"

// 静心三分钟: a quiet start before writing.
VideoSubView {
    objectName: "chujiNewJxsfz"
    url: page && page.info ? page.info.jxsfz : ""
}
