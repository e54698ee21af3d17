import QtQuick 2.15
import "Common"

// 正确的坐姿 (variant 1) and 正确的执笔 (variant 2).
VideoSubView {
    objectName: "chujiNewPosture"
    url: page && page.info ? (lvt === 2 ? page.info.zqzb : page.info.zqzz) : ""
}
