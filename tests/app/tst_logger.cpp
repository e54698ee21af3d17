// The log file and the log line, against the real "infolog.log" beside the test.
#include <QtTest>

#include "LNTools/LNLogger.h"
#include "app/AppGlobal.h"
#include "app/MainDBContext.h"

// Checks what LNLogger writes to the log file and how AppGlobal formats log lines and decides
// whether they reach the file. initTestCase opens a new settings database, and init deletes the
// log before every slot, so each slot reads only its own records. A record is a timestamp line,
// then the message, then an empty line. Every line ends in CRLF, and the file is UTF-8 with no
// byte-order mark.
class TestLogger : public QObject
{
    Q_OBJECT

    static QByteArray readLog()
    {
        QFile f(LNLogger::logFilePath());
        // A missing or unreadable file reads as an empty array instead of failing.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void initTestCase()
    {
        QString error;
        QFile::remove(MainDBContext::databasePath());
        QVERIFY2(MainDBContext::openDatabase(&error), qPrintable(error));
    }
    void init() { QFile::remove(LNLogger::logFilePath()); }

    void logFileLivesBesideTheExecutable()
    {
        QCOMPARE(LNLogger::logFilePath(), QCoreApplication::applicationDirPath() + QStringLiteral("/infolog.log"));
    }

    void recordHasExactBytes_data()
    {
        QTest::addColumn<QString>("line");
        QTest::newRow("plain") << QStringLiteral("[10:00:00]----Info-- ready");
        QTest::newRow("chinese") << QStringLiteral("青砚堂校外版 启动");
        QTest::newRow("embedded line breaks") << QStringLiteral("first\nsecond\r\nthird");
        QTest::newRow("percent signs") << QStringLiteral("%1 %2 100%");
    }
    void recordHasExactBytes()
    {
        QFETCH(QString, line);
        // The stamp has whole-second resolution, so the write is bracketed with one second of
        // slack on each side.
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        LNLogger::write(line);
        const QDateTime after = QDateTime::currentDateTime().addSecs(1);

        const QByteArray bytes = readLog();
        QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
        const int firstBreak = bytes.indexOf("\r\n");
        QVERIFY(firstBreak > 0);
        const QDateTime stamp = QDateTime::fromString(QString::fromUtf8(bytes.left(firstBreak)), Qt::TextDate);
        QVERIFY2(stamp.isValid(), bytes.left(firstBreak).constData());
        // The milliseconds are cut off "before" so that a stamp truncated to the second still
        // passes. For a write at 10:00:05.700, "before" is 10:00:04.700, trimmed to 10:00:04.000,
        // and a stamp of 10:00:05 lies inside the range.
        QVERIFY(stamp >= before.addMSecs(-before.time().msec()) && stamp <= after);
        // The message bytes are written unchanged (embedded \n, \r\n and % included), followed by
        // CRLF and then an empty CRLF line.
        QCOMPARE(bytes.mid(firstBreak + 2), line.toUtf8() + "\r\n\r\n");
    }

    void recordsAreAppended()
    {
        LNLogger::write(QStringLiteral("one"));
        LNLogger::write(QStringLiteral("two"));
        const QList<QByteArray> parts = readLog().split('\n');
        // stamp, one, empty, stamp, two, empty, and the tail after the last "\n"
        QCOMPARE(parts.size(), 7);
        // Every part keeps its trailing '\r', because the split is on '\n' alone.
        QCOMPARE(parts.at(1), QByteArray("one\r"));
        QCOMPARE(parts.at(4), QByteArray("two\r"));
    }

    void emptyMessageWritesNothing()
    {
        LNLogger::write(QString());
        AppGlobal::instance()->log(QString(), AppGlobal::LogError, true, true);
        // No file appears even though log() is asked to write to the file on release.
        QVERIFY(!QFile::exists(LNLogger::logFilePath()));
    }

    void deletedLogFileIsRecreated()
    {
        LNLogger::write(QStringLiteral("before"));
        QVERIFY(QFile::remove(LNLogger::logFilePath()));
        LNLogger::write(QStringLiteral("after"));
        const QByteArray bytes = readLog();
        // The next write creates the file again from nothing, so only the new record is in it.
        QVERIFY(bytes.endsWith("\r\nafter\r\n\r\n"));
        QVERIFY(!bytes.contains("before"));
    }

    void logLineFormat_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("info") << int(AppGlobal::LogInfo) << "----Info-- ";
        QTest::newRow("warn") << int(AppGlobal::LogWarn) << "!!--Warn-- ";
        QTest::newRow("error") << int(AppGlobal::LogError) << "XX--Error-- ";
        QTest::newRow("exception") << int(AppGlobal::LogException) << "XX--Exception-- ";
        QTest::newRow("unknown") << 9 << "----Info-- ";
    }
    void logLineFormat()
    {
        QFETCH(int, type);
        QFETCH(QString, prefix);
        const QString line = AppGlobal::formatLogLine(QStringLiteral("text"), type);
        QVERIFY2(
            QRegularExpression(QStringLiteral("^\\[\\d\\d:\\d\\d:\\d\\d\\]")).match(line).hasMatch(), qPrintable(line));
        // "[hh:mm:ss]" is ten characters, so mid(10) leaves the prefix and the text. An unknown
        // type such as 9 gets the info prefix.
        QCOMPARE(line.mid(10), prefix + QStringLiteral("text"));
    }

    // testAPI is off in this build: only lines marked "on release" reach the file.
    void logReachesFileOnlyOnRelease_data()
    {
        QTest::addColumn<bool>("toFile");
        QTest::addColumn<bool>("onRelease");
        QTest::addColumn<bool>("written");
        QTest::newRow("neither") << false << false << false;
        QTest::newRow("to file only") << true << false << false;
        QTest::newRow("on release only") << false << true << false;
        QTest::newRow("both") << true << true << true;
    }
    void logReachesFileOnlyOnRelease()
    {
        QFETCH(bool, toFile);
        QFETCH(bool, onRelease);
        QFETCH(bool, written);
        // The table's expectations hold only while testAPI is off, so this check fails instead of
        // letting the rows pass wrongly.
        QVERIFY(!AppGlobal::instance()->testAPI());
        AppGlobal::instance()->log(QStringLiteral("initNetwork 1"), AppGlobal::LogWarn, toFile, onRelease);
        QCOMPARE(QFile::exists(LNLogger::logFilePath()), written);
        if (written)
            QVERIFY(readLog().contains("]!!--Warn-- initNetwork 1\r\n\r\n"));
    }
};

QTEST_GUILESS_MAIN(TestLogger)
#include "tst_logger.moc"
