import QtQuick 2.15

// 正确的执笔: the posture sub-view in its pen-holding variant.
ViewChujiNewDetail5 {
    objectName: "chujiNewPenHolding"
}
