// The main window's textbook-lesson and training loaders against the sandbox:
// catalogues, lessons, structure groups, posture sections, strokes, radicals,
// copybooks and their page cache, and the media URLs built from the video host.
#include "LNTools/LNJsonResult.h"
#include "app/AppGlobal.h"
#include "app/NetworkHostItem.h"
#include "app/UserInfo.h"
#include "tests/support/SandboxProcess.h"
#include "tests/support/TestHttpServer.h"
#include "webapi/base/WebApiBase.h"
#include "webapi/base/WebApiMetaTypes.h"
#include "windows/WndMain.h"

#include <QDir>
#include <QDirIterator>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Limit in milliseconds for each wait on a notification or a request in these tests.
const int kWait = 30000;

} // namespace

// One sandbox and one WndMain serve every test in turn, so whatever one test loads is still loaded
// in the next. Tests that may follow such a load accept either a fresh request or a cached answer.
class TestWndMainLessons : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void catalogues();
    void openKnownLesson();
    void openUnknownLessonStillAsks();
    void openKWML2And3KeepOwnCopies();
    void structureGroupsLoadOnce();
    void postureReturnValues();
    void hostChangeOnlyAffectsLaterUrls();
    void compoundStrokesLoadOnce();
    void strokesAndRadicals();
    void strokeVideoUrls_data();
    void strokeVideoUrls();
    void copybookListAndMissingPages();
    void copybookSinglePage();
    void hostileCopybookPathWritesNothing_data();
    void hostileCopybookPathWritesNothing();
    void interruptedPageLeavesNoFile();
    void closingTheViewerCancelsPages();

private:
    // Waits for the next stateNotify with `id`; its (code, message).
    QPair<int, QVariant> waitFor(QSignalSpy& spy, int id);
    // Counts matches of a regular expression in everything the sandbox has printed so far; callers
    // compare counts taken before and after a call to tell whether a request went out.
    int countLog(const QString& pattern);
    // Replaces the app's media hosts with one item per URL, marking only the item at index checked
    // as the one in use.
    void setHosts(const QStringList& urls, int checked);
    // Lists every file under folder, hidden ones included, as sorted relative paths, so any stray
    // leftover file fails the comparison.
    QStringList filesBelow(const QString& folder) const;

    SandboxProcess m_sandbox;
    QScopedPointer<WndMain> m_wnd;
};

// Order matters here. The metatypes are registered, the sandbox is started and the API pointed at
// it, and the user is logged in with the media host set, all before the window is created.
void TestWndMainLessons::initTestCase()
{
    WebApiMetaTypes::registerAll();
    QVERIFY2(m_sandbox.start(), qPrintable(m_sandbox.errorString()));
    WebApiBase::setBaseUrlForTests(m_sandbox.apiBaseUrl());
    QCOMPARE(AppGlobal::instance()->initUserInfo(), 0);
    const QString token = m_sandbox.login();
    QVERIFY(!token.isEmpty());
    AppGlobal::instance()->userInfo()->setToken(token);
    setHosts({ m_sandbox.mediaHost() }, 0);
    m_wnd.reset(new WndMain);
}

// Empties the copybook cache before each test, so the page-file checks start from nothing.
void TestWndMainLessons::init()
{
    QDir(m_wnd->mingtieLocalPath()).removeRecursively();
}

// The window is destroyed first, while the test base URL is still in place.
void TestWndMainLessons::cleanupTestCase()
{
    m_wnd.reset();
    WebApiBase::setBaseUrlForTests(QString());
}

// Emissions with other ids are taken off the spy and thrown away, so a later waitFor for those ids
// will not see them. On timeout it returns INT_MIN with a null payload, which tests exclude in
// their failure checks so that a silent timeout is not taken for an error code.
QPair<int, QVariant> TestWndMainLessons::waitFor(QSignalSpy& spy, int id)
{
    for (;;) {
        while (!spy.isEmpty()) {
            const QList<QVariant> args = spy.takeFirst();
            // The arguments arrive as id, code and payload.
            if (args.at(0).toInt() == id)
                return { args.at(1).toInt(), args.at(2) };
        }
        if (!spy.wait(kWait))
            return { INT_MIN, QVariant() };
    }
}

int TestWndMainLessons::countLog(const QString& pattern)
{
    // The count covers all output since the sandbox started, never just the last call.
    return int(QString::fromUtf8(m_sandbox.output()).count(QRegularExpression(pattern)));
}

void TestWndMainLessons::setHosts(const QStringList& urls, int checked)
{
    QList<NetworkHostItem*> hosts;
    for (int i = 0; i < urls.size(); ++i)
        hosts.append(new NetworkHostItem(QStringLiteral("host%1").arg(i), urls.at(i), i == checked));
    AppGlobal::instance()->setNetworkHosts(hosts);
}

QStringList TestWndMainLessons::filesBelow(const QString& folder) const
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

// Each catalogue number fills its own list: 1 fills kwmlList, 2 fills kwml2List and 3 fills
// kwml3List.
void TestWndMainLessons::catalogues()
{
    QSignalSpy spy(m_wnd.data(), &LNQuickWindow::stateNotify);
    m_wnd->loadMaterialsMulu(1);
    QCOMPARE(waitFor(spy, WndMain::NTS_KWMLLoaded).first, 200);
    QVERIFY(m_wnd->kwmlList().size() > 18); // more than one page
    // The first entry must be YB1-01, the start of the catalogue.
    QCOMPARE(m_wnd->kwmlList().first()->number(), QStringLiteral("YB1-01"));
    QVERIFY(!m_wnd->kwmlList().first()->jxsfz().isEmpty());

    m_wnd->loadMaterialsMulu(2);
    QCOMPARE(waitFor(spy, WndMain::NTS_KWMLLoaded).first, 200);
    QVERIFY(!m_wnd->kwml2List().isEmpty());
    QVERIFY(!m_wnd->kwml2List().first()->words().isEmpty());

    m_wnd->loadMaterialsMulu(3);
    QCOMPARE(waitFor(spy, WndMain::NTS_KWMLLoaded).first, 200);
    QVERIFY(!m_wnd->kwml3List().isEmpty());
    QVERIFY(!m_wnd->kwml3List().first()->number().isEmpty());
    QVERIFY(!m_wnd->kwml3List().first()->kwbt().isEmpty());
}

void TestWndMainLessons::openKnownLesson()
{
    QSignalSpy spy(m_wnd.data(), &LNQuickWindow::stateNotify);
    m_wnd->loadMaterialsMulu(1);
    QCOMPARE(waitFor(spy, WndMain::NTS_KWMLLoaded).first, 200);
    KWMLItem* lesson = m_wnd->kwmlList().at(2);
    // openKWML points kwml at the catalogue's own item and sets kwcs at once, then loads the
    // lesson's groups, which are reported later.
    m_wnd->openKWML(1, lesson->number());
    QCOMPARE(m_wnd->kwml(), lesson);
    QCOMPARE(m_wnd->kwcs(), 1);
    QCOMPARE(waitFor(spy, WndMain::NTS_KWMLFZLoaded).first, 200);
    QVERIFY(!m_wnd->mlfzList().isEmpty());
    // Every group must belong to the opened lesson, by number and title, and must carry content.
    for (KWFZItem* group : m_wnd->mlfzList()) {
        QCOMPARE(group->number(), lesson->number());
        QCOMPARE(group->kwbt(), lesson->kwbt());
        QVERIFY(!group->kwfz().isEmpty());
    }
    // Reloading the catalogue deletes the open lesson's item: kwml must not dangle.
    m_wnd->loadMaterialsMulu(1);
    QCOMPARE(waitFor(spy, WndMain::NTS_KWMLLoaded).first, 200);
    QVERIFY(m_wnd->kwml() == nullptr);
}

void TestWndMainLessons::openUnknownLessonStillAsks()
{
    QSignalSpy spy(m_wnd.data(), &LNQuickWindow::stateNotify);
    // Taken before the call, because the one request to yingbi/fanzi/list must still be sent for
    // an unknown lesson.
    const int before = countLog(QStringLiteral("yingbi/fanzi/list"));
    m_wnd->openKWML(1, QStringLiteral("NO-SUCH-LESSON"));
    QVERIFY(m_wnd->kwml() == nullptr);
    const auto r = waitFor(spy, WndMain::NTS_KWMLFZLoaded);
    // A real failure with a code and a message, not a timeout.
    QVERIFY(r.first != 200 && r.first != INT_MIN);
    QVERIFY(!r.second.toString().isEmpty());
    QTRY_COMPARE(countLog(QStringLiteral("yingbi/fanzi/list")), before + 1);
}

void TestWndMainLessons::openKWML2And3KeepOwnCopies()
{
    QSignalSpy spy(m_wnd.data(), &LNQuickWindow::stateNotify);
    m_wnd->loadMaterialsMulu(2);
    QCOMPARE(waitFor(spy, WndMain::NTS_KWMLLoaded).first, 200);
    WebApiKWML2WordItem* word = m_wnd->kwml2List().first()->words().first();
    // openKWML2 and openKWML3 set kwml to a new item holding the word's or lesson's number and
    // title, not to the catalogue item itself.
    m_wnd->openKWML2(2, word);
    QCOMPARE(m_wnd->kwcs(), 2);
    QVERIFY(m_wnd->kwml());
    QCOMPARE(m_wnd->kwml()->number(), word->number());
    QCOMPARE(m_wnd->kwml()->kwbt(), word->kwbt());
    QCOMPARE(waitFor(spy, WndMain::NTS_KWMLFZLoaded).first, 200);
    // The detail for the second catalogue is a single object rather than a list.
    QVERIFY(m_wnd->mlfz2List());
    QVERIFY(!m_wnd->mlfz2List()->jxsfz().isEmpty());
    QVERIFY(!m_wnd->mlfz2List()->fzjj().isEmpty());

    m_wnd->loadMaterialsMulu(3);
    QCOMPARE(waitFor(spy, WndMain::NTS_KWMLLoaded).first, 200);
    WebApiKWML3Item* lesson = m_wnd->kwml3List().at(1);
    // A guarded pointer to the copy made for catalogue 2, so the test can watch it go when
    // catalogue 3 opens.
    QPointer<KWMLItem> oldCopy = m_wnd->kwml();
    m_wnd->openKWML3(3, lesson);
    QCOMPARE(m_wnd->kwcs(), 3);
    QCOMPARE(m_wnd->kwml()->number(), lesson->number());
    QTRY_VERIFY(oldCopy.isNull()); // the catalogue-2 copy was the window's to delete
    QCOMPARE(waitFor(spy, WndMain::NTS_KWMLFZLoaded).first, 200);
    QVERIFY(m_wnd->kwml3Content());
    QCOMPARE(m_wnd->kwml3Content()->number(), lesson->number());
    QVERIFY(!m_wnd->kwml3Content()->video().isEmpty());
    QVERIFY(!m_wnd->kwml3Content()->fzjj().isEmpty());
}

void TestWndMainLessons::structureGroupsLoadOnce()
{
    QSignalSpy spy(m_wnd.data(), &LNQuickWindow::stateNotify);
    const QString lesson = QStringLiteral("YB1-05");
    // loadKWZJTG fetches a lesson's structure groups with jgsz still empty; loadKWZJTGSZ then
    // fills one group's jgsz in place.
    m_wnd->loadKWZJTG(lesson);
    QCOMPARE(waitFor(spy, WndMain::NTS_KWMLFZLoaded).first, 200);
    QVERIFY(!m_wnd->kwztjg().isEmpty());
    KWZTJGItem* group = m_wnd->kwztjg().first();
    QVERIFY(group->jgsz().isEmpty());

    m_wnd->loadKWZJTGSZ(lesson, group->type());
    QCOMPARE(waitFor(spy, WndMain::NTS_KWZTJGSZLoaded).first, 200);
    QVERIFY(!group->jgsz().isEmpty());
    QCOMPARE(group->jgsz().first()->type(), group->type());
    QVERIFY(!group->jgsz().first()->word().isEmpty());

    // Loaded: answered at once, nothing sent.
    const int sent = countLog(QStringLiteral("guanchafenxi/shengzi/list"));
    spy.clear();
    m_wnd->loadKWZJTGSZ(lesson, group->type());
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.first().at(1).toInt(), 200);
    QCOMPARE(countLog(QStringLiteral("guanchafenxi/shengzi/list")), sent);

    spy.clear();
    // An unknown structure type is also answered inside the call, with code 1 and a message.
    m_wnd->loadKWZJTGSZ(lesson, QStringLiteral("没有这种结构"));
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.first().at(1).toInt(), 1);
    QCOMPARE(spy.first().at(2).toString(), QStringLiteral("字体结构无效！"));
}

void TestWndMainLessons::postureReturnValues()
{
    QSignalSpy spy(m_wnd.data(), &LNQuickWindow::stateNotify);
    // The posture loaders answer with return codes: -1 when the categories are not loaded, -2 for
    // a section not among them, 0 when a request is sent and 1 when the data is already held.
    QCOMPARE(m_wnd->loadZZSecList(QStringLiteral("zztj")), -1); // categories not loaded
    QCOMPARE(m_wnd->getZZSecVideoUrl(QStringLiteral("zztj"), 0), QString());

    QCOMPARE(m_wnd->loadZZList(QStringLiteral("zz")), 0);
    QCOMPARE(waitFor(spy, WndMain::NTS_ZZCatLoaded).first, 200);
    QCOMPARE(m_wnd->loadZZList(QStringLiteral("zz")), 1);
    // The zz categories number two.
    QCOMPARE(m_wnd->getZZCatList(false).size(), 2);

    QCOMPARE(m_wnd->loadZZSecList(QStringLiteral("nope")), -2);
    QCOMPARE(m_wnd->loadZZSecList(QStringLiteral("zztj")), 0);
    const auto r = waitFor(spy, WndMain::NTS_ZZSecLoaded);
    QCOMPARE(r.first, 200);
    // The notification's payload names the section that was loaded.
    QCOMPARE(r.second.toString(), QStringLiteral("zztj"));

    const int sent = countLog(QStringLiteral("zishi/section/list"));
    QCOMPARE(m_wnd->loadZZSecList(QStringLiteral("zztj")), 1);
    QCOMPARE(countLog(QStringLiteral("zishi/section/list")), sent);
    QCOMPARE(m_wnd->getZZSecVideoUrl(QStringLiteral("zztj"), 0),
        QStringLiteral("http://%1/ruda_data/common/zishi/zztj/01.mp4").arg(m_sandbox.mediaHost()));
    QVERIFY(!m_wnd->getZZSecNames(QStringLiteral("zztj")).isEmpty());
    // An index past the section's videos, or a section that is not loaded, gives an empty string.
    QCOMPARE(m_wnd->getZZSecVideoUrl(QStringLiteral("zztj"), 999), QString());
    QCOMPARE(m_wnd->getZZSecVideoUrl(QStringLiteral("wbtj"), 0), QString()); // not loaded

    // Pen holding keeps its own categories and sections.
    QCOMPARE(m_wnd->loadZZWBSecList(QStringLiteral("wbtj")), -1);
    QCOMPARE(m_wnd->loadZZWBList(QStringLiteral("wb")), 0);
    QCOMPARE(waitFor(spy, WndMain::NTS_ZZWBCatLoaded).first, 200);
    // Pen-holding sections are looked up only among the pen-holding categories, so zztj, valid
    // above, gives -2 here.
    QCOMPARE(m_wnd->loadZZWBSecList(QStringLiteral("zztj")), -2);
    QCOMPARE(m_wnd->loadZZWBSecList(QStringLiteral("wbtj")), 0);
    QCOMPARE(waitFor(spy, WndMain::NTS_ZZWBSecLoaded).first, 200);
    QVERIFY(m_wnd->getZZSecVideoUrl(QStringLiteral("wbtj"), 0).endsWith(QStringLiteral("/zishi/wbtj/01.mp4")));
}

void TestWndMainLessons::hostChangeOnlyAffectsLaterUrls()
{
    QSignalSpy spy(m_wnd.data(), &LNQuickWindow::stateNotify);
    const QString other = QStringLiteral("other.example:81");
    setHosts({ m_sandbox.mediaHost(), other }, 0);
    // The if around each load allows for postureReturnValues having loaded these already, in which
    // case the loaders return 1 and send nothing.
    if (m_wnd->loadZZList(QStringLiteral("zz")) == 0)
        QCOMPARE(waitFor(spy, WndMain::NTS_ZZCatLoaded).first, 200);
    if (m_wnd->loadZZSecList(QStringLiteral("zzzd")) == 0)
        QCOMPARE(waitFor(spy, WndMain::NTS_ZZSecLoaded).first, 200);
    const QString before = m_wnd->getZZSecVideoUrl(QStringLiteral("zzzd"), 0);
    QVERIFY(before.startsWith(QStringLiteral("http://%1/").arg(m_sandbox.mediaHost())));

    // Only the checked flags change; the host list itself stays the same.
    AppGlobal::instance()->networkHosts().at(0)->setChecked(false);
    AppGlobal::instance()->networkHosts().at(1)->setChecked(true);
    QCOMPARE(m_wnd->getZZSecVideoUrl(QStringLiteral("zzzd"), 0), before); // built earlier: unchanged
    // Stroke URLs are built on each call, so they already use the newly checked host.
    QVERIFY(m_wnd->getYBBHVideoUrl(QStringLiteral("bihua/x/"), 1, QString())
                .startsWith(QStringLiteral("http://%1/").arg(other)));
    // Back to the sandbox host alone for the tests that follow.
    setHosts({ m_sandbox.mediaHost() }, 0);
}

void TestWndMainLessons::compoundStrokesLoadOnce()
{
    QSignalSpy spy(m_wnd.data(), &LNQuickWindow::stateNotify);
    // loadFHBHList returns 1 when it sends the request and 0 when the list is already held, the
    // reverse of the posture loaders.
    QCOMPARE(m_wnd->loadFHBHList(QString()), 1);
    QCOMPARE(waitFor(spy, WndMain::NTS_YBBHLoaded).first, 200);
    QVERIFY(!m_wnd->fhbhList().isEmpty());
    QVERIFY(!m_wnd->fhbhList().first()->yingbi_url().isEmpty());
    const int sent = countLog(QStringLiteral("bihua/fhbh"));
    QCOMPARE(m_wnd->loadFHBHList(QString()), 0);
    QCOMPARE(countLog(QStringLiteral("bihua/fhbh")), sent);
}

void TestWndMainLessons::strokesAndRadicals()
{
    QSignalSpy spy(m_wnd.data(), &LNQuickWindow::stateNotify);
    m_wnd->loadYBBHList(QString());
    QCOMPARE(waitFor(spy, WndMain::NTS_YBBHLoaded).first, 200);
    QVERIFY(!m_wnd->ybbhList().isEmpty());
    QVERIFY(!m_wnd->ybbhList().first()->sub_cate().isEmpty());

    m_wnd->loadPPBSList(QString());
    QCOMPARE(waitFor(spy, WndMain::NTS_PPBSLoaded).first, 200);
    QVERIFY(!m_wnd->ppbsList().isEmpty());
    WebApiYingbiBushouListItem* radical = m_wnd->ppbsList().first();
    // For this radical the video URL comes back as its fenbi_url, unchanged.
    QCOMPARE(m_wnd->getPPBSVideoUrl(radical->paths(), radical->fenbi_url()), radical->fenbi_url());

    // A failing endpoint reports its code and keeps what was loaded.
    const int held = m_wnd->ppbsList().size();
    // Makes the sandbox fail the radical list with the status500 fault; clearFaults below restores
    // it for later tests.
    QVERIFY(m_sandbox.setFault(QStringLiteral("yingbi/pianpang/list"), QStringLiteral("status500")));
    m_wnd->loadPPBSList(QString());
    const auto r = waitFor(spy, WndMain::NTS_PPBSLoaded);
    QVERIFY(r.first != 200 && r.first != INT_MIN);
    QCOMPARE(m_wnd->ppbsList().size(), held);
    QVERIFY(m_sandbox.clearFaults());
}

void TestWndMainLessons::strokeVideoUrls_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("tail");
    QTest::newRow("explanation of a model character") << 102 << "spjj" << "bihua/p/fanzi.mp4";
    QTest::newRow("explanation of the writing order") << 103 << "spjj" << "bihua/p/ssc.mp4";
    QTest::newRow("explanation of the stroke") << 0 << "spjj" << "bihua/p/bh.mp4";
    QTest::newRow("hard pen") << int(AppGlobal::KEY_GB_TEXT) << "_1" << "bihua/p/g_1.mp4";
    QTest::newRow("chalk") << int(AppGlobal::KEY_FB_TEXT) << "" << "bihua/p/f.mp4";
    QTest::newRow("pencil") << int(AppGlobal::KEY_QB_TEXT) << "" << "bihua/p/q.mp4";
    QTest::newRow("brush") << int(AppGlobal::KEY_MB_TEXT) << "" << "bihua/p/m.mp4";
    QTest::newRow("order") << int(AppGlobal::KEY_BS_TEXT) << "" << "bihua/p/d.mp4";
    QTest::newRow("etymology") << int(AppGlobal::KEY_JZ_TEXT) << "" << "bihua/p/s.mp4";
    QTest::newRow("single stroke") << int(AppGlobal::KEY_DJX_TEXT) << "" << "bihua/p/djx.mp4";
    QTest::newRow("no such pen") << 7 << "" << "";
}

void TestWndMainLessons::strokeVideoUrls()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    QFETCH(QString, tail);
    // The prefix bihua/p/ is joined straight onto the file name, so it carries its own trailing
    // slash.
    const QString url = m_wnd->getYBBHVideoUrl(QStringLiteral("bihua/p/"), type, name);
    if (tail.isEmpty())
        QCOMPARE(url, QString());
    else
        QCOMPARE(url, QStringLiteral("http://%1/ruda_data/common/%2").arg(m_sandbox.mediaHost(), tail));
}

// cacheMJMT must fetch only the pages missing on disk. Two pages are planted first, so total minus
// two GETs go out, and the planted files keep their contents.
void TestWndMainLessons::copybookListAndMissingPages()
{
    QSignalSpy spy(m_wnd.data(), &LNQuickWindow::stateNotify);
    m_wnd->loadMJMTList(QStringLiteral("ks"));
    QCOMPARE(waitFor(spy, WndMain::NTS_MJMTLoaded).first, 200);
    QVERIFY(!m_wnd->zitieList().isEmpty());
    WebApiMingtieZTListItem* book = m_wnd->zitieList().first();
    // The book with the most pages is used, and at least ten pages are needed so that two-digit
    // names are covered.
    for (WebApiMingtieZTListItem* b : m_wnd->zitieList())
        if (b->total() > book->total())
            book = b;
    const int total = book->total();
    QVERIFY(total >= 10);

    const QString folder = m_wnd->mingtieFolder(book->path(), book->zuopin());
    QCOMPARE(folder,
        QDir::cleanPath(QStringLiteral("%1/%2%3").arg(m_wnd->mingtieLocalPath(), book->path(), book->zuopin())));
    QVERIFY(QDir().mkpath(folder));
    for (const char* present : { "01.jpg", "03.jpg" }) {
        QFile f(folder + QLatin1Char('/') + QLatin1String(present));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("kept");
    }
    // Matches a page request in the sandbox log, for example GET /<path><zuopin>/07.jpg.
    const QString pageGets = QStringLiteral("GET /%1%2/\\d\\d\\.jpg").arg(book->path(), book->zuopin());
    const int before = countLog(pageGets);
    m_wnd->cacheMJMT(book->path(), book->zuopin(), total);

    QStringList expected;
    for (int page = 1; page <= total; ++page)
        expected << WndMain::mingtiePageName(page);
    QCOMPARE(filesBelow(folder), expected);
    // expected must include the planted 03.jpg and a two-digit 10.jpg, so the generated names and
    // the planted files agree.
    QVERIFY(expected.contains(QStringLiteral("03.jpg")) && expected.contains(QStringLiteral("10.jpg")));
    QFile kept(folder + QStringLiteral("/03.jpg"));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("kept"));
    QTRY_COMPARE(countLog(pageGets), before + total - 2);

    // Complete: nothing more is fetched.
    m_wnd->cacheMJMT(book->path(), book->zuopin(), total);
    // A short pause gives any stray request time to reach the log before the count is checked.
    QTest::qWait(50);
    QCOMPARE(countLog(pageGets), before + total - 2);
}

void TestWndMainLessons::copybookSinglePage()
{
    QSignalSpy spy(m_wnd.data(), &LNQuickWindow::stateNotify);
    m_wnd->loadMJMTList(QStringLiteral("xs"));
    QCOMPARE(waitFor(spy, WndMain::NTS_MJMTLoaded).first, 200);
    WebApiMingtieZTListItem* book = m_wnd->zitieList().at(1);
    // cacheMJMTEx fetches a single page by zero-based index, so 4 is saved as 05.jpg. Success is
    // reported as code 0 with the index as payload, not as 200.
    m_wnd->cacheMJMTEx(book->path(), book->zuopin(), 4);
    const auto r = waitFor(spy, WndMain::NTS_MJMTImageDownloaded);
    QCOMPARE(r.first, 0);
    QCOMPARE(r.second.toInt(), 4);
    const QString folder = m_wnd->mingtieFolder(book->path(), book->zuopin());
    QCOMPARE(filesBelow(folder), QStringList { QStringLiteral("05.jpg") });
    // The file must decode as an image, not just exist.
    QVERIFY(QImage(folder + QStringLiteral("/05.jpg")).width() > 0);
}

// Every row must make mingtieFolder refuse the pair: a path or work name that climbs out of the
// cache through .., or an empty work name.
void TestWndMainLessons::hostileCopybookPathWritesNothing_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("zuopin");
    QTest::newRow("path climbs out") << "../../" << "evil";
    QTest::newRow("work climbs out") << "ruda_data/" << "../../../evil";
    QTest::newRow("work is the parent") << "a/" << "..";
    QTest::newRow("no work") << "ruda_data/common/mjmt/ks/" << "";
}

void TestWndMainLessons::hostileCopybookPathWritesNothing()
{
    QFETCH(QString, path);
    QFETCH(QString, zuopin);
    // The parent of the cache folder, so that a write climbing one level out would show up in the
    // before and after listings.
    const QString userData = QFileInfo(m_wnd->mingtieLocalPath()).absolutePath();
    QDir().mkpath(userData);
    const QStringList before = filesBelow(userData);
    QVERIFY(m_wnd->mingtieFolder(path, zuopin).isEmpty());

    QSignalSpy spy(m_wnd.data(), &LNQuickWindow::stateNotify);
    // The single-page call must report a nonzero failure, and the batch call gets a moment to run,
    // yet neither may add a file.
    m_wnd->cacheMJMTEx(path, zuopin, 0);
    const auto r = waitFor(spy, WndMain::NTS_MJMTImageDownloaded);
    QVERIFY(r.first != 0 && r.first != INT_MIN);
    m_wnd->cacheMJMT(path, zuopin, 2);
    QTest::qWait(50);
    QCOMPARE(filesBelow(userData), before);
    QVERIFY(!QFileInfo::exists(userData + QStringLiteral("/../evil")));
}

void TestWndMainLessons::interruptedPageLeavesNoFile()
{
    // A private host, held by pointer so that it can be destroyed in the middle of a transfer
    // below.
    QScopedPointer<TestHttpServer> host(new TestHttpServer);
    QVERIFY(host->start());
    host->defaultReply = TestHttpReply::never(); // headers and a few bytes, then nothing
    setHosts({ QStringLiteral("127.0.0.1:%1").arg(host->serverPort()) }, 0);

    QSignalSpy spy(m_wnd.data(), &LNQuickWindow::stateNotify);
    QSignalSpy received(host.data(), &TestHttpServer::requestReceived);
    m_wnd->cacheMJMTEx(QStringLiteral("mjmt/ks/"), QStringLiteral("ks09"), 0);
    QVERIFY(received.wait(kWait));
    // Index 0 requests /<path><zuopin>/01.jpg on the checked host.
    QCOMPARE(host->requests.first().target, QByteArray("/mjmt/ks/ks09/01.jpg"));
    host.reset(); // the host goes away half-way through the page
    const auto r = waitFor(spy, WndMain::NTS_MJMTImageDownloaded);
    // Cutting the host off must end in a failure code and leave no partial page on disk.
    QVERIFY(r.first != 0 && r.first != INT_MIN);
    QCOMPARE(filesBelow(m_wnd->mingtieFolder(QStringLiteral("mjmt/ks/"), QStringLiteral("ks09"))), QStringList());
    setHosts({ m_sandbox.mediaHost() }, 0);
}

// exitMJMTShow cancels the page in flight: the result is CodeCanceled with the page index as
// payload, and no file is written.
void TestWndMainLessons::closingTheViewerCancelsPages()
{
    TestHttpServer host;
    QVERIFY(host.start());
    host.defaultReply = TestHttpReply::never();
    setHosts({ QStringLiteral("127.0.0.1:%1").arg(host.serverPort()) }, 0);

    QSignalSpy spy(m_wnd.data(), &LNQuickWindow::stateNotify);
    QSignalSpy received(&host, &TestHttpServer::requestReceived);
    m_wnd->cacheMJMTEx(QStringLiteral("mjmt/ks/"), QStringLiteral("ks08"), 2);
    QVERIFY(received.wait(kWait));
    m_wnd->exitMJMTShow();
    const auto r = waitFor(spy, WndMain::NTS_MJMTImageDownloaded);
    QCOMPARE(r.first, int(LNJsonResult::CodeCanceled));
    QCOMPARE(r.second.toInt(), 2);
    QCOMPARE(filesBelow(m_wnd->mingtieFolder(QStringLiteral("mjmt/ks/"), QStringLiteral("ks08"))), QStringList());
    // The hosts go back to the sandbox so that later tests fetch from it.
    setHosts({ m_sandbox.mediaHost() }, 0);
}

QTEST_MAIN(TestWndMainLessons)
#include "tst_wndmain_lessons.moc"
