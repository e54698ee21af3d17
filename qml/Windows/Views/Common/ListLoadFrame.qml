import QtQuick 2.15
import cn.qingyan.cbe 1.0
import Themes 1.0

// Frame of a list screen whose list the main window loads and keeps: `load`
// (a function) runs when the screen is first shown and returns 0 when a
// request went out; the screen then waits for `loadedId` (a NotifyState), and
// an error shows its message and goes back. Other results are ignored.
//   ListLoadFrame {
//       loadedId: CWndMain.NTS_PPBSLoaded
//       load: function () { wnd.loadPPBSList(""); return 0 }
//   }
ViewFrame {
    id: frame
    property int loadedId: -1
    property var load: null
    property bool waiting: false
    signal loaded()

    onFirstActivated: {
        if (typeof load !== "function")
            return
        waiting = true
        var r = load()
        if (r !== undefined && r !== 0) {
            waiting = false
            loaded()
        }
    }

    BusyShield {
        z: 1000
        busy: frame.waiting
    }

    Connections {
        target: frame.wnd
        enabled: frame.waiting
        function onStateNotify(t, n, m) {
            if (t !== frame.loadedId)
                return
            frame.waiting = false
            if (ViewResult.check(frame.wnd, n, m, true) === 0)
                frame.loaded()
        }
    }
}
