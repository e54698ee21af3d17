// Start-up decisions that need no second process: command line, INI, graphics-mode
// fallback, the fixed engine command line and the fonts.
#include <QtTest>

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSettings>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include "app/AppGlobal.h"
#include "app/MainDBContext.h"
#include "views/AppStartup.h"

// All slots run in one application object. initApplicationPreparesEverything and
// damagedSettingsNoticeInTheProgramsDialog change that shared state: the database, the font and
// the user info.
class TestStartup : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        // The folder must exist before XDG_RUNTIME_DIR points the instance lock into it.
        QVERIFY(m_dir.isValid());
        // A lock folder of our own, so the instance lock never meets a real client.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_dir.path()));
    }

    // Only the exact, case-sensitive "--im-god" counts, in any position after the program name.
    // Any extra character, a different case or a shorter prefix does not.
    void godModeArgument_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("godMode");
        QTest::newRow("none") << QStringList {} << false;
        QTest::newRow("exact") << QStringList { "--im-god" } << true;
        QTest::newRow("after others") << QStringList { "/updata_start", "x", "--im-god" } << true;
        QTest::newRow("upper case") << QStringList { "--IM-GOD" } << false;
        QTest::newRow("mixed case") << QStringList { "--Im-God" } << false;
        QTest::newRow("trailing text") << QStringList { "--im-god=1" } << false;
        QTest::newRow("trailing space") << QStringList { "--im-god " } << false;
        QTest::newRow("prefix only") << QStringList { "--im-go" } << false;
    }
    void godModeArgument()
    {
        QFETCH(QStringList, args);
        QFETCH(bool, godMode);
        // The program name itself never counts.
        QList<QByteArray> storage { QByteArray("--im-god") };
        for (const QString& a : args)
            storage << a.toUtf8();
        std::vector<const char*> argv;
        for (const QByteArray& a : storage)
            argv.push_back(a.constData());
        // argc comes from the vector, so an empty argument list still passes a count of 1.
        QCOMPARE(AppStartup::hasGodModeArgument(int(argv.size()), argv.data()), godMode);
    }

    // Only the file name's last dot is replaced. Without a dot, ".ini" is appended:
    // "qy.client.exe" becomes "qy.client.ini", while "/opt/q.yt/qyclient" becomes
    // ".../qyclient.ini" because the dot sits in the folder.
    void iniPathFromModulePath_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("ini");
        QTest::newRow("windows") << "C:\\Program Files\\qyt\\qyclient.exe"
                                 << "\\"
                                 << "C:\\Program Files\\qyt\\qyclient.ini";
        QTest::newRow("two dots") << "D:\\a.b\\qy.client.exe"
                                  << "\\"
                                  << "D:\\a.b\\qy.client.ini";
        QTest::newRow("linux") << "/opt/qyt/qyclient"
                               << "/"
                               << "/opt/qyt/qyclient.ini";
        QTest::newRow("dot in folder only") << "/opt/q.yt/qyclient"
                                            << "/"
                                            << "/opt/q.yt/qyclient.ini";
    }
    void iniPathFromModulePath()
    {
        QFETCH(QString, module);
        QFETCH(QString, separator);
        QFETCH(QString, ini);
        // The separator is passed as a single character, the first of the column's text.
        QCOMPARE(AppStartup::iniPathFor(module, separator.at(0)), ini);
    }

    void iniLivesBesideThisExecutable()
    {
        // The INI sits beside the executable and is named after it.
        QCOMPARE(AppStartup::iniPath(), QCoreApplication::applicationDirPath() + QStringLiteral("/tst_startup.ini"));
    }

    void missingIniMeansOpenGLES()
    {
        auto settings = AppStartup::openSettings(m_dir.filePath(QStringLiteral("missing.ini")));
        // No file means the OpenGL ES default. Opening the settings must not add a restart reason.
        QVERIFY(AppStartup::usesOpenGLES(*settings));
        QVERIFY(!settings->contains(QStringLiteral("restart_ra")));
    }

    // Only ogltype=1, or no ogltype at all, selects OpenGL ES. A restart_ra whose value happens to
    // be "ogltype" does not count as the key.
    void graphicsModeValues_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("gles");
        QTest::newRow("1") << "ogltype=1\n" << true;
        QTest::newRow("2") << "ogltype=2\n" << false;
        QTest::newRow("0") << "ogltype=0\n" << false;
        QTest::newRow("other key only") << "restart_ra=ogltype\n" << true;
    }
    void graphicsModeValues()
    {
        QFETCH(QString, text);
        QFETCH(bool, gles);
        // One file per row: QSettings caches a file it has read within the same second.
        const QString path = m_dir.filePath(QStringLiteral("mode-%1.ini").arg(QLatin1String(QTest::currentDataTag())));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text.toUtf8());
        f.close();
        QCOMPARE(AppStartup::usesOpenGLES(*AppStartup::openSettings(path)), gles);
    }

    void fallbackCancelledChangesNothing()
    {
        const QString path = m_dir.filePath(QStringLiteral("cancel.ini"));
        auto settings = AppStartup::openSettings(path);
        bool restarted = false;
        AppStartup::FallbackActions actions;
        actions.askSwitch = [] { return false; };
        actions.restart = [&] { return restarted = true; };
        // When the user declines, the call returns false, nothing restarts and no INI file is
        // created.
        QVERIFY(!AppStartup::runGraphicsModeFallback(*settings, actions));
        QVERIFY(!restarted);
        QVERIFY(!QFile::exists(path));
    }

    void fallbackAcceptedWritesIniAndRestarts_data()
    {
        QTest::addColumn<bool>("restartWorks");
        QTest::newRow("restart works") << true;
        QTest::newRow("restart fails") << false;
    }
    void fallbackAcceptedWritesIniAndRestarts()
    {
        QFETCH(bool, restartWorks);
        const QString path = m_dir.filePath(QStringLiteral("switch.ini"));
        // Every row uses the same file, so the previous row's file is removed first.
        QFile::remove(path);
        auto settings = AppStartup::openSettings(path);
        int restarts = 0, failures = 0;
        QString modeAtRestart;
        AppStartup::FallbackActions actions;
        actions.askSwitch = [] { return true; };
        actions.restart = [&] {
            ++restarts;
            // The new process must find the switch on disk already.
            modeAtRestart = AppStartup::openSettings(path)->value(QStringLiteral("ogltype")).toString();
            return restartWorks;
        };
        // The failure report runs only when restart returns false. That gives one failure in the
        // "restart fails" row and none in the other.
        actions.reportRestartFailure = [&] { ++failures; };
        QVERIFY(!AppStartup::runGraphicsModeFallback(*settings, actions));
        QCOMPARE(restarts, 1);
        QCOMPARE(failures, restartWorks ? 0 : 1);
        // The value read from disk during the restart must already be "2".
        QCOMPARE(modeAtRestart, QStringLiteral("2"));
        auto reread = AppStartup::openSettings(path);
        // The restart reason is saved along with the mode, and the mode no longer reads as OpenGL
        // ES.
        QCOMPARE(reread->value(QStringLiteral("restart_ra")).toString(), QStringLiteral("ogltype"));
        QVERIFY(!AppStartup::usesOpenGLES(*reread));
    }

    void fallbackWithUnwritableIniAsksOnceAndGoesOn()
    {
        // Not even root can create a file here: the switch cannot be saved.
        auto settings = AppStartup::openSettings(QStringLiteral("/proc/xw-no-such-folder/qyclient.ini"));
        int asked = 0, restarts = 0;
        AppStartup::FallbackActions actions;
        // Each lambda counts its calls and always answers yes.
        actions.askSwitch = [&] { return ++asked > 0; };
        actions.restart = [&] { return ++restarts > 0; };
        // Restarting would find the old mode and ask again, for ever: this process goes on instead.
        QVERIFY(AppStartup::runGraphicsModeFallback(*settings, actions));
        // The user was asked once and no restart was tried. The call returns true because the
        // switch could not be saved.
        QCOMPARE(asked, 1);
        QCOMPARE(restarts, 0);
    }

    void applicationGetsFixedCommandLine()
    {
        // Four arguments, with the array ended by a null pointer at index 4.
        QCOMPARE(AppStartup::engineArgc(), 4);
        char** argv = AppStartup::engineArgv();
        // The first entry is an empty string rather than a program name.
        QCOMPARE(QByteArray(argv[0]), QByteArray(""));
        QCOMPARE(QByteArray(argv[1]), QByteArray("--ppapi-flash-path=pepflashplayer.dll"));
        QCOMPARE(QByteArray(argv[2]), QByteArray("--no-sandbox"));
        QCOMPARE(QByteArray(argv[3]), QByteArray("--disable-gpu"));
        QVERIFY(argv[4] == nullptr);
    }

    void applicationFont()
    {
        const QFont font = AppStartup::applicationFont();
        QCOMPARE(font.family(), QStringLiteral("Microsoft YaHei"));
        // The application font also fixes a pixel size of 14 and vertical hinting.
        QCOMPARE(font.pixelSize(), 14);
        QCOMPARE(font.hintingPreference(), QFont::PreferVerticalHinting);
    }

    // The design's faces are not installed here: the screens' family names must reach a
    // face that has Chinese glyphs, a Kai face for the handwriting styles.
    void screenFamiliesResolveToChineseFaces_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Microsoft YaHei") << "Microsoft YaHei"
                                         << "Noto Sans CJK SC";
        QTest::newRow("PingFang") << "PingFang"
                                  << "Noto Sans CJK SC";
        QTest::newRow("PINGFANG MEDIUM") << "PINGFANG MEDIUM"
                                         << "Noto Sans CJK SC";
        QTest::newRow("楷体") << "楷体"
                              << "AR PL UKai CN";
        QTest::newRow("迷你简少儿") << "迷你简少儿"
                                    << "AR PL UKai CN";
    }
    void screenFamiliesResolveToChineseFaces()
    {
        QFETCH(QString, family);
        QFETCH(QString, expected);
        // If the original face is installed, no substitution takes place and the row does not
        // apply.
        if (QFontDatabase().hasFamily(family))
            QSKIP("the original face is installed");
        // The returned map lists the substitutes for each family. The first one must be the
        // expected face, which QFontInfo must then resolve to and which must cover Simplified
        // Chinese.
        const QMap<QString, QStringList> used = AppStartup::installFontSubstitutions();
        QCOMPARE(used.value(family).value(0), expected);
        QCOMPARE(QFontInfo(QFont(family)).family(), expected);
        QVERIFY(QFontDatabase()
                    .writingSystems(QFontInfo(QFont(family)).family())
                    .contains(QFontDatabase::SimplifiedChinese));
    }

    // Without a share context (no web engine in this test) the normal mode goes on with the
    // software scene graph instead of offering the switch again.
    void initApplicationPreparesEverything()
    {
        // The database and userdata folder are removed first, so that the checks below prove
        // initApplication creates them.
        QFile::remove(QCoreApplication::applicationDirPath() + QStringLiteral("/ZiRUziz.dat"));
        QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/userdata")).removeRecursively();
        const QString path = m_dir.filePath(QStringLiteral("init.ini"));
        auto settings = AppStartup::openSettings(path);
        // ogltype=2 keeps this run away from the OpenGL ES path.
        settings->setValue(QStringLiteral("ogltype"), 2);
        QVERIFY(AppStartup::initApplication(*qApp, *settings));

        QVERIFY(MainDBContext::instance()->isReady());
        QVERIFY(QFile::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/ZiRUziz.dat")));
        QVERIFY(QFileInfo(QCoreApplication::applicationDirPath() + QStringLiteral("/userdata")).isDir());
        QVERIFY(AppGlobal::instance()->userInfo());
        QCOMPARE(QGuiApplication::font().family(), QStringLiteral("Microsoft YaHei"));
        QCOMPARE(QGuiApplication::font().pixelSize(), 14);
        QVERIFY(QGuiApplication::quitOnLastWindowClosed());

        QQmlEngine engine;
        QQmlComponent component(&engine);
        // This QML snippet only compiles if initApplication registered the module and its LNGlobal
        // singleton.
        component.setData(
            "import QtQml 2.15\nimport cn.qingyan.cbe 1.0\nQtObject { property string v: LNGlobal.appVersion }",
            QUrl());
        QScopedPointer<QObject> obj(component.create());
        QVERIFY2(obj, qPrintable(component.errorString()));
        QCOMPARE(obj->property("v").toString(), QStringLiteral("2.0.7"));
    }

    // A damaged settings file is set aside, and the user is told so in the program's own
    // message dialog (not a bare system box), before the first window opens.
    void damagedSettingsNoticeInTheProgramsDialog()
    {
        const QString dbPath = MainDBContext::databasePath();
        MainDBContext::closeDatabase();
        const QDir dir = QFileInfo(dbPath).dir();
        // Older broken copies are removed, so that exactly one can be counted afterwards.
        for (const QString& old : dir.entryList({ QStringLiteral("ZiRUziz.dat.broken-*") }))
            QFile::remove(dir.filePath(old));
        {
            QFile f(dbPath);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // 8192 bytes of a single repeated byte, which the database cannot open as a valid
            // file.
            f.write(QByteArray(8192, '\x5a'));
        }
        QString shown;
        QTimer answer;
        answer.setInterval(50);
        // The timer can only fire while initApplication processes events. The dialog is therefore
        // answered from inside that call.
        connect(&answer, &QTimer::timeout, this, [&] {
            for (QWindow* w : QGuiApplication::topLevelWindows()) {
                auto* dlg = qobject_cast<QQuickWindow*>(w);
                // Skips every window that is not the program's message dialog or is not yet on
                // screen.
                if (!dlg || !w->inherits("WndMsgDialog") || !w->isExposed())
                    continue;
                auto* ok = dlg->findChild<QQuickItem*>(QStringLiteral("btnOK"));
                // Returns without stopping the timer, so the next tick retries until the OK button
                // exists.
                if (!ok)
                    return;
                answer.stop();
                // The pause lets the dialog paint before its text is read and its window grabbed.
                QTest::qWait(200);
                shown = dlg->property("info").toString();
                QDir().mkpath(QStringLiteral(XW_BINARY_DIR "/screenshots"));
                dlg->grabWindow().save(QStringLiteral(XW_BINARY_DIR "/screenshots/startup_damaged_settings.png"));
                // The OK button's centre is mapped into scene coordinates for the click.
                QTest::mouseClick(dlg, Qt::LeftButton, Qt::NoModifier,
                    ok->mapToScene(QPointF(ok->width() / 2, ok->height() / 2)).toPoint());
                return;
            }
        });
        answer.start();
        auto settings = AppStartup::openSettings(m_dir.filePath(QStringLiteral("damaged.ini")));
        settings->setValue(QStringLiteral("ogltype"), 2);
        QVERIFY(AppStartup::initApplication(*qApp, *settings));
        QVERIFY2(shown.startsWith(QStringLiteral("设置文件已损坏")), qPrintable(shown));
        const QStringList broken = dir.entryList({ QStringLiteral("ZiRUziz.dat.broken-*") });
        QCOMPARE(broken.size(), 1);
        // The message must name the broken copy that was set aside.
        QVERIFY(shown.contains(broken.first()));
        QVERIFY(MainDBContext::instance()->isReady());
        QVERIFY(QGuiApplication::quitOnLastWindowClosed());
    }

    // A restart reason is good for one start: with no other instance running it is dropped,
    // so a later ordinary second start is refused again.
    void restartReasonIsConsumedByAnyStart()
    {
        const QString path = m_dir.filePath(QStringLiteral("consume.ini"));
        auto settings = AppStartup::openSettings(path);
        settings->setValue(QStringLiteral("restart_ra"), QStringLiteral("ogltype"));
        // sync puts the reason on disk. Its absence from the re-read file afterwards then proves
        // it was removed.
        settings->sync();
        const char* argv[] = { "tst_startup" };
        // false here means no other instance holds the lock.
        QVERIFY(!AppStartup::checkRunningInstance(1, argv, *settings));
        QVERIFY(!AppStartup::openSettings(path)->contains(QStringLiteral("restart_ra")));
        // This process holds the lock now: the next check is a second instance.
        QVERIFY(AppStartup::checkRunningInstance(1, argv, *settings));
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
