import QtQuick 2.15
import QtQuick.Controls 2.15
import cn.qingyan.cbe 1.0
import Themes 1.0

// Frame of the three textbook catalogues: loads catalogue `catalogue` when
// first shown (an error shows its message and goes back), and opens a lesson
// through the main window, then the lesson page.
//   KewenMuluFrame {
//       catalogue: 1
//       CatalogueGrid { model: wnd.kwmlList; onEntryClicked: openLesson(function () { wnd.openKWML(1, entry.number) }) }
//   }
ViewFrame {
    id: frame
    property int catalogue: 1
    // What this view waits for: 0 nothing, else the NotifyState id.
    property int waitingFor: 0

    // The catalogue has arrived (the search's item can be opened now).
    signal catalogueLoaded()

    // Opens the lesson of the search's item among `entries` (by its "number")
    // with open(entry); false when it is not there.
    function openSearchItem(entries, open) {
        if (frame.searchItem.length === 0 || !entries)
            return false
        for (var i = 0; i < entries.length; ++i) {
            if (String(entries[i].number) === frame.searchItem) {
                var entry = entries[i]
                frame.searchItem = ""
                openLesson(function () { open(entry) })
                return true
            }
        }
        return false
    }

    function openLesson(open) {
        waitingFor = CWndMain.NTS_KWMLFZLoaded
        open()
    }

    // Back from a lesson: its videos may have been cached meanwhile.
    StackView.onActivated: LNOfflineLessons.refresh()

    onFirstActivated: {
        waitingFor = CWndMain.NTS_KWMLLoaded
        wnd.loadMaterialsMulu(catalogue)
    }

    BusyShield {
        z: 1000
        busy: frame.waitingFor !== 0
    }

    Connections {
        target: frame.wnd
        enabled: frame.waitingFor !== 0
        function onStateNotify(t, n, m) {
            if (t !== frame.waitingFor)
                return
            frame.waitingFor = 0
            if (t === CWndMain.NTS_KWMLLoaded) {
                if (ViewResult.check(frame.wnd, n, m, true) === 0)
                    frame.catalogueLoaded()
            }
            else if (ViewResult.check(frame.wnd, n, m, false) === 0)
                frame.wnd.goView(CWndMain.VT_NONE, CWndMain.VT_YBKW)
        }
    }
}
