import QtQuick 2.15
import QtTest 1.15
import "qrc:/Windows/Views/Course/CourseTabs.js" as Tabs

TestCase {
    name: "CourseTabs"

    function summary(tabs) {
        return tabs.map(function (t) { return t.text + ":" + t.view + "/" + t.variant }).join(" ")
    }

    function test_beginnerTabs_data() {
        var common = "1.静心三分钟:1/0 2.笔画讲解:2/1 3.笔画练习:2/2 4.范字讲解:3/1 5.范字练习:4/0"
        return [
            { tag: "lesson 1", id: "1",
              out: "1.正确的坐姿:5/1 2.正确的执笔:8/2 3.静心三分钟:1/0 4.笔画讲解:6/1 5.笔画练习:6/2 6.范字练习:4/0 7.说文解字:7/0" },
            { tag: "lesson 32", id: "32", out: common + " 6.说文解字:7/0" },
            { tag: "lesson 2", id: "2", out: common + " 6.拓展练习:3/2 7.说文解字:7/0" },
            { tag: "lesson 31 as a number", id: 31, out: common + " 6.拓展练习:3/2 7.说文解字:7/0" },
        ]
    }
    function test_beginnerTabs(data) {
        compare(summary(Tabs.chujiNew(data.id)), data.out)
    }

    // Every sub-view of the beginner lesson is reachable from some tab.
    function test_beginnerTabsCoverEverySubView() {
        var seen = {}
        var ids = ["1", "2", "32"]
        for (var i = 0; i < ids.length; ++i)
            Tabs.chujiNew(ids[i]).forEach(function (t) { seen[t.view] = true })
        compare(Object.keys(seen).sort().join(","), "1,2,3,4,5,6,7,8")
    }

    function test_regularScriptTabsCoverEverySubView() {
        var seen = Tabs.kaishukuaixie().map(function (t) { return t.view })
        compare(seen.join(","), "1,2,3,4,5,6,7")
    }
}
