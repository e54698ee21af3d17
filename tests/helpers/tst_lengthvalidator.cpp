/*
 * Tests LNStringLengthValidator's defaults and a table of validate() results. Each row sets min,
 * max and the empty-string flag on a fresh validator, then compares the returned QValidator state
 * with the expected one.
 */
#include <QtTest>

#include "LNTools/LNStringLengthValidator.h"

class TstLengthValidator : public QObject
{
    Q_OBJECT

private slots:
    void defaults()
    {
        LNStringLengthValidator v;
        QCOMPARE(v.min(), 0);
        QCOMPARE(v.max(), 2147483647);
        QCOMPARE(v.error(), QStringLiteral("输入内容长度超出范围！"));
        QCOMPARE(v.allowEmptyString(), false);
    }

    void validate_data()
    {
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<bool>("allowEmpty");
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("state");
        const int acc = QValidator::Acceptable, mid = QValidator::Intermediate, bad = QValidator::Invalid;
        const int big = 2147483647;
        // With the defaults an empty string is Intermediate, not Invalid; it becomes Acceptable
        // only when empty strings are allowed.
        QTest::newRow("defaults, empty") << 0 << big << false << QString() << mid;
        QTest::newRow("defaults, empty allowed") << 0 << big << true << QString() << acc;
        QTest::newRow("defaults, text") << 0 << big << false << QStringLiteral("青砚堂") << acc;
        // The table expects a text that is too short to be Intermediate, while a text that is too
        // long (the "above max" row) is Invalid.
        QTest::newRow("below min") << 3 << 5 << false << QStringLiteral("ab") << mid;
        QTest::newRow("at min") << 3 << 5 << false << QStringLiteral("abc") << acc;
        QTest::newRow("at max") << 3 << 5 << false << QStringLiteral("abcde") << acc;
        QTest::newRow("above max") << 3 << 5 << false << QStringLiteral("abcdef") << bad;
        // allowEmptyString does not override min: with min 1 an empty string is still
        // Intermediate.
        QTest::newRow("min 1, empty allowed") << 1 << big << true << QString() << mid;
        // The emoji is one code point but two UTF-16 units, and the row expects Invalid for max 1,
        // so the length is counted in QString units.
        QTest::newRow("UTF-16 units") << 0 << 1 << false << QString::fromUtf8("\xF0\x9F\x98\x80") << bad;
    }
    void validate()
    {
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(bool, allowEmpty);
        QFETCH(QString, input);
        QFETCH(int, state);
        LNStringLengthValidator v;
        v.setMin(min);
        v.setMax(max);
        v.setAllowEmptyString(allowEmpty);
        // validate takes the cursor position by reference; these rows only look at the returned
        // state.
        int pos = 0;
        QCOMPARE(int(v.validate(input, pos)), state);
    }
};

QTEST_GUILESS_MAIN(TstLengthValidator)
#include "tst_lengthvalidator.moc"
