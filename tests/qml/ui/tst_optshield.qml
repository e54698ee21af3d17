import QtQuick 2.15
import QtTest 1.15
import Themes 1.0

Item {
    width: 400; height: 300

    LNOptShield { id: shield; showDelay: 100 }
    SignalSpy { id: visibleSpy; target: shield; signalName: "visibleChanged" }

    TestCase {
        name: "LNOptShield"
        when: windowShown

        function init() {
            while (shield.count > 0)
                shield.hide()
            visibleSpy.clear()
        }

        function test_hideWithinDelayNeverShows() {
            shield.show()
            shield.hide()
            wait(shield.showDelay * 3)
            compare(visibleSpy.count, 0)
            verify(!shield.visible)
        }

        function test_showsAfterDelay() {
            shield.show()
            verify(!shield.visible)
            tryCompare(shield, "visible", true)
            shield.hide()
            verify(!shield.visible)
        }

        function test_countedShowsNeedCountedHides() {
            shield.show()
            shield.show()
            tryCompare(shield, "visible", true)
            shield.hide()
            verify(shield.visible)
            compare(shield.count, 1)
            shield.hide()
            verify(!shield.visible)
            shield.hide()                 // never below zero
            compare(shield.count, 0)
        }
    }
}
