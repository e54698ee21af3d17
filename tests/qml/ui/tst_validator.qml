import QtQuick 2.15
import QtTest 1.15
import cn.qingyan.cbe 1.0

Item {
    TextInput { id: input; validator: LNStringLengthValidator { id: v; min: 2; max: 4 } }

    TestCase {
        name: "LNStringLengthValidatorInQml"

        function test_defaults() {
            var d = Qt.createQmlObject("import cn.qingyan.cbe 1.0; LNStringLengthValidator {}", input)
            compare(d.min, 0)
            compare(d.max, 2147483647)
            compare(d.error, "输入内容长度超出范围！")
            compare(d.allowEmptyString, false)
        }

        function test_acceptable_data() {
            return [
                { tag: "too short", text: "a", ok: false },
                { tag: "min", text: "ab", ok: true },
                { tag: "max", text: "汉字书法", ok: true },
            ]
        }
        function test_acceptable(data) {
            input.text = data.text
            compare(input.acceptableInput, data.ok)
        }
    }
}
