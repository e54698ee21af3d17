/*
 * Checks the shared helpers of LNTool and Toolset through their results: platform lookups, random
 * and text helpers, window style changes, folder sizes and moves, a cipher step and QR image
 * output. Most slots build their input in a temporary folder or fill a version record by hand, so
 * their outcome does not depend on the machine. The exceptions compare against the running system
 * or call the external zbarimg decoder. QTEST_MAIN starts a GUI application because the style test
 * shows a real window.
 */
#include <QtTest>

#include <QWindow>

#include "LNTools/LNTool.h"
#include "LNTools/Toolset.h"

#include <climits>

namespace {

// Creates the missing parent folders first and fills the file with `bytes` copies of 'x'; 0 gives
// an empty file, as the .keep entry needs.
void writeFile(const QString& path, int bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(QByteArray(bytes, 'x')), qint64(bytes));
}

// Its one property, inherited, is declared on the base class, so the JSON test can check that
// objectToJson leaves out properties it does not declare on the object's own class.
class BaseRecord : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int inherited READ inherited CONSTANT)
public:
    int inherited() const { return 1; }
};

// Three read-only properties of three types (string, int, bool), so the exported JSON can be
// checked for each value type.
class LessonRecord : public BaseRecord
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(int count READ count CONSTANT)
    Q_PROPERTY(bool done READ done CONSTANT)
public:
    QString title() const { return QStringLiteral("永字八法"); }
    int count() const { return 8; }
    bool done() const { return true; }
};

} // namespace

class TestUtilities : public QObject
{
    Q_OBJECT

private slots:
    // The test executable is named tst_utilities, so the file name, the folder and the full path
    // must agree with QCoreApplication.
    void appPaths()
    {
        QCOMPARE(LNTool::appFileName(), QStringLiteral("tst_utilities"));
        QCOMPARE(LNTool::appDirPath(), QCoreApplication::applicationDirPath());
        QCOMPARE(LNTool::appFilePath(), LNTool::appDirPath() + QStringLiteral("/tst_utilities"));
    }

    // When ntOk is set, the ntdll numbers choose the name: 10.0 for Windows 11 and 6.3 for 8.1,
    // whatever GetVersionExW said. Without ntOk, major and minor decide. At equal numbers,
    // workstation separates desktop from server names. x64 picks the XP x64 row at 5.2, and
    // serverR2 picks Server 2003 R2. platformNT false turns 4.0, 4.10 and 4.90 into 95, 98 and Me
    // instead of NT 4.0.
    void osNameTable_data()
    {
        QTest::addColumn<bool>("ntOk");
        QTest::addColumn<int>("ntMajor");
        QTest::addColumn<int>("ntMinor");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<bool>("workstation");
        QTest::addColumn<bool>("x64");
        QTest::addColumn<bool>("serverR2");
        QTest::addColumn<bool>("platformNT");
        QTest::addColumn<QString>("name");
        // Windows 11 reports 10.0 through ntdll; GetVersionExW without a manifest says 6.2.
        QTest::newRow("Windows 11") << true << 10 << 0 << true << 6 << 2 << true << true << false << true
                                    << "Microsoft Windows 10";
        QTest::newRow("Windows 8.1") << true << 6 << 3 << true << 6 << 2 << true << true << false << true
                                     << "Microsoft Windows 8.1";
        QTest::newRow("Windows 7") << true << 6 << 1 << true << 6 << 1 << true << true << false << true
                                   << "Microsoft Windows 7";
        QTest::newRow("Server 2008 R2") << true << 6 << 1 << true << 6 << 1 << false << true << false << true
                                        << "Microsoft Windows Server 2008 R2";
        QTest::newRow("Vista") << false << 0 << 0 << true << 6 << 0 << true << false << false << true
                               << "Microsoft Windows Vista";
        QTest::newRow("Server 2008") << false << 0 << 0 << true << 6 << 0 << false << false << false << true
                                     << "Microsoft Windows Server 2008";
        QTest::newRow("Windows 8") << false << 0 << 0 << true << 6 << 2 << true << false << false << true
                                   << "Microsoft Windows 8";
        QTest::newRow("Server 2012") << false << 0 << 0 << true << 6 << 2 << false << false << false << true
                                     << "Microsoft Windows Server 2012";
        QTest::newRow("2000") << false << 0 << 0 << true << 5 << 0 << true << false << false << true
                              << "Microsoft Windows 2000";
        QTest::newRow("XP") << false << 0 << 0 << true << 5 << 1 << true << false << false << true
                            << "Microsoft Windows XP";
        QTest::newRow("XP x64") << false << 0 << 0 << true << 5 << 2 << true << true << false << true
                                << "Microsoft Windows XP Professional x64 Edition";
        QTest::newRow("Server 2003 R2") << false << 0 << 0 << true << 5 << 2 << false << true << true << true
                                        << "Microsoft Windows Server 2003 R2";
        QTest::newRow("Server 2003") << false << 0 << 0 << true << 5 << 2 << false << false << false << true
                                     << "Microsoft Windows Server 2003";
        QTest::newRow("NT 4.0") << false << 0 << 0 << true << 4 << 0 << true << false << false << true
                                << "Microsoft Windows NT 4.0";
        QTest::newRow("95") << false << 0 << 0 << true << 4 << 0 << true << false << false << false
                            << "Microsoft Windows 95";
        QTest::newRow("98") << false << 0 << 0 << true << 4 << 10 << true << false << false << false
                            << "Microsoft Windows 98";
        QTest::newRow("Me") << false << 0 << 0 << true << 4 << 90 << true << false << false << false
                            << "Microsoft Windows Me";
        // An unknown 7.0 gives an empty name. With ok false the name is empty too, even though the
        // ntdll numbers in that row are valid.
        QTest::newRow("unknown version") << false << 0 << 0 << true << 7 << 0 << true << false << false << true << "";
        QTest::newRow("GetVersionExW failed")
            << true << 6 << 1 << false << 0 << 0 << true << false << false << true << "";
    }

    void osNameTable()
    {
        LNPlatform::OsVersion v;
        QFETCH(bool, ntOk);
        QFETCH(int, ntMajor);
        QFETCH(int, ntMinor);
        QFETCH(bool, ok);
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(bool, workstation);
        QFETCH(bool, x64);
        QFETCH(bool, serverR2);
        QFETCH(bool, platformNT);
        QFETCH(QString, name);
        v.ntOk = ntOk;
        v.ntMajor = ntMajor;
        v.ntMinor = ntMinor;
        v.ok = ok;
        v.major = major;
        v.minor = minor;
        v.workstation = workstation;
        v.x64 = x64;
        v.serverR2 = serverR2;
        v.platformNT = platformNT;
        QCOMPARE(LNTool::osNameFromVersion(v), name);
    }

    // Off Windows the name comes straight from Qt's product name, which is never empty.
    void osNameHereIsTheProductName()
    {
        QCOMPARE(LNTool::getOSName(), QSysInfo::prettyProductName());
        QVERIFY(!LNTool::getOSName().isEmpty());
    }

    // No adapter gives an empty current address, so its format is checked only when there is one:
    // six upper-case hex pairs joined by dashes. The stored address starts empty in a fresh
    // process and then returns exactly what setAdapterAddress stored.
    void adapterAddress()
    {
        const QString current = LNTool::currentAdapterAddress();
        if (!current.isEmpty())
            QVERIFY(QRegularExpression(QStringLiteral("^([0-9A-F]{2}-){5}[0-9A-F]{2}$")).match(current).hasMatch());
        QCOMPARE(LNTool::getAdapterAddress(), QString());
        LNTool::setAdapterAddress(QStringLiteral("00-1A-2B-3C-4D-5E"));
        QCOMPARE(LNTool::getAdapterAddress(), QStringLiteral("00-1A-2B-3C-4D-5E"));
    }

    // The upper bound is exclusive, so (5, 6) must give 5 every time. Extreme int and qint64
    // bounds must still return values below the maximum, and a range starting at 2^40 must stay
    // within its three values.
    void randomIntNeverReachesUpperBound()
    {
        for (int i = 0; i < 2000; ++i) {
            QCOMPARE(LNTool::randomInt(5, 6), 5);
            QCOMPARE(LNTool::randomInt(qint64(5), qint64(6)), qint64(5));
            const int small = LNTool::randomInt(-3, 4);
            QVERIFY(small >= -3 && small < 4);
            const int wide = LNTool::randomInt(INT_MIN, INT_MAX);
            QVERIFY(wide < INT_MAX);
            const qint64 huge = LNTool::randomInt(LLONG_MIN, LLONG_MAX);
            QVERIFY(huge < LLONG_MAX);
            const qint64 big = LNTool::randomInt(qint64(1) << 40, (qint64(1) << 40) + 3);
            QVERIFY(big >= (qint64(1) << 40) && big < (qint64(1) << 40) + 3);
        }
        // Equal bounds, or bounds in reverse order, give back the first argument: 7 for (7, 7) and
        // 9 for (9, 2).
        QCOMPARE(LNTool::randomInt(7, 7), 7);
        QCOMPARE(LNTool::randomInt(9, 2), 9);
    }

    // Draws from [0, 4) until all four values 0 to 3 have appeared, with at most 500 tries; the
    // loop stops early once the set holds four.
    void randomIntCoversTheRange()
    {
        QSet<int> seen;
        for (int i = 0; i < 500 && seen.size() < 4; ++i)
            seen.insert(LNTool::randomInt(0, 4));
        QCOMPARE(seen.size(), 4);
    }

    // The options column is an int because it holds the PatternOptions flags. An unanchored
    // pattern matches anywhere in the text, and a pattern that does not compile gives false rather
    // than an error.
    void regexMatch_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<int>("options");
        QTest::addColumn<bool>("match");
        QTest::newRow("phone") << "13800138000"
                               << "^1\\d{10}$" << 0 << true;
        QTest::newRow("too short") << "1380013800"
                                   << "^1\\d{10}$" << 0 << false;
        QTest::newRow("case sensitive") << "ABC"
                                        << "abc" << 0 << false;
        QTest::newRow("case insensitive") << "ABC"
                                          << "abc" << int(QRegularExpression::CaseInsensitiveOption) << true;
        QTest::newRow("anywhere") << "青砚堂校外版"
                                  << "校外" << 0 << true;
        QTest::newRow("invalid pattern") << "abc"
                                         << "(" << 0 << false;
    }

    void regexMatch()
    {
        QFETCH(QString, text);
        QFETCH(QString, pattern);
        QFETCH(int, options);
        QFETCH(bool, match);
        QCOMPARE(LNTool::regexMatch(text, pattern, QRegularExpression::PatternOptions(options)), match);
    }

    // QJsonObject sorts its keys, hence count, done, title. objectName (a QObject property) and
    // the inherited property must not appear. A null object gives an empty JSON object.
    void objectToJsonTakesOwnPropertiesOnly()
    {
        LessonRecord record;
        record.setObjectName(QStringLiteral("record"));
        const QJsonObject json = QJsonDocument::fromJson(LNTool::objectToJson(&record).toUtf8()).object();
        QCOMPARE(json.keys(), (QStringList { "count", "done", "title" }));
        QCOMPARE(json.value("title").toString(), QStringLiteral("永字八法"));
        QCOMPARE(json.value("count").toInt(), 8);
        QCOMPARE(json.value("done").toBool(), true);
        QCOMPARE(LNTool::objectToJson(nullptr), QStringLiteral("{}"));
    }

    // Each call takes a remove mask then an add mask, and answers whether the style bits actually
    // changed. Every assertion depends on the state the previous one left, so their order matters.
    void modifyStyleAnswersWhetherItChanged()
    {
        QWindow window;
        window.setFlags(Qt::Window | Qt::FramelessWindowHint);
        window.resize(100, 80);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const uint caption = LNPlatform::WS_CAPTION_BITS | LNPlatform::WS_SYSMENU_BIT;

        QVERIFY(!LNTool::modifyStyle(nullptr, 0, caption));
        QVERIFY(!LNTool::modifyStyle(&window, 0, 0));
        // Adding the caption changes the style once, and adding it again does not. Removing and
        // adding it in the same call leaves it as it was; removing it then changes it again.
        QVERIFY(!LNTool::modifyStyle(&window, caption, 0)); // a frameless window has no caption
        QVERIFY(LNTool::modifyStyle(&window, 0, caption));
        QVERIFY(!LNTool::modifyStyle(&window, 0, caption));
        QVERIFY(!LNTool::modifyStyle(&window, caption, caption)); // removed and added back: unchanged
        QVERIFY(LNTool::modifyStyle(&window, caption, 0));

        // The tool-window extended bit maps onto the Qt::Tool window type and keeps
        // FramelessWindowHint. Clearing the bit turns the type back into Qt::Window.
        QVERIFY(LNTool::modifyStyleEx(&window, 0, LNPlatform::WS_EX_TOOLWINDOW_BIT));
        QCOMPARE(window.flags() & Qt::WindowType_Mask, Qt::Tool);
        QVERIFY(window.flags() & Qt::FramelessWindowHint);
        QVERIFY(!LNTool::modifyStyleEx(&window, 0, LNPlatform::WS_EX_TOOLWINDOW_BIT));
        QVERIFY(LNTool::modifyStyleEx(&window, LNPlatform::WS_EX_TOOLWINDOW_BIT, 0));
        QCOMPARE(window.flags() & Qt::WindowType_Mask, Qt::Window);
    }

    // A missing folder and an empty one both measure 0.
    void dirSize()
    {
        QCOMPARE(Toolset::dirSize(QStringLiteral("/no/such/folder/anywhere")), qint64(0));
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QCOMPARE(Toolset::dirSize(dir.path()), qint64(0));
        writeFile(dir.filePath("a.dat"), 10);
        writeFile(dir.filePath("sub/deeper/b.dat"), 20);
        writeFile(dir.filePath(".hidden"), 5);
        QVERIFY(QFile::link(dir.filePath("a.dat"), dir.filePath("link.dat")));
        QVERIFY(QFile::link(dir.path(), dir.filePath("sub/loop"))); // must not be followed
        // 10 + 20 + 5 = 35. The hidden file counts, link.dat adds nothing although it points at a
        // 10-byte file, and the loop link back to the root is not walked.
        QCOMPARE(Toolset::dirSize(dir.path()), qint64(35));
    }

    // The callback runs once per file with moved true, after the file has left the source and
    // reached the target. The folders new/place do not exist beforehand, and the empty .keep is
    // moved like any other file. The last argument is the replace flag, false here.
    void moveFolderMovesTree()
    {
        QTemporaryDir dir;
        const QString source = dir.filePath("qyt_xw_vcache");
        const QString target = dir.filePath("new/place/qyt_xw_vcache");
        writeFile(source + "/a.dat", 10);
        writeFile(source + "/sub/b.dat", 20);
        writeFile(source + "/sub/empty/.keep", 0);
        QStringList reported;
        const bool ok = Toolset::moveFolder(
            source, target,
            [&](const QString& from, const QString& to, bool moved) {
                QVERIFY(moved);
                QVERIFY(!QFile::exists(from) && QFile::exists(to));
                reported << QDir(target).relativeFilePath(to);
            },
            false);
        QVERIFY(ok);
        QVERIFY(!QFileInfo::exists(source));
        QCOMPARE(Toolset::dirSize(target), qint64(30));
        reported.sort();
        QCOMPARE(reported, (QStringList { "a.dat", "sub/b.dat", "sub/empty/.keep" }));
    }

    // The first callback creates a file named m, where the folder m would go, and a folder named
    // x.dat, where the file x.dat would go. As the assertions expect, this happens before either
    // entry is reached. Those two entries stay in the source and the result is false, yet a.dat
    // and z.dat still arrive.
    void moveFolderGoesOnPastUnmovableEntries()
    {
        QTemporaryDir dir;
        const QString source = dir.filePath("old");
        const QString target = dir.filePath("new");
        writeFile(source + "/a.dat", 1);
        writeFile(source + "/m/inner.dat", 2);
        writeFile(source + "/x.dat", 3);
        writeFile(source + "/z.dat", 4);
        int calls = 0;
        // Another program takes the names "m" and "x.dat" in the target while the move runs.
        const auto intruder = [&](const QString&, const QString&, bool) {
            if (calls++ == 0) {
                writeFile(target + "/m", 1);
                writeFile(target + "/x.dat/occupied", 1);
            }
        };
        QVERIFY(!Toolset::moveFolder(source, target, intruder, false));
        QVERIFY(QFile::exists(target + "/a.dat"));
        QVERIFY(QFile::exists(target + "/z.dat")); // the walk went on after the failures
        QVERIFY(QFile::exists(source + "/m/inner.dat"));
        QVERIFY(QFile::exists(source + "/x.dat"));
        QVERIFY(!QFile::exists(source + "/a.dat"));
    }

    // The last argument allows replacing an existing target. Without it, an existing target is
    // refused and keeps its content. Even with it, a target inside the source or a target that
    // contains the source is refused, and the source stays whole.
    void moveFolderRefusals()
    {
        QTemporaryDir dir;
        const QString source = dir.filePath("cache");
        writeFile(source + "/a.dat", 1);
        writeFile(dir.filePath("taken/keep.dat"), 1);
        QVERIFY(!Toolset::moveFolder(dir.filePath("missing"), dir.filePath("t"), {}, false));
        QVERIFY(!Toolset::moveFolder(source, dir.filePath("taken"), {}, false)); // exists, no replace
        QVERIFY(QFile::exists(dir.filePath("taken/keep.dat")));
        QVERIFY(!Toolset::moveFolder(source, source + "/cache", {}, true)); // into itself
        QVERIFY(!Toolset::moveFolder(source, dir.path(), {}, true)); // replacing would delete the source
        QVERIFY(QFile::exists(source + "/a.dat"));

        // With replace allowed, the old content of taken is gone and only the moved tree is there.
        QVERIFY(Toolset::moveFolder(source, dir.filePath("taken"), {}, true)); // replaced
        QVERIFY(QFile::exists(dir.filePath("taken/a.dat")));
        QVERIFY(!QFile::exists(dir.filePath("taken/keep.dat")));
    }

    // AES-128 in CFB128 mode is a stream mode, so the sealed data has exactly the plain size. len
    // -1 processes the whole input, and len 100 must give the first 100 bytes of the full run.
    void cipherRoundTrip()
    {
        const QByteArray key = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f");
        const QByteArray iv = QByteArray::fromHex("f0e0d0c0b0a090807060504030201000");
        const QByteArray plain = QByteArray("青砚堂 video segment ").repeated(100);
        // Sets up a fresh context for each call with the same key and IV, then runs cipherUpdate
        // only if every setup step returned 0. The context is freed on every path.
        auto run = [&](mbedtls_operation_t operation, const QByteArray& in, QByteArray& out, int len) {
            mbedtls_cipher_context_t ctx;
            mbedtls_cipher_init(&ctx);
            bool ok = mbedtls_cipher_setup(&ctx, mbedtls_cipher_info_from_type(MBEDTLS_CIPHER_AES_128_CFB128)) == 0
                && mbedtls_cipher_setkey(&ctx, reinterpret_cast<const unsigned char*>(key.constData()), 128, operation)
                    == 0
                && mbedtls_cipher_set_iv(&ctx, reinterpret_cast<const unsigned char*>(iv.constData()), iv.size()) == 0
                && mbedtls_cipher_reset(&ctx) == 0;
            ok = ok && Toolset::cipherUpdate(&ctx, in, out, len);
            mbedtls_cipher_free(&ctx);
            return ok;
        };
        QByteArray sealed, opened;
        QVERIFY(run(MBEDTLS_ENCRYPT, plain, sealed, -1));
        QCOMPARE(sealed.size(), plain.size());
        QVERIFY(sealed != plain);
        QVERIFY(run(MBEDTLS_DECRYPT, sealed, opened, -1));
        QCOMPARE(opened, plain);

        QByteArray part;
        QVERIFY(run(MBEDTLS_ENCRYPT, plain, part, 100));
        QCOMPARE(part, sealed.left(100));

        // A null context, or a length past the end of the input, returns false. Both leave the
        // output buffer exactly as it was.
        QByteArray untouched("keep");
        QVERIFY(!Toolset::cipherUpdate(nullptr, plain, untouched));
        QVERIFY(!run(MBEDTLS_ENCRYPT, plain, untouched, plain.size() + 1));
        QCOMPARE(untouched, QByteArray("keep"));
    }

    // Three texts of growing length, up to a URL with query parameters, so larger QR symbols are
    // exercised too.
    void qrImageDecodesToItsText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("class code") << QStringLiteral("BJ8F3K2Q");
        QTest::newRow("digits") << QStringLiteral("20240917");
        QTest::newRow("longer") << QStringLiteral("https://example.invalid/join?code=BJ8F3K2Q&school=1024");
    }

    // The target file lies in folders that do not exist yet, and the call must still succeed. The
    // image is 300 x 300 with a light pixel near the corner for the quiet margin. zbarimg --raw -q
    // prints only the decoded text, which must equal the input.
    void qrImageDecodesToItsText()
    {
        QFETCH(QString, text);
        QTemporaryDir dir;
        const QString file = dir.filePath("userdata/bjqrcode/code_x.jpg");
        QVERIFY(Toolset::makeQRImage(text, file));
        QImage image(file);
        QCOMPARE(image.size(), QSize(300, 300));
        QCOMPARE(QColor(image.pixel(2, 2)).lightness() > 200, true); // white margin

        QProcess zbar;
        zbar.start(QStringLiteral("zbarimg"), { QStringLiteral("--raw"), QStringLiteral("-q"), file });
        QVERIFY2(zbar.waitForStarted(), "zbarimg missing (zbar-tools)");
        QVERIFY(zbar.waitForFinished());
        QCOMPARE(QString::fromUtf8(zbar.readAllStandardOutput()).trimmed(), text);
    }

    // An existing 3-byte file is overwritten by a real 300 x 300 image. 4000 characters are more
    // than the QR image accepts, so the call fails and no file is left behind.
    void qrImageRewritesAndRefusesTooMuch()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("code.jpg");
        writeFile(file, 3);
        QVERIFY(Toolset::makeQRImage(QStringLiteral("A"), file));
        QCOMPARE(QImage(file).size(), QSize(300, 300));
        QVERIFY(!Toolset::makeQRImage(QString(4000, QLatin1Char('x')), dir.filePath("big.jpg")));
        QVERIFY(!QFile::exists(dir.filePath("big.jpg")));
    }
};

// A full GUI application is needed because modifyStyleAnswersWhetherItChanged shows and exposes a
// real QWindow.
QTEST_MAIN(TestUtilities)
#include "tst_utilities.moc"
