pragma Singleton
import QtQuick 2.15
import cn.qingyan.cbe 1.0

// Functions shared by every screen (QML singleton ThemeOpts).
QtObject {
    id: opts

    // sFM("{0} of {1}", a, b): every "{n}" and its URL-encoded form "%7Bn%7D"
    // is replaced by the text of argument n. Unknown indexes stay as they are.
    function sFM(fmt) {
        var args = Array.prototype.slice.call(arguments, 1)
        return String(fmt).replace(/\{(\d+)\}|%7B(\d+)%7D/gi, function (whole, a, b) {
            var i = parseInt(a !== undefined ? a : b, 10)
            return i < args.length ? String(args[i]) : whole
        })
    }

    function padStart(num, size) {
        var s = String(num)
        while (s.length < size)
            s = "0" + s
        return s
    }

    function log() {
        console.log(sFM.apply(opts, arguments))
    }

    function _logLevel(tag, args) {
        var d = new Date()
        log("[" + tag + "]<{0}:{1}:{2}> {3}", d.getHours(), d.getMinutes(), d.getSeconds(),
            sFM.apply(opts, args))
    }
    function logInfo() { _logLevel("IIIIII", arguments) }
    function logWarn() { _logLevel("WWWWWW", arguments) }
    function logError() { _logLevel("EEEEEE", arguments) }

    function _clamp01(v) { return Math.max(0, Math.min(1, v)) }
    function _toColor(c) { return Qt.lighter(c, 1.0) }

    function colorHslDarker(c, f) {
        var o = _toColor(c)
        return Qt.hsla(o.hslHue, o.hslSaturation, _clamp01(o.hslLightness - f), o.a)
    }
    function colorHslLighten(c, f) {
        var o = _toColor(c)
        return Qt.hsla(o.hslHue, o.hslSaturation, _clamp01(o.hslLightness + f), o.a)
    }
    function colorTransparent(c, f) {
        var o = _toColor(c)
        return Qt.rgba(o.r, o.g, o.b, f)
    }

    // "00:00" for 0; "mm:ss", or "hh:mm:ss" from one hour on; the fraction is dropped.
    function timeSpan(ms) {
        var total = Math.floor(Math.max(0, Number(ms) || 0) / 1000)
        var h = Math.floor(total / 3600)
        var m = Math.floor((total % 3600) / 60)
        var s = total % 60
        var ms2 = padStart(m, 2) + ":" + padStart(s, 2)
        return h > 0 ? padStart(h, 2) + ":" + ms2 : ms2
    }

    function getFAFontName(ft) {
        return LNGlobal.getFAFontName(ft)
    }

    // An LNTextBox whose input is not acceptable shows its error and fails.
    function formValidInput(input) {
        if (!input || input.objectName !== "LNTextBox")
            return true
        if (input.acceptableInput)
            return true
        input.showError = true
        return false
    }

    // Checks every input below parent (all of them, so each one shows its error).
    function formValid(parent) {
        if (!parent)
            return true
        var ok = formValidInput(parent)
        var kids = parent.children || []
        for (var i = 0; i < kids.length; ++i) {
            if (!formValid(kids[i]))
                ok = false
        }
        return ok
    }

    function _radioButtons(p) {
        var list = []
        var kids = p ? p.children : []
        for (var i = 0; i < kids.length; ++i) {
            if (kids[i].objectName === "LNRadioButton")
                list.push(kids[i])
        }
        return list
    }

    // Without idx: index of the checked radio button among p's children; with idx: checks it.
    function rbtnCheckedIndex(p, idx) {
        var btns = _radioButtons(p)
        if (idx === undefined) {
            for (var i = 0; i < btns.length; ++i)
                if (btns[i].checked)
                    return i
            return -1
        }
        if (idx >= 0 && idx < btns.length) {
            btns[idx].checked = true
            return idx
        }
        return -1
    }

    // Without v: value of the checked radio button; with v (a value or a predicate): checks the match.
    function rbtnCheckedValue(p, v) {
        var btns = _radioButtons(p)
        var i
        if (v === undefined) {
            for (i = 0; i < btns.length; ++i)
                if (btns[i].checked)
                    return btns[i].value
            return undefined
        }
        for (i = 0; i < btns.length; ++i) {
            var hit = (typeof v === "function") ? v(btns[i].value) : btns[i].value === v
            if (hit) {
                btns[i].checked = true
                return btns[i].value
            }
        }
        return undefined
    }

    function randomBGMusic() {
        return MediaUrls.backgroundMusic(Math.floor(Math.random() * 6) + 1)
    }

    property Component _notifyComponent: null
    function alertNotify(parent, msg, delay) {
        if (!_notifyComponent)
            _notifyComponent = Qt.createComponent("Controls/LNNotifyView.qml")
        if (_notifyComponent.status !== Component.Ready) {
            console.warn(_notifyComponent.errorString())
            return null
        }
        return _notifyComponent.createObject(parent, {
            "msg": msg, "delay": (delay === undefined ? 1500 : delay) })
    }

    // 0: success (0 or 200), 1: cancelled (-1002), -1: error.
    function isOKOrCancel(c) {
        if (c === 0 || c === 200)
            return 0
        if (c === -1002)
            return 1
        return -1
    }
}
