import QtQuick 2.15

// View state of the login window: the current view type and the SMS throttle.
QtObject {
    id: state

    // 0 login, 1 registration, 2 password reset; -1 before the first view
    property int currentViewType: -1

    readonly property int smsInterval: 60000
    property int smsDelay: smsInterval
    property bool smsSending: false
    readonly property bool smsCountingDown: smsDelay < smsInterval
    readonly property bool smsAvailable: !smsCountingDown && !smsSending

    // sender(mobile) starts the request; the reply comes back through smsReplied().
    property var smsSender: null

    // Refused while the countdown runs or a request is in flight.
    function requestSMS(mobile) {
        if (!smsAvailable || !smsSender)
            return false
        smsSending = true
        smsSender(mobile)
        return true
    }

    // The reply to requestSMS: only a success starts the countdown.
    function smsReplied(code) {
        smsSending = false
        if (code === 200) {
            smsDelay = smsInterval
            smsDelay -= smsTick.interval
            smsTick.restart()
        }
    }

    property Timer smsTick: Timer {
        interval: 200
        repeat: true
        onTriggered: {
            state.smsDelay -= interval
            if (state.smsDelay <= 0) {
                stop()
                state.smsDelay = state.smsInterval
            }
        }
    }
}
