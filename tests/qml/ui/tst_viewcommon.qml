import QtQuick 2.15
import QtTest 1.15
import cn.qingyan.cbe 1.0
import Themes 1.0
import "qrc:/Windows/Views/Common"

// The shared pieces of the content screens: paging of the catalogue grid,
// the tab switching of the lesson page, the player choice of the video
// sub-view, the busy shield and the result check.
Item {
    id: root
    width: 1280; height: 800

    function entries(n) {
        var list = []
        for (var i = 0; i < n; ++i)
            list.push({ "title": "第" + (i + 1) + "课", "id": String(i + 1) })
        return list
    }

    // Stands in for the main window's stack.
    QtObject {
        id: stack
        signal playerTypeChanged(string type)
        property int fullScreenCalls: 0
        function fullScreenView(f, item, op) { fullScreenCalls += 1 }
    }

    CatalogueGrid { id: grid; y: 0 }
    CatalogueGrid {
        id: families
        pageSize: 48; cellWidth: 240; cellHeight: 38; gridWidth: 960; gridHeight: 608
    }
    SignalSpy { id: clicked; target: grid; signalName: "entryClicked" }

    Component {
        id: lessonComponent
        LessonPage {
            width: 1280; height: 770
            rootSV: stack
            subViews: ({ 1: "qrc:/Windows/Views/Common/LessonSubView.qml",
                         2: "qrc:/Windows/Views/Common/LessonSubView.qml" })
            autoOpenFirstTab: false
            tabs: [ { text: "1.静心三分钟", view: 1 }, { text: "2.笔画讲解", view: 2, variant: 1 } ]
        }
    }
    Component {
        id: videoComponent
        VideoSubView { width: 640; height: 360; rootSV: stack }
    }
    QtObject { id: busyOwner; property bool busy: false }
    BusyShield { id: shield; controller: busyOwner }

    TestCase {
        name: "ViewCommon"
        when: windowShown

        function test_eighteenEntriesShowNoPageButtons() {
            grid.model = entries(18)
            compare(grid.pageCount, 1)
            compare(grid.pageEntries.length, 18)
            verify(!findChild(grid, "cataloguePager").visible)
        }

        function test_nineteenEntriesShowTwoPages() {
            grid.model = entries(19)
            compare(grid.pageCount, 2)
            verify(findChild(grid, "cataloguePager").visible)
            grid.showPage(1)
            compare(grid.pageEntries.length, 1)
            compare(grid.textOf(grid.pageEntries[0]), "第19课")
            grid.showPage(5) // no such page
            compare(grid.currentPage, 1)
            grid.model = entries(3)
            compare(grid.currentPage, 0)
        }

        function test_entriesFlowTopToBottomAndClick() {
            grid.model = entries(18)
            clicked.clear()
            wait(50)
            // the tenth entry heads the second column
            var tenth = findChild(grid, "catEntry_9")
            verify(tenth)
            var pos = tenth.mapToItem(grid, 0, 0)
            compare(pos.x, 475)
            compare(pos.y, 0)
            mouseClick(tenth)
            compare(clicked.count, 1)
            compare(clicked.signalArguments[0][1], 9)
            compare(clicked.signalArguments[0][0].id, "10")
        }

        function test_familyListPagesByFortyEight() {
            families.model = entries(100)
            compare(families.pageCount, 3)
            families.showPage(2)
            compare(families.pageEntries.length, 4)
        }

        function test_lessonPageIgnoresARepeatedTab() {
            var page = createTemporaryObject(lessonComponent, root)
            verify(page.changeView(1))
            tryVerify(function () { return page.subView !== null })
            var first = page.subView
            compare(first.lvt, 0)
            compare(first.rootSV, stack)
            compare(first.page, page)
            verify(!page.changeView(1, 0))
            compare(page.subView, first)
            verify(page.changeView(2, 1))
            tryVerify(function () { return page.subView !== first && page.subView !== null })
            compare(page.subView.lvt, 1)
            compare(page.currentView, 2)
            mouseClick(findChild(page, "tab_0"))
            compare(page.currentView, 1)
            compare(page.currentVariant, 0)
        }

        function test_videoFollowsThePlayerChoice() {
            LNGlobal.playerType = 1
            var v = createTemporaryObject(videoComponent, root, { "url": "http://media.example/a/b.mp4" })
            tryVerify(function () { return v.player !== null })
            compare(v.player.objectName, "playerQtAV")
            compare(v.player.source, "lnpb://media.example/a/b.mp4")
            compare(v.player.thumbnail, "http://media.example/a/b.mp4?vframe/jpg/offset/8")
            verify(v.player.fullScreenCB !== null)
            stack.playerTypeChanged("2")
            tryVerify(function () { return v.player && v.player.objectName === "playerVLC" })
            compare(v.player.source, "http://media.example/a/b.mp4")
            stack.playerTypeChanged("1")
            tryVerify(function () { return v.player && v.player.objectName === "playerQtAV" })
        }

        function test_emptyVideoUrlIsNotPlayed() {
            LNGlobal.playerType = 2
            var v = createTemporaryObject(videoComponent, root, { "url": "" })
            tryVerify(function () { return v.player !== null })
            compare(v.player.objectName, "playerVLC")
            compare(v.player.source, "_NO_VIDEO_")
            LNGlobal.playerType = 1
        }

        function test_busyShieldFollowsTheController() {
            busyOwner.busy = true
            tryVerify(function () { return shield.visible }, 2000)
            busyOwner.busy = false
            verify(!shield.visible)
            compare(shield.count, 0)
        }

        function test_resultCheck() {
            compare(ViewResult.check(null, 200, "", true), 0)
            compare(ViewResult.check(null, -1002, "cancelled", true), -1)
            verify(ViewResult.ok(200))
            verify(!ViewResult.ok(500))
        }
    }
}
