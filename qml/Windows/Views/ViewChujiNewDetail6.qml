import QtQuick 2.15

// The first lesson's 笔画讲解 / 笔画练习: the same stroke videos as every lesson.
ViewChujiNewDetail2 {
    objectName: "chujiNewFirstStrokes"
}
