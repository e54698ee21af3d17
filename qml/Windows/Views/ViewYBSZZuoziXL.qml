import QtQuick 2.15
import cn.qingyan.cbe 1.0
import Themes 1.0
import "Common"

// Seated posture and pen holding: one large tile per training category
// ("坐姿图解", "坐姿指导", "握笔图解", "握笔指导"); a tile opens its videos.
ViewFrame {
    id: view
    objectName: "ViewYBSZZuoziXL_qml"
    title: "双姿训练"

    // Categories still on their way (NotifyState ids).
    property var waiting: []
    property var categories: []

    function refresh() {
        var out = []
        var kinds = [false, true]
        for (var k = 0; k < kinds.length; ++k) {
            var list = wnd.getZZCatList(kinds[k])
            for (var i = 0; i < list.length; ++i)
                out.push({ subtype: list[i].sub_type, name: list[i].sub_type_name, penHolding: kinds[k] })
        }
        categories = out
    }

    onFirstActivated: {
        var w = []
        if (wnd.loadZZList("zz") === 0)
            w.push(CWndMain.NTS_ZZCatLoaded)
        if (wnd.loadZZWBList("wb") === 0)
            w.push(CWndMain.NTS_ZZWBCatLoaded)
        waiting = w
        if (w.length === 0)
            refresh()
    }

    BusyShield {
        z: 1000
        busy: view.waiting.length > 0
    }

    Connections {
        target: view.wnd
        enabled: view.waiting.length > 0
        function onStateNotify(t, n, m) {
            var at = view.waiting.indexOf(t)
            if (at < 0)
                return
            var w = view.waiting.slice()
            w.splice(at, 1)
            view.waiting = w
            if (ViewResult.check(view.wnd, n, m, true) === 0 && w.length === 0)
                view.refresh()
        }
    }

    Grid {
        objectName: "postureCategories"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 30
        columns: 2
        spacing: 40
        Repeater {
            model: view.categories
            CharTile {
                objectName: "posture_" + modelData.subtype
                width: 360
                height: 200
                glyph: modelData.penHolding ? "握" : "坐"
                glyphSize: 96
                caption: modelData.name
                captionSize: 40
                onClicked: view.wnd.mainNav.pushView(Qt.resolvedUrl("ViewYBSZZuoziXLVideo.qml"),
                    { "wnd": view.wnd, "subtype": modelData.subtype, "penHolding": modelData.penHolding },
                    modelData.name)
            }
        }
    }
}
