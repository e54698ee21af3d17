import QtQuick 2.15
import QtTest 1.15
import Themes 1.0

TestCase {
    name: "ThemeOpts"

    function test_sFM_data() {
        return [
            { tag: "braces", fmt: "{0}-{1}", args: ["a", "b"], out: "a-b" },
            { tag: "repeated", fmt: "{0}{0}{1}", args: [1, 2], out: "112" },
            { tag: "url-encoded", fmt: "x%7B0%7Dy%7B1%7D", args: ["A", "B"], out: "xAyB" },
            { tag: "mixed", fmt: "{1}/%7B0%7D", args: ["p", "q"], out: "q/p" },
            { tag: "missing argument stays", fmt: "{0}{2}", args: ["a"], out: "a{2}" },
            { tag: "no placeholder", fmt: "版本号", args: [], out: "版本号" },
        ]
    }
    function test_sFM(data) {
        compare(ThemeOpts.sFM.apply(null, [data.fmt].concat(data.args)), data.out)
    }

    function test_timeSpan_data() {
        return [
            { tag: "zero", ms: 0, out: "00:00" },
            { tag: "just under a minute", ms: 59999, out: "00:59" },
            { tag: "a minute", ms: 60000, out: "01:00" },
            { tag: "one hour", ms: 3600000, out: "01:00:00" },
            { tag: "hours minutes seconds", ms: 3723400, out: "01:02:03" },
        ]
    }
    function test_timeSpan(data) {
        compare(ThemeOpts.timeSpan(data.ms), data.out)
    }

    function test_padStart() {
        compare(ThemeOpts.padStart(7, 3), "007")
        compare(ThemeOpts.padStart(1234, 2), "1234")
        compare(ThemeOpts.padStart(0, 1), "0")
    }

    function test_isOKOrCancel_data() {
        return [
            { tag: "0", c: 0, out: 0 }, { tag: "200", c: 200, out: 0 },
            { tag: "-1002", c: -1002, out: 1 }, { tag: "-1001", c: -1001, out: -1 },
            { tag: "401", c: 401, out: -1 },
        ]
    }
    function test_isOKOrCancel(data) {
        compare(ThemeOpts.isOKOrCancel(data.c), data.out)
    }

    function test_colors() {
        var c = ThemeOpts.colorTransparent("#3cb07e", 0.5)
        fuzzyCompare(c.a, 0.5, 0.01)
        var darker = ThemeOpts.colorHslDarker("#808080", 0.2)
        fuzzyCompare(darker.hslLightness, Qt.lighter("#808080", 1.0).hslLightness - 0.2, 0.01)
        compare(ThemeOpts.colorHslLighten("#ffffff", 0.5).hslLightness, 1)   // clamped
        compare(ThemeOpts.colorHslDarker("#000000", 0.5).hslLightness, 0)
    }

    Item { id: radios
        LNRadioButton { value: "a" }
        LNRadioButton { value: "b"; checked: true }
        Item {}
        LNRadioButton { value: "c" }
    }
    function test_radioButtons() {
        compare(ThemeOpts.rbtnCheckedIndex(radios), 1)
        compare(ThemeOpts.rbtnCheckedValue(radios), "b")
        ThemeOpts.rbtnCheckedIndex(radios, 2)
        compare(ThemeOpts.rbtnCheckedValue(radios), "c")
        compare(ThemeOpts.rbtnCheckedValue(radios, function (v) { return v === "a" }), "a")
        compare(ThemeOpts.rbtnCheckedIndex(radios), 0)
        compare(ThemeOpts.rbtnCheckedValue(radios, "zzz"), undefined)
    }

    Item { id: form
        LNTextBox { id: tbOk; validations: [{ type: "regex", r: /^\d+$/, e: "数字" }]; text: "123" }
        Item { LNTextBox { id: tbBad; validations: [{ type: "int", b: 1, t: 9, e: "1-9" }]; text: "42" } }
        LNTextBox { id: tbBad2; validations: [{ type: "regex", r: /^a$/, e: "a" }]; text: "b" }
    }
    function test_formValidChecksAll() {
        verify(!ThemeOpts.formValid(form))
        verify(!tbOk.showError)
        verify(tbBad.showError)
        verify(tbBad2.showError)   // checked although an earlier input failed
        compare(tbBad.errorText, "1-9")
    }
}
