// The hard-pen module through the real windows against the sandbox: sign in
// at the login window, then click through every screen of the hub (textbook
// catalogues and lessons with all their tabs, posture training, radicals,
// basic and compound strokes, famous copybooks), check what each shows, that
// its videos start (in both players), and save a screenshot of each to
// build/screenshots/. A failing endpoint shows its message and goes back.
#include <QMediaPlayer>
#include <QtTest>

#include "app/AppGlobal.h"
#include "app/MainDBContext.h"
#include "tests/support/SandboxProcess.h"
#include "tests/support/MainWindowDriver.h"
#include "tests/support/UiTestSupport.h"
#include "views/AppStartup.h"
#include "views/QmlTypes.h"
#include "webapi/base/WebApiBase.h"
#include "windows/WndLogin.h"
#include "windows/WndMain.h"
#include "windows/WndMsgDialog.h"

using namespace UiTest;

class TstYingbiWalkthrough : public QObject, public UiTest::MainWindowDriver
{
    Q_OBJECT

    SandboxProcess sandbox;
    int shots = 0;

    // No busy shield left and a screenshot with real content.
    void shot(const QString& name)
    {
        // A short pause lets images and fonts finish drawing, so the capture shows the finished
        // screen.
        QTest::qWait(250); // images and fonts settle
        // The running counter, zero-padded to two digits, goes first so the files sort in the
        // order they were taken. For example, shot 7 named "radicals" is saved as
        // "yingbi_07_radicals".
        const QImage image = screenshot(wnd, QStringLiteral("yingbi_%1_%2").arg(shots, 2, 10, QLatin1Char('0')).arg(name));
        // More than 30 distinct colours rules out a blank or single-colour capture. The screen
        // name becomes the failure message.
        QVERIFY2(distinctColours(image) > 30, qPrintable(name));
        // The counter advances only after the check passes, because QVERIFY2 returns from shot on
        // failure.
        ++shots;
    }
    QString text(const QString& name, QQuickItem* scope = nullptr) const
    {
        // Returns an empty string when no item has that name, so a comparison against it fails
        // instead of dereferencing null.
        QQuickItem* it = find(name, scope);
        return it ? it->property("text").toString() : QString();
    }
    // What a clip that does not start was doing, for the failure message.
    static QString mediaState(QObject* engine)
    {
        // Takes the engine's first QMediaPlayer child. The three media-player fields show -1 when
        // the engine has none.
        const QMediaPlayer* media = engine->findChild<QMediaPlayer*>();
        return QStringLiteral("source %1, state %2, status %3, error %4 \"%5\"; media player: state %6, status %7, buffer %8%")
            .arg(engine->property("source").toString())
            .arg(engine->property("playbackState").toInt())
            .arg(engine->property("status").toInt())
            .arg(engine->property("error").toInt())
            .arg(engine->property("errorString").toString())
            .arg(media ? int(media->state()) : -1)
            .arg(media ? int(media->mediaStatus()) : -1)
            .arg(media ? media->bufferStatus() : -1);
    }
    // A player inside `scope` gets its source and its media engine runs.
    void videoStarts(QQuickItem* scope)
    {
        QQuickItem* player = nullptr;
        // Polls for up to 10 s, trying the QtAV player before the VLC one. The assignment inside
        // the condition keeps whichever item was found.
        QTRY_VERIFY_WITH_TIMEOUT((player = find(QStringLiteral("playerQtAV"), scope))
                || (player = find(QStringLiteral("playerVLC"), scope)),
            10000);
        // The actual playback engine is the QObject held in the item's "player" property, not the
        // item itself.
        auto* engine = qvariant_cast<QObject*>(player->property("player"));
        QVERIFY(engine);
        // The two engines report progress through different properties: position for QtAV, time
        // for VLC. Either must move past 0 within 20 s. Only the QtAV branch carries the state
        // dump in its failure message.
        if (player->objectName() == QLatin1String("playerQtAV"))
            QTRY_VERIFY2_WITH_TIMEOUT(engine->property("position").toLongLong() > 0, qPrintable(mediaState(engine)), 20000);
        else
            QTRY_VERIFY_WITH_TIMEOUT(engine->property("time").toLongLong() > 0, 20000);
    }
    // Opens every tab of the lesson page: its sub-view, what it shows, its video.
    void walkTabs(const QString& prefix, const QMap<int, QString>& expect)
    {
        // Each tab entry is a map whose "view" key names the sub-view that tab switches to.
        const QVariantList tabs = current()->property("tabs").toList();
        // Every lesson page walked here must offer at least five tabs.
        QVERIFY(tabs.size() >= 5);
        for (int i = 0; i < tabs.size(); ++i) {
            // Tabs are named by their position, tab_0 first.
            press(QStringLiteral("tab_%1").arg(i));
            const int view = tabs.at(i).toMap().value(QStringLiteral("view")).toInt();
            // Waits until the page's currentView matches the view number of the pressed tab.
            QTRY_COMPARE(current()->property("currentView").toInt(), view);
            QTRY_VERIFY(subView() && subView()->objectName().startsWith(QStringLiteral("ViewYBSZKewenView")));
            // The expectations are keyed by view number, not tab position. A view missing from the
            // map yields an empty name and gets only the generic checks.
            const QString shows = expect.value(view);
            if (!shows.isEmpty())
                QTRY_VERIFY2(find(shows, subView()) != nullptr, qPrintable(shows));
            // The video lookup waits until settled() holds, so it sees the finished sub-view.
            QTRY_VERIFY(settled());
            // Only tabs whose sub-view holds a lessonVideo item must start playback.
            if (find(QStringLiteral("lessonVideo"), subView()))
                videoStarts(subView());
            // A failed check inside videoStarts returns only from videoStarts. This test stops the
            // walk and skips the screenshot of a broken tab.
            if (QTest::currentTestFailed())
                return;
            // Tab numbers in file names are one-based: the prefix "lesson1" with i = 0 gives
            // "lesson1_tab1".
            shot(QStringLiteral("%1_tab%2").arg(prefix).arg(i + 1));
        }
    }

private slots:
    void initTestCase()
    {
        QString error;
        // Starts from fresh settings and reports why if that fails.
        QVERIFY2(UiTest::startWithFreshSettings(true, &error), qPrintable(error));
        AppGlobal::instance()->setMainViewTransitionState(0);
        // Every web call in this test goes to the sandbox once the base URL points at it.
        QVERIFY2(sandbox.start(), qPrintable(sandbox.errorString()));
        WebApiBase::setBaseUrlForTests(sandbox.apiBaseUrl());
        // The exit handler ignores its code, and the restart handler only reports success.
        WndMain::setExitHandlerForTests([](int) { });
        WndMain::setRestartHandlerForTests([]() { return true; });
        // Starts from an empty mjmt folder under the user data path.
        QDir(AppGlobal::instance()->userDataPath() + QStringLiteral("/mjmt")).removeRecursively();

        // The video hosts, as the splash window loads them.
        QSignalSpy hosts(AppGlobal::instance(), &AppGlobal::networkHostsChanged);
        AppGlobal::instance()->loadNetworkHost();
        QVERIFY(hosts.wait(30000));
        QVERIFY(!AppGlobal::instance()->getCurrentNetworkHostHost().isEmpty());
        // Player type 1 holds for every slot before secondPlayer, which switches to 2 and restores
        // 1 at its end.
        AppGlobal::instance()->setPlayerType(1);

        // Sign in at the login window; it opens the main window.
        signIn(QString::fromLatin1(SandboxProcess::kDemoTeacherPhone), QString::fromLatin1(SandboxProcess::kDemoPassword));
        // The login window hands over to the main window. Nothing else runs until its main view is
        // current.
        QTRY_COMPARE(currentName(), QStringLiteral("ViewMain_qml"));
        openView(QStringLiteral("tileYingbi"), QStringLiteral("ViewYingbishizi_qml"));
        shot(QStringLiteral("hub"));
    }

    // Closes the main window once, after the last slot.
    void cleanupTestCase() { closeMainWindow(); }

    // Each slot must start at the hub, and each ends with back() steps that return there. A slot
    // that fails midway leaves a later slot failing here.
    void init() { QTRY_COMPARE(currentName(), QStringLiteral("ViewYingbishizi_qml")); }

    void textbookCatalogue1()
    {
        press(QStringLiteral("hubChuji"));
        // The old-edition button is looked up with anywhere rather than find, then clicked with
        // the mouse.
        QTRY_VERIFY(anywhere(QStringLiteral("btnChujiOld")));
        QVERIFY(click(wnd, anywhere(QStringLiteral("btnChujiOld"))));
        QTRY_COMPARE_WITH_TIMEOUT(currentName(), QStringLiteral("ViewYBSZKewenmulu_qml"), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(find(QStringLiteral("catEntry_0")), 15000);
        QVERIFY(find(QStringLiteral("pageBtn_1"))); // more than 18 lessons: two pages
        shot(QStringLiteral("catalogue1"));
        press(QStringLiteral("pageBtn_1"));
        // Entries are numbered across pages, 18 to a page, so page two begins at catEntry_18.
        QTRY_VERIFY(find(QStringLiteral("catEntry_18")));
        shot(QStringLiteral("catalogue1_page2"));
        press(QStringLiteral("pageBtn_0"));
        // Returns to page one before choosing the third entry.
        QTRY_VERIFY(find(QStringLiteral("catEntry_2")));
        press(QStringLiteral("catEntry_2"));
        QTRY_COMPARE_WITH_TIMEOUT(currentName(), QStringLiteral("ViewYBSZKewen_qml"), 15000);
        // The chosen catalogue and lesson show up in the window's state: kwcs is 1 for this
        // catalogue, and kwml holds the lesson whose kwbt becomes the page title.
        QCOMPARE(wnd->kwcs(), 1);
        QVERIFY(wnd->kwml());
        QTRY_COMPARE(text(QStringLiteral("viewTitle")), wnd->kwml()->kwbt());
        // Keys are view numbers: views 3, 6, 7, 10 and 12 must each show their named first item.
        walkTabs(QStringLiteral("lesson1"),
            { { 3, QStringLiteral("modelChar_0") }, { 6, QStringLiteral("notePicture_0") },
                { 7, QStringLiteral("note_0") }, { 10, QStringLiteral("note_0") },
                { 12, QStringLiteral("structureChar_0") } });
        // Two steps back: lesson to catalogue, catalogue to hub.
        back(QStringLiteral("ViewYBSZKewenmulu_qml"));
        back(QStringLiteral("ViewYingbishizi_qml"));
    }

    void textbookCatalogue2()
    {
        openView(QStringLiteral("hubKewen2"), QStringLiteral("ViewYBSZKewenmulu2_1_qml"));
        QTRY_VERIFY_WITH_TIMEOUT(find(QStringLiteral("kewen2Word_0_0")), 15000);
        shot(QStringLiteral("catalogue2"));
        // Picks the entry at indices 1, 0 of the word grid.
        press(QStringLiteral("kewen2Word_1_0"));
        QTRY_COMPARE_WITH_TIMEOUT(currentName(), QStringLiteral("ViewYBSZKewen_qml"), 15000);
        // This catalogue sets kwcs to 2.
        QCOMPARE(wnd->kwcs(), 2);
        walkTabs(QStringLiteral("lesson2"),
            { { 4, QStringLiteral("modelChar_0") }, { 15, QStringLiteral("notePicture_0") },
                { 16, QStringLiteral("note_0") }, { 17, QStringLiteral("notePicture_0") },
                { 18, QStringLiteral("practiceChar_0") } });
        back(QStringLiteral("ViewYBSZKewenmulu2_1_qml"));
        back(QStringLiteral("ViewYingbishizi_qml"));
    }

    void textbookCatalogue3()
    {
        openView(QStringLiteral("hubKewen3"), QStringLiteral("ViewYBSZKewenmulu3_qml"));
        QTRY_VERIFY_WITH_TIMEOUT(find(QStringLiteral("catEntry_0")), 15000);
        shot(QStringLiteral("catalogue3"));
        press(QStringLiteral("catEntry_1"));
        QTRY_COMPARE_WITH_TIMEOUT(currentName(), QStringLiteral("ViewYBSZKewen_qml"), 15000);
        // This catalogue sets kwcs to 3.
        QCOMPARE(wnd->kwcs(), 3);
        walkTabs(QStringLiteral("lesson3"),
            { { 8, QStringLiteral("note_0") }, { 14, QStringLiteral("modelChar_0") },
                { 13, QStringLiteral("structureChar_0") }, { 18, QStringLiteral("practiceChar_0") } });
        back(QStringLiteral("ViewYBSZKewenmulu3_qml"));
        back(QStringLiteral("ViewYingbishizi_qml"));
    }

    void postureTraining()
    {
        openView(QStringLiteral("hubZuozi"), QStringLiteral("ViewYBSZZuoziXL_qml"));
        QTRY_VERIFY_WITH_TIMEOUT(find(QStringLiteral("posture_wbzd")), 15000);
        shot(QStringLiteral("posture"));
        // Opening the section page must list at least four sections and start a video.
        openView(QStringLiteral("posture_zztj"), QStringLiteral("ViewYBSZZuoziXLVideo_qml"));
        QTRY_VERIFY_WITH_TIMEOUT(find(QStringLiteral("postureSection_3")), 15000);
        videoStarts(current());
        shot(QStringLiteral("posture_video"));
        // Switching category reloads the section list. The second section's video must then start
        // as well.
        press(QStringLiteral("postureCat_wbtj"));
        QTRY_VERIFY_WITH_TIMEOUT(find(QStringLiteral("postureSection_2")), 15000);
        press(QStringLiteral("postureSection_1"));
        videoStarts(current());
        shot(QStringLiteral("posture_video_penholding"));
        back(QStringLiteral("ViewYBSZZuoziXL_qml"));
        back(QStringLiteral("ViewYingbishizi_qml"));
    }

    void radicals()
    {
        openView(QStringLiteral("hubPianpang"), QStringLiteral("ViewYBSZPianpangbushou_qml"));
        QTRY_VERIFY_WITH_TIMEOUT(find(QStringLiteral("radical_23")), 15000);
        shot(QStringLiteral("radicals"));
        openView(QStringLiteral("radical_2"), QStringLiteral("ViewYBSZPianpangbushouShow_qml"));
        // The large glyph on the show page must match the medianame of the third radical in the
        // list.
        QCOMPARE(find(QStringLiteral("radicalLarge"))->property("glyph").toString(), wnd->ppbsList().at(2)->medianame());
        videoStarts(current());
        shot(QStringLiteral("radical_show"));
        // Next moves to the fourth radical in the list.
        press(QStringLiteral("radicalNext"));
        QTRY_COMPARE(find(QStringLiteral("radicalLarge"))->property("glyph").toString(),
            wnd->ppbsList().at(3)->medianame());
        back(QStringLiteral("ViewYBSZPianpangbushou_qml"));
        back(QStringLiteral("ViewYingbishizi_qml"));
    }

    void basicStrokes()
    {
        openView(QStringLiteral("hubJibenbihua"), QStringLiteral("ViewYBSZJibenbihua_qml"));
        // Stroke items are named by category and sub-item index, which the check on stroke_1_0
        // matches against ybbhList().at(1)->sub_cate().at(0).
        QTRY_VERIFY_WITH_TIMEOUT(find(QStringLiteral("stroke_5_1")), 15000);
        shot(QStringLiteral("strokes"));
        openView(QStringLiteral("stroke_1_0"), QStringLiteral("ViewYBSZJibenbihuaShow_qml"));
        QCOMPARE(text(QStringLiteral("strokeName")), wnd->ybbhList().at(1)->sub_cate().at(0)->sub_cate_name());
        videoStarts(current());
        shot(QStringLiteral("stroke_show"));
        // A second video button on the same page must start playing too.
        press(QStringLiteral("strokeVideo_1")); // chalk
        videoStarts(current());
        back(QStringLiteral("ViewYBSZJibenbihua_qml"));
        back(QStringLiteral("ViewYingbishizi_qml"));
    }

    void compoundStrokes()
    {
        openView(QStringLiteral("hubFuhebihua"), QStringLiteral("ViewYBSZFuhebihua_qml"));
        QTRY_VERIFY_WITH_TIMEOUT(find(QStringLiteral("compound_19")), 15000);
        shot(QStringLiteral("compound"));
        openView(QStringLiteral("compound_4"), QStringLiteral("ViewYBSZFuhebihuaShow_qml"));
        // compound_4 is the fifth item of fhbhList.
        QCOMPARE(text(QStringLiteral("strokeName")), wnd->fhbhList().at(4)->sub_cate_name());
        videoStarts(current());
        shot(QStringLiteral("compound_show"));
        back(QStringLiteral("ViewYBSZFuhebihua_qml"));
        back(QStringLiteral("ViewYingbishizi_qml"));
    }

    void copybooks()
    {
        openView(QStringLiteral("hubMingtie"), QStringLiteral("ViewMingjiamingtie_qml"));
        shot(QStringLiteral("copybooks"));
        // Each script opens the tile "mjmt" plus the script and expects the matching view. For
        // example, "LS" opens tile mjmtLS, expects ViewMingjiamingtieLS_qml and saves
        // "copybooks_ls".
        const QStringList scripts { QStringLiteral("KS"), QStringLiteral("LS"), QStringLiteral("XS"),
            QStringLiteral("MTTJ") };
        for (const QString& s : scripts) {
            openView(QStringLiteral("mjmt") + s, QStringLiteral("ViewMingjiamingtie%1_qml").arg(s));
            QTRY_VERIFY_WITH_TIMEOUT(find(QStringLiteral("copybook_1")), 15000);
            shot(QStringLiteral("copybooks_") + s.toLower());
            // Only the first script opens a copybook and turns its pages.
            if (s == QLatin1String("KS")) {
                openView(QStringLiteral("copybook_0"), QStringLiteral("ViewMingjiamingtieShow_qml"));
                // The same page item is reused for every later status check across the page turns.
                QQuickItem* page = find(QStringLiteral("copybookPage"));
                QTRY_COMPARE_WITH_TIMEOUT(page->property("status").toInt(), 1, 15000); // fetched, then shown
                // The pager starts at "1 / " followed by the total page count of the first
                // copybook.
                QCOMPARE(text(QStringLiteral("copybookPager")), QStringLiteral("1 / %1").arg(wnd->zitieList().at(0)->total()));
                shot(QStringLiteral("copybook_show"));
                // The right-arrow key and the Next button both turn a page, and Prev turns back.
                QTest::keyClick(wnd, Qt::Key_Right);
                // Comparing two characters, "2 ", tells page 2 apart from pages 20 to 29.
                QTRY_COMPARE(text(QStringLiteral("copybookPager")).left(2), QStringLiteral("2 "));
                QTRY_COMPARE_WITH_TIMEOUT(page->property("status").toInt(), 1, 15000);
                press(QStringLiteral("copybookNext"));
                QTRY_COMPARE(text(QStringLiteral("copybookPager")).left(2), QStringLiteral("3 "));
                QTRY_COMPARE_WITH_TIMEOUT(page->property("status").toInt(), 1, 15000);
                press(QStringLiteral("copybookPrev"));
                QTRY_COMPARE(text(QStringLiteral("copybookPager")).left(2), QStringLiteral("2 "));
                QTRY_COMPARE_WITH_TIMEOUT(page->property("status").toInt(), 1, 15000); // from the folder
                // After pages 1 to 3 have been shown, the copybook's folder holds exactly those
                // three images. QDir sorts entries by name by default, so the order is fixed.
                const QString folder = wnd->mingtieFolder(wnd->zitieList().at(0)->path(), wnd->zitieList().at(0)->zuopin());
                QCOMPARE(QDir(folder).entryList(QDir::Files),
                    (QStringList { QStringLiteral("01.jpg"), QStringLiteral("02.jpg"), QStringLiteral("03.jpg") }));
                // Back to the script list here, then the loop's own back() returns to the copybook
                // hub.
                back(QStringLiteral("ViewMingjiamingtieKS_qml"));
            }
            back(QStringLiteral("ViewMingjiamingtie_qml"));
        }
        back(QStringLiteral("ViewYingbishizi_qml"));
    }

    void secondPlayer()
    {
        // Choose player 2 in the title bar's player pop-up, then play a lesson video.
        QVERIFY(click(wnd, anywhere(QStringLiteral("tbPlayer"))));
        QTRY_VERIFY(anywhere(QStringLiteral("cmbPlayer")));
        QQuickItem* combo = anywhere(QStringLiteral("cmbPlayer"));
        // With the combo box focused, Down selects the next entry, which moves playerType from 1
        // to 2.
        combo->forceActiveFocus();
        QTest::keyClick(wnd, Qt::Key_Down);
        QTRY_COMPARE(AppGlobal::instance()->playerType(), 2);
        // Escape closes the pop-up, and the loop waits until the combo box is gone.
        QTest::keyClick(wnd, Qt::Key_Escape);
        QTRY_VERIFY(!anywhere(QStringLiteral("cmbPlayer")));

        openView(QStringLiteral("hubPianpang"), QStringLiteral("ViewYBSZPianpangbushou_qml"));
        openView(QStringLiteral("radical_0"), QStringLiteral("ViewYBSZPianpangbushouShow_qml"));
        // With player type 2, the show page must build the VLC player.
        QTRY_VERIFY(find(QStringLiteral("playerVLC")));
        videoStarts(current());
        shot(QStringLiteral("radical_show_player2"));
        back(QStringLiteral("ViewYBSZPianpangbushou_qml"));
        back(QStringLiteral("ViewYingbishizi_qml"));
        // Puts type 1 back for the slots after this one.
        AppGlobal::instance()->setPlayerType(1);
    }

    // Each row pairs an endpoint with the hub tile whose screen requests it.
    void failingEndpointShowsErrorAndGoesBack_data()
    {
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QString>("tile");
        QTest::newRow("radicals") << "yingbi/pianpang/list" << "hubPianpang";
        QTest::newRow("basic strokes") << "bihua/jbbh" << "hubJibenbihua";
        QTest::newRow("catalogue 3") << "yingbi/high_cate" << "hubKewen3";
    }
    void failingEndpointShowsErrorAndGoesBack()
    {
        QFETCH(QString, endpoint);
        QFETCH(QString, tile);
        // The sandbox answers that endpoint with a server error until faults are cleared.
        QVERIFY(sandbox.setFault(endpoint, QStringLiteral("status500")));
        DialogAnswerer dialog;
        // The answerer is armed before the tile is pressed, so it is ready when the message dialog
        // appears.
        dialog.answer();
        press(tile);
        QTRY_VERIFY_WITH_TIMEOUT(dialog.answered(), 15000);
        // The dialog must carry some message, and the hub must then be current again.
        QVERIFY(!dialog.text().isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(currentName(), QStringLiteral("ViewYingbishizi_qml"), 15000);
        QVERIFY(sandbox.clearFaults());
    }
};

QTEST_MAIN(TstYingbiWalkthrough)
#include "tst_yingbi_walkthrough.moc"
