import QtQuick 2.15
import Themes 1.0

// Input-blocking busy overlay of a screen, shown 300 ms after work starts.
// Wire it to a view controller (its `busy` is true while a request is pending)
// or to any flag:
//   BusyShield { controller: crto }          // follows crto.busy
//   BusyShield { busy: rto.loading }         // follows a flag of the screen
LNOptShield {
    id: shield

    property QtObject controller: null
    property bool busy: controller ? controller.busy === true : false

    showDelay: 300

    property bool _held: false
    function _follow() {
        if (busy && !_held) { _held = true; show() }
        else if (!busy && _held) { _held = false; hide() }
    }
    onBusyChanged: _follow()
    Component.onCompleted: _follow()
}
