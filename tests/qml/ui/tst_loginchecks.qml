import QtQuick 2.15
import QtTest 1.15
import "qrc:/Windows/WndLoginChecks.js" as Checks
import "qrc:/Windows" as Wnd

Item {
    TestCase {
        name: "LoginChecks"

        function test_login_data() {
            var pwdRule = "请输入 6-20 个字符的登录密码！\n支持的字符有：0-9, a-z, A-Z, *, &, @, _"
            return [
                { tag: "empty name", n: "", p: "abcdef", out: "请输入登录名和登录密码！" },
                { tag: "empty password", n: "13800000000", p: "", out: "请输入登录名和登录密码！" },
                { tag: "starts 12", n: "12800000000", p: "abcdef", out: "请输入正确的手机号码进行登录！" },
                { tag: "starts 14", n: "14800000000", p: "abcdef", out: "请输入正确的手机号码进行登录！" },
                { tag: "starts 16", n: "16800000000", p: "abcdef", out: "请输入正确的手机号码进行登录！" },
                { tag: "10 digits", n: "1380000000", p: "abcdef", out: "请输入正确的手机号码进行登录！" },
                { tag: "5 characters", n: "13800000000", p: "abcde", out: pwdRule },
                { tag: "21 characters", n: "13800000000", p: "abcdefghij0123456789x", out: pwdRule },
                { tag: "other character", n: "13800000000", p: "abc#def", out: pwdRule },
                { tag: "6 characters", n: "13800000000", p: "ab*&@_", out: "" },
                { tag: "20 characters", n: "19912345678", p: "abcdefghij0123456789", out: "" },
            ]
        }
        function test_login(data) {
            compare(Checks.checkLogin(data.n, data.p), data.out)
        }

        function test_accountForm_data() {
            return [
                { tag: "missing code", m: "13800000000", p: "abcdef", s: "", out: "必须填写登录名、登录密码和短信验证码！" },
                { tag: "bad mobile", m: "16800000000", p: "abcdef", s: "1234", out: "请输入正确的手机号码！" },
                { tag: "short password", m: "13800000000", p: "abcde", s: "1234",
                  out: "请输入 6-20 个字符的登录密码！\n支持的字符有：0-9, a-z, A-Z, *, &, @, _" },
                { tag: "3-digit code", m: "13800000000", p: "abcdef", s: "123", out: "请输入 4-8 个数字验证码！" },
                { tag: "9-digit code", m: "13800000000", p: "abcdef", s: "123456789", out: "请输入 4-8 个数字验证码！" },
                { tag: "letters in code", m: "13800000000", p: "abcdef", s: "12a4", out: "请输入 4-8 个数字验证码！" },
                { tag: "fine", m: "15800000000", p: "abcdef", s: "12345678", out: "" },
            ]
        }
        function test_accountForm(data) {
            compare(Checks.checkAccountForm(data.m, data.p, data.s), data.out)
        }

        function test_mobileForSms() {
            compare(Checks.checkMobile("17800000000"), "")
            compare(Checks.checkMobile("14800000000"), "请输入正确的手机号码！")
        }
    }

    Wnd.WndLoginState {
        id: state
        property var sent: []
        smsSender: function (m) { sent.push(m) }
    }

    TestCase {
        name: "SmsThrottle"

        function init() {
            state.smsTick.stop()
            state.smsDelay = state.smsInterval
            state.smsSending = false
            state.sent = []
        }

        function test_secondSendRefusedWhileCounting() {
            verify(state.requestSMS("13800000000"))
            verify(!state.requestSMS("13800000000"))       // in flight
            state.smsReplied(200)
            verify(state.smsCountingDown)
            verify(!state.requestSMS("13800000000"))
            compare(state.sent.length, 1)
            var before = state.smsDelay
            tryVerify(function () { return state.smsDelay < before })  // ticks count down
        }

        function test_failureDoesNotStartCountdown() {
            verify(state.requestSMS("13800000000"))
            state.smsReplied(500)
            verify(!state.smsCountingDown)
            compare(state.smsDelay, state.smsInterval)
            verify(!state.smsTick.running)
            verify(state.requestSMS("13800000000"))        // may try again at once
            compare(state.sent.length, 2)
        }

        function test_countdownEndsAndResets() {
            state.smsDelay = 400
            state.smsTick.start()
            tryCompare(state, "smsDelay", state.smsInterval)
            verify(!state.smsTick.running)
            verify(state.smsAvailable)
        }
    }
}
