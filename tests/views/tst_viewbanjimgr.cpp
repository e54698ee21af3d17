// The class management controller against the sandbox: the class grid, the
// create chain, deletion, members page by page and the class QR code file.
#include <QDirIterator>
#include <QImage>
#include <QProcess>
#include <QtTest>

#include "tests/support/ViewTestSupport.h"
#include "views/ViewBanjiMgr.h"

using ViewTest::waitNotify;

// Test slots share one signed-in sandbox, and QtTest runs them in declaration order. The grid
// count of four below holds only because it is checked before createdClassAddsOneTile adds a class
// on the server. Server-side changes made by one slot stay visible to every later slot.
class TstViewBanjiMgr : public QObject
{
    Q_OBJECT

    SandboxProcess sandbox;

    // This is the folder getClassQRCode writes into, under the user-data path. Tests compare the
    // returned file paths against it.
    static QString qrFolder() { return AppGlobal::instance()->userDataPath() + QStringLiteral("/bjqrcode"); }

    static QString decode(const QString& file)
    {
        // decode runs zbarimg on the image: --raw prints only the payload and -q silences the
        // summary. When the tool cannot start or does not finish within QProcess's default wait,
        // decode returns a marker text that none of the tested codes equals, so the comparison
        // fails instead of passing by accident.
        QProcess zbar;
        // -Sbinary: the code's own UTF-8 bytes, not zbar's guess at a charset
        zbar.start(QStringLiteral("zbarimg"),
            { QStringLiteral("--raw"), QStringLiteral("-q"), QStringLiteral("-Sbinary"), file });
        if (!zbar.waitForStarted() || !zbar.waitForFinished())
            return QStringLiteral("<zbarimg missing>");
        QByteArray out = zbar.readAllStandardOutput();
        // zbarimg ends each decoded symbol with a newline, so output "abc\n" becomes "abc" and
        // compares equal to the class code. Only trailing newlines are removed.
        while (out.endsWith('\n'))
            out.chop(1);
        return QString::fromUtf8(out);
    }

    // Every file below the test's own folder (database, log, userdata ...).
    static QStringList allFiles()
    {
        QStringList files;
        // allFiles walks recursively from the test executable's folder, including hidden and
        // system files. Sorting the result makes the before and after snapshots comparable entry
        // by entry.
        QDirIterator it(QCoreApplication::applicationDirPath(), QDir::Files | QDir::Hidden | QDir::System,
            QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
        files.sort();
        return files;
    }

    // The sandbox output accumulates over the whole run, so callers take a count first and compare
    // later counts against it rather than against absolute numbers.
    int requests(const char* endpoint) { return sandbox.output().count(endpoint); }

    // A view with the teacher's classes loaded.
    void loadedView(ViewBanjiMgr& view)
    {
        // The spy is attached before loadClassed, so a notification emitted during the call itself
        // is not missed. A failing QCOMPARE inside this helper returns only from the helper; the
        // calling test carries on and the failure is still recorded.
        QSignalSpy spy(&view, SIGNAL(stateNotify(int, int, QVariant)));
        view.loadClassed();
        QCOMPARE(waitNotify(spy, ViewBanjiMgr::NTS_ClassLoaded), 200);
    }

    static ViewBanjiMgrListItem* classNamed(ViewBanjiMgr& view, const QString& name)
    {
        // This is a linear search that returns the first tile with that exact name, or null when
        // there is none. Callers check the result with QVERIFY before using it.
        for (ViewBanjiMgrListItem* item : view.classedModel()->items())
            if (item->banji_name() == name)
                return item;
        return nullptr;
    }

private slots:
    // Signs in once for every slot in this class. When sign-in fails, the reason it reports
    // becomes the failure message.
    void initTestCase()
    {
        QString why;
        QVERIFY2(ViewTest::signIn(sandbox, &why), qPrintable(why));
    }

    // Clears the API base URL override so that code running after this class does not keep the
    // sandbox address.
    void cleanupTestCase() { WebApiBase::setBaseUrlForTests(QString()); }

    void gridStartsWithThePlaceholderThenTheClasses()
    {
        ViewBanjiMgr view;
        // Before any load, the grid holds only the add placeholder with bid "0". Loaded classes
        // follow it from index 1, which is why the tests read at(1) for the first real class.
        QCOMPARE(view.classedModel()->count(), 1);
        QVERIFY(view.classedModel()->at(0)->isAddItem());
        QCOMPARE(view.classedModel()->at(0)->bid(), QStringLiteral("0"));
        // Counting classedModelChanged checks that a load announces the new model exactly once.
        QSignalSpy changed(&view, &ViewBanjiMgr::classedModelChanged);
        loadedView(view);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(view.classedModel()->count(), 4); // placeholder + the demo teacher's three classes
        ViewBanjiMgrListItem* first = view.classedModel()->at(1);
        QVERIFY(!first->isAddItem());
        QCOMPARE(first->banji_name(), QStringLiteral("一年级书法班"));
        QCOMPARE(first->member_count(), 12);
        QCOMPARE(first->zuoye_count(), 0);
        QVERIFY(!first->banji_code().isEmpty());
        QCOMPARE(first->school_name(), QStringLiteral("青砚堂校外学堂"));
        // roles are the item's properties
        const QModelIndex idx = view.classedModel()->index(1);
        // The role id is looked up by its name "banji_name" through roleNames, so the test does
        // not depend on how roles are numbered.
        const int nameRole = view.classedModel()->roleNames().key("banji_name");
        QCOMPARE(view.classedModel()->data(idx, nameRole).toString(), QStringLiteral("一年级书法班"));
    }

    void qrCodeOfAClassDecodesToItsCode()
    {
        ViewBanjiMgr view;
        // Id 0 is the placeholder's bid, so it yields an empty URL both before and after the load.
        // An id that matches no tile, such as 987654, yields an empty URL as well.
        QCOMPARE(view.getClassQRCode(0), QUrl()); // the placeholder never has one
        loadedView(view);
        QCOMPARE(view.getClassQRCode(0), QUrl());
        QCOMPARE(view.getClassQRCode(987654), QUrl()); // not in the grid
        ViewBanjiMgrListItem* item = view.classedModel()->at(1);
        const QUrl url = view.getClassQRCode(item->bid().toInt());
        QVERIFY(url.isLocalFile());
        QVERIFY(url.toString().startsWith(QStringLiteral("file:///")));
        const QString file = url.toLocalFile();
        // The file is named "code_" plus the class code plus ".jpg" in the QR folder. Its image is
        // 300 by 300, and decoding it gives the code back.
        QCOMPARE(file, QStringLiteral("%1/code_%2.jpg").arg(qrFolder(), item->banji_code()));
        QCOMPARE(QImage(file).size(), QSize(300, 300));
        QCOMPARE(decode(file), item->banji_code());

        // written anew on every call
        QFile::remove(file);
        // After the file is deleted, a second call returns the same URL and the file exists again.
        // This shows the image is written on each call, not reused because it already exists.
        QCOMPARE(view.getClassQRCode(item->bid().toInt()), url);
        QVERIFY(QFile::exists(file));
    }

    void hostileClassCodeStaysInTheQrFolder_data()
    {
        // Each row is a class code that looks like a path or is not a plain file name:
        // parent-folder steps, a bare "..", an absolute path, backslashes, a drive prefix, and a
        // space with non-ASCII letters.
        QTest::addColumn<QString>("code");
        QTest::newRow("parent folders") << QStringLiteral("x/../../../evil");
        QTest::newRow("dot dot") << QStringLiteral("..");
        QTest::newRow("absolute") << QStringLiteral("/tmp/evil");
        QTest::newRow("backslashes") << QStringLiteral("..\\..\\evil");
        QTest::newRow("drive") << QStringLiteral("C:evil");
        QTest::newRow("not a plain name") << QStringLiteral("班级 01");
    }

    void hostileClassCodeStaysInTheQrFolder()
    {
        QFETCH(QString, code);
        ViewBanjiMgr view;
        // The tile is built by hand with bid 4242 and appended to the model, so getClassQRCode
        // runs on this code without any server request.
        auto* item = new ViewBanjiMgrListItem;
        item->setBid(QStringLiteral("4242"));
        item->setBanji_code(code);
        view.classedModel()->append(item);
        // This snapshot of every file below the test folder lets the test tell exactly which files
        // the call created.
        const QStringList before = allFiles();

        const QUrl url = view.getClassQRCode(4242);
        QVERIFY(url.isLocalFile());
        const QFileInfo written(url.toLocalFile());
        // Whatever the code, the written file must sit directly in the QR folder, have a "code_"
        // name, and contain no "..". The image itself must still decode to the unchanged code.
        QCOMPARE(written.absolutePath(), QFileInfo(qrFolder()).absoluteFilePath());
        QVERIFY(written.fileName().startsWith(QStringLiteral("code_")));
        QVERIFY(!written.fileName().contains(QStringLiteral("..")));
        QCOMPARE(decode(written.absoluteFilePath()), code); // the image still shows the code
        // "added" is every file present after the call minus those present before. It must be
        // exactly the QR file, or empty when an earlier call already left that same file.
        QStringList added = allFiles();
        for (const QString& f : before)
            added.removeAll(f);
        QStringList expected { written.absoluteFilePath() };
        if (before.contains(written.absoluteFilePath()))
            expected.clear();
        QCOMPARE(added, expected);
        // "/tmp/evil" lies outside the walked folder, so the diff above cannot see it and it is
        // checked directly.
        QVERIFY(!QFile::exists(QStringLiteral("/tmp/evil.jpg")));
    }

    void createdClassAddsOneTile()
    {
        ViewBanjiMgr view;
        loadedView(view);
        const int before = view.classedModel()->count();
        QSignalSpy spy(&view, SIGNAL(stateNotify(int, int, QVariant)));

        // A one-character name gets code 400 from the server and the grid keeps its size. The
        // five-character name that follows succeeds.
        view.createBJ(QStringLiteral("甲"), QStringLiteral("王老师")); // the server wants 2-10 characters
        QCOMPARE(waitNotify(spy, ViewBanjiMgr::NTS_ClassCreated), 400);
        QCOMPARE(view.classedModel()->count(), before);

        view.createBJ(QStringLiteral("周末练字班"), QStringLiteral("王老师"));
        QCOMPARE(waitNotify(spy, ViewBanjiMgr::NTS_ClassCreated), 200);
        QCOMPARE(view.classedModel()->count(), before + 1);
        // The new tile is appended after all existing tiles, at index "before". Name, zero members
        // and grade and class ids "0" are checked as given, while bid, class code and school code
        // must be filled in from the reply.
        ViewBanjiMgrListItem* added = view.classedModel()->at(before);
        QCOMPARE(added->banji_name(), QStringLiteral("周末练字班"));
        QCOMPARE(added->member_count(), 0);
        QCOMPARE(added->grade_id(), QStringLiteral("0"));
        QCOMPARE(added->classid(), QStringLiteral("0"));
        QVERIFY(added->bid().toInt() > 0);
        QVERIFY(!added->banji_code().isEmpty());
        QVERIFY(!added->school_code().isEmpty());
        QVERIFY(!added->isAddItem());
    }

    void deletingATwiceListedClassRemovesTheFirstTile()
    {
        ViewBanjiMgr view;
        QSignalSpy spy(&view, SIGNAL(stateNotify(int, int, QVariant)));
        // No load happens before the create, so the grid becomes the placeholder plus the new
        // class at index 1. Appending a twin with the same bid brings the count to 3.
        view.createBJ(QStringLiteral("临时班"), QString());
        QCOMPARE(waitNotify(spy, ViewBanjiMgr::NTS_ClassCreated), 200);
        ViewBanjiMgrListItem* first = view.classedModel()->at(1);
        auto* twin = new ViewBanjiMgrListItem;
        twin->setBid(first->bid());
        twin->setBanji_name(QStringLiteral("twin"));
        view.classedModel()->append(twin);
        QCOMPARE(view.classedModel()->count(), 3);

        view.deleteBJ(987654); // not the teacher's: nothing changes
        // Deleting an id the teacher does not own must not return 200, and all three tiles stay.
        QVERIFY(waitNotify(spy, ViewBanjiMgr::NTS_ClassDeleted) != 200);
        QCOMPARE(view.classedModel()->count(), 3);

        // Deleting the shared bid removes only the first tile carrying it. The twin stays behind
        // at index 1, after the placeholder.
        view.deleteBJ(first->bid().toInt());
        QCOMPARE(waitNotify(spy, ViewBanjiMgr::NTS_ClassDeleted), 200);
        QCOMPARE(view.classedModel()->count(), 2);
        QVERIFY(view.classedModel()->at(0)->isAddItem());
        QCOMPARE(view.classedModel()->at(1)->banji_name(), QStringLiteral("twin"));

        // the class is gone on the server too
        ViewBanjiMgr fresh;
        // A second view reloads from the server, which shows the deletion happened there and not
        // only in the local grid.
        loadedView(fresh);
        QVERIFY(!classNamed(fresh, QStringLiteral("临时班")));
    }

    void createPopupChainLoadsOnceAndResumes()
    {
        ViewBanjiMgr view;
        QSignalSpy spy(&view, SIGNAL(stateNotify(int, int, QVariant)));
        // loadInternalValues first requests the grade list and then the class list. These counts
        // are the baseline for checking which requests each call actually sends.
        const int grades = requests("v1/class/grade/list");
        const int classes = requests("v1/class/class/list");

        // a failing second step ends the chain with its code
        QVERIFY(sandbox.setFault(QStringLiteral("class/class/list"), QStringLiteral("status500")));
        view.loadInternalValues();
        const int failed = waitNotify(spy, ViewBanjiMgr::NTS_InternalValuesLoaded);
        // With the class list failing, the chain reports that failure code, which is neither 200
        // nor the -1002 a cancel gives. The six grades that already arrived are kept, and the
        // class list stays empty.
        QVERIFY(failed != 200 && failed != -1002);
        QCOMPARE(view.internalGradeList().size(), 6);
        QVERIFY(view.internalClassList().isEmpty());
        QVERIFY(sandbox.clearFaults());

        // the next opening resumes with the classes only
        view.loadInternalValues();
        QCOMPARE(waitNotify(spy, ViewBanjiMgr::NTS_InternalValuesLoaded), 200);
        QCOMPARE(view.internalClassList().size(), 10);
        QCOMPARE(view.internalGradeList().at(0)->grade_name(), QStringLiteral("一年级"));
        QCOMPARE(view.internalClassList().at(0)->class_name(), QStringLiteral("一班"));
        QCOMPARE(requests("v1/class/grade/list"), grades + 1);
        // The grade list was fetched once in total, while the class list was fetched twice: the
        // failed attempt and the resumed one.
        QCOMPARE(requests("v1/class/class/list"), classes + 2);

        // a later opening answers at once, without a request
        spy.clear();
        view.loadInternalValues();
        // With both lists already held, the notification comes during the call itself. spy.count()
        // is therefore read at once, without waiting, and no request is added.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), int(ViewBanjiMgr::NTS_InternalValuesLoaded));
        QCOMPARE(spy.at(0).at(1).toInt(), 200);
        QCOMPARE(requests("v1/class/grade/list"), grades + 1);
        QCOMPARE(requests("v1/class/class/list"), classes + 2);
    }

    void closingThePopupCancelsTheChain()
    {
        ViewBanjiMgr view;
        QSignalSpy spy(&view, SIGNAL(stateNotify(int, int, QVariant)));
        // The grade request is held back for 5000 ms, so the cancel arrives while the chain is
        // still waiting on it.
        QVERIFY(sandbox.setFault(QStringLiteral("class/grade/list"), QStringLiteral("delay"), 5000));
        view.loadInternalValues();
        QTRY_VERIFY(sandbox.output().contains("class/grade/list"));
        view.cancelInternalValuesLoad();
        // The cancel ends the chain with -1002, and no grades are stored.
        QCOMPARE(waitNotify(spy, ViewBanjiMgr::NTS_InternalValuesLoaded), -1002);
        QVERIFY(view.internalGradeList().isEmpty());
        QVERIFY(sandbox.clearFaults());
    }

    void membersComePageByPage()
    {
        ViewBanjiMgr view;
        loadedView(view);
        ViewBanjiMgrListItem* item = classNamed(view, QStringLiteral("一年级书法班"));
        QVERIFY(item);
        const int bid = item->bid().toInt();
        QSignalSpy spy(&view, SIGNAL(stateNotify(int, int, QVariant)));

        view.loadClassMember(bid, 1, 9);
        // Page 1 with size 9 out of 12 members gives 9 rows, and the total reports all 12. The
        // sandbox output shows page_size=9 was sent as given.
        QCOMPARE(waitNotify(spy, ViewBanjiMgr::NTS_MemberLoaded), 200);
        QCOMPARE(view.classMemberTotal(), 12);
        QCOMPARE(view.classMemberList().size(), 9);
        QVERIFY(!view.classMemberList().at(0)->nickname().isEmpty());
        QVERIFY(!view.classMemberList().at(0)->uid().isEmpty());
        QVERIFY(view.classMemberList().at(0)->avatar().startsWith(QStringLiteral("http://")));
        QVERIFY(sandbox.output().contains("page_size=9"));

        view.loadClassMember(bid, 2, 9);
        QCOMPARE(waitNotify(spy, ViewBanjiMgr::NTS_MemberLoaded), 200);
        // Page 2 holds the remaining 12 - 9 = 3 members, and the total stays at 12.
        QCOMPARE(view.classMemberList().size(), 3);
        QCOMPARE(view.classMemberTotal(), 12);

        // a failed page keeps the last one
        view.loadClassMember(987654, 1, 9);
        // A failed request for an unknown class leaves both the list and the total from the last
        // page that succeeded.
        QVERIFY(waitNotify(spy, ViewBanjiMgr::NTS_MemberLoaded) != 200);
        QCOMPARE(view.classMemberList().size(), 3);
        QCOMPARE(view.classMemberTotal(), 12);
    }
};

// QTEST_MAIN supplies main(). The .moc include is needed because a Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TstViewBanjiMgr)
#include "tst_viewbanjimgr.moc"
