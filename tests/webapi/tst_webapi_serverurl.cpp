// Which API server a start uses: "--api-url", then "api_url" in the INI beside the
// program, then in the system INI, then the compiled default; every value checked.
#include <QtTest>

#include <QTemporaryDir>

#include "webapi/base/WebApiBase.h"
#include "webapi/base/WebApiServerUrl.h"

// Checks WebApiServerUrl::choose against each source and each refusal rule. Every row rewrites
// both INI files in the temporary directory, so rows do not see one another's files.
class TestWebApiServerUrl : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

    // An INI with `text` (nothing when null); its path.
    QString ini(const QString& name, const QByteArray& text)
    {
        // The file is removed first, so a row whose text is null finds no file at all, even if an
        // earlier row wrote one under the same name.
        const QString path = m_dir.filePath(name);
        QFile::remove(path);
        // Only a null array means "no file". A non-null empty array would still create an empty
        // file, which is a different case for choose().
        if (!text.isNull()) {
            QFile f(path);
            // If the open fails, nothing is written and the row then runs as if the file were
            // absent.
            if (f.open(QIODevice::WriteOnly))
                f.write(text);
        }
        return path;
    }

private slots:
    void choose_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("programIni");
        QTest::addColumn<QByteArray>("systemIni");
        QTest::addColumn<QString>("url"); // empty: refused
        QTest::addColumn<QString>("source"); // "argument", "program", "system", "default"

        const QByteArray none;
        // The program INI keeps api_url outside any section and the system INI keeps it under
        // [General]. The rows expect both layouts to yield the key.
        const QByteArray prog = "ogltype=1\napi_url=https://prog.example:8443/api\n";
        const QByteArray sys = "[General]\napi_url=http://sys.example/\n";
        // The expected default comes from the same compile-time definition the code uses, so the
        // "default" row follows whatever the build sets.
        const QString deflt = QStringLiteral(XW_API_BASE_URL);
        QTest::newRow("command line first") << QStringList { "--api-url", "http://cli.example:9000" } << prog << sys
                                            << "http://cli.example:9000/" << "argument";
        QTest::newRow("command line with =") << QStringList { "--im-god", "--api-url=HTTPS://Cli.Example/x/" } << none
                                             << none << "https://cli.example/x/" << "argument";
        // With no argument, the program INI wins over the system INI, and "/api" gains a trailing
        // slash.
        QTest::newRow("program INI") << QStringList { "--im-god" } << prog << sys << "https://prog.example:8443/api/"
                                     << "program";
        // A program INI that exists but has no api_url passes the choice on to the system INI.
        QTest::newRow("system INI") << QStringList {} << QByteArray("ogltype=2\n") << sys << "http://sys.example/"
                                    << "system";
        // An empty api_url counts as absent, not as a refused value, so the search goes on to the
        // system INI.
        QTest::newRow("empty key passed over") << QStringList {} << QByteArray("api_url=\n") << sys
                                               << "http://sys.example/" << "system";
        QTest::newRow("default") << QStringList {} << none << none << deflt << "default";
        // From here on, refused rows expect an empty url while the source still names where the
        // bad value came from.
        QTest::newRow("value without scheme") << QStringList { "--api-url", "server.example/" } << none << none
                                              << QString() << "argument";
        QTest::newRow("ftp") << QStringList { "--api-url", "ftp://server.example/" } << none << none << QString()
                             << "argument";
        QTest::newRow("no host") << QStringList { "--api-url", "http:///path/" } << none << none << QString()
                                 << "argument";
        QTest::newRow("query") << QStringList { "--api-url", "http://h.example/?a=1" } << none << none << QString()
                               << "argument";
        QTest::newRow("user") << QStringList { "--api-url", "http://u:p@h.example/" } << none << none << QString()
                              << "argument";
        // 99999 is above the largest TCP port, 65535, so the value is refused.
        QTest::newRow("bad port") << QStringList { "--api-url", "http://h.example:99999/" } << none << none << QString()
                                  << "argument";
        // A "--api-url" with nothing after it is refused outright. The search does not fall back
        // to the two valid INIs.
        QTest::newRow("missing value") << QStringList { "--api-url" } << prog << sys << QString() << "argument";
        // An invalid program INI value stops the search: the valid system INI is never used.
        QTest::newRow("bad program INI is not skipped") << QStringList {} << QByteArray("api_url=mailto:x@y\n") << sys
                                                        << QString() << "program";
    }
    void choose()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, programIni);
        QFETCH(QByteArray, systemIni);
        QFETCH(QString, url);
        QFETCH(QString, source);
        const QString programPath = ini(QStringLiteral("qyclient.ini"), programIni);
        const QString systemPath = ini(QStringLiteral("system.ini"), systemIni);
        // choose() is given both INI paths, so the test never touches the real files beside the
        // program or the system ones.
        const WebApiServerUrl::Choice choice = WebApiServerUrl::choose(arguments, programPath, systemPath);
        QCOMPARE(choice.url, url);
        // Exactly one of url and error is filled in: a chosen URL has no error, and a refusal has
        // an error.
        QCOMPARE(choice.error.isEmpty(), !url.isEmpty());
        // The expected source labels are the user-facing texts. The two INI labels embed the file
        // path, so they are built per row.
        const QMap<QString, QString> sources { { "argument", "命令行 --api-url" },
            { "program", programPath + " 的 api_url" }, { "system", systemPath + " 的 api_url" },
            { "default", "默认设置" } };
        QCOMPARE(choice.source, sources.value(source));
        if (url.isEmpty()) {
            // The message names the value, where it came from and why it is refused.
            const QString text = WebApiServerUrl::errorText(choice);
            QVERIFY(text.contains(choice.source));
            // The offending value must appear inside the curly quotes “…”.
            QVERIFY(text.contains(QStringLiteral("“%1”").arg(choice.value)));
            QVERIFY(text.contains(choice.error));
        }
    }

    // The chosen server is what every service builds its URLs from.
    void servicesUseTheChosenServer()
    {
        WebApiBase::setBaseUrl(QStringLiteral("https://chosen.example/base/"));
        QCOMPARE(WebApiBase::apiUrl(QLatin1String(WebApiBase::kPrefixPcV1), QStringLiteral("class/list")),
            QStringLiteral("https://chosen.example/base/pc/v1/class/list"));
        // An empty value returns to the compiled default. This also leaves the shared base URL as
        // later tests expect it.
        WebApiBase::setBaseUrl(QString());
        QCOMPARE(WebApiBase::baseUrl(), QStringLiteral(XW_API_BASE_URL));
    }
};

QTEST_GUILESS_MAIN(TestWebApiServerUrl)
#include "tst_webapi_serverurl.moc"
