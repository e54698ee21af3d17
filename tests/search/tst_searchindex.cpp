// The search index against the sandbox's content: the controller fetches
// every catalogue through the service base ("更新索引"), the index is built
// on its worker thread, and a table of queries finds what the sandbox holds.
// Then: the index survives a restart, a damaged index file starts empty, and
// hostile input costs nothing.
#include <QtTest>

#include "app/AppGlobal.h"
#include "app/UserInfo.h"
#include "tests/support/SandboxProcess.h"
#include "webapi/base/WebApiBase.h"
#include "windows/search/SearchController.h"
#include "windows/search/SearchIndex.h"

// The fixture shares one sandbox, one temporary folder and one controller across its slots. QtTest
// runs the slots in declaration order. The later slots reset the controller and read the index
// file that the earlier ones left behind.
class TstSearchIndex : public QObject
{
    Q_OBJECT

    SandboxProcess sandbox;
    // The index file lives here. The folder is removed with the fixture, so no run starts with an
    // index left over from an earlier run.
    QTemporaryDir dir;
    // A unique_ptr, so that a slot can destroy the controller and build a fresh one on the same
    // path. Destroying it leaves the index file on disk, as survivesRestart checks.
    std::unique_ptr<SearchController> ctl;

    // This is the one index path that every controller in this test uses. initTestCase installs it
    // before any controller is built.
    QString path() const { return dir.filePath(QStringLiteral("ZiRUziz.idx")); }

    // Waits until the refresh has ended and its last build is in.
    static bool settle(SearchController* c, int minEntries)
    {
        // Polls until no refresh or build is running and at least minEntries entries are in. After
        // 120 s it returns false, which the callers turn into a failed check. With minEntries 0 it
        // only waits for the controller to go idle.
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 120000) {
            if (!c->refreshing() && c->entryCount() >= minEntries && !c->building())
                return true;
            // A new spy each round only sees signals emitted after it exists. A change that lands
            // between the check and the spy is therefore caught by the next check, at most 200 ms
            // later.
            QSignalSpy spy(c, &SearchController::indexChanged);
            spy.wait(200);
        }
        return false;
    }
    // "module|title" of the results.
    static QStringList rows(const SearchController* c)
    {
        QStringList out;
        // Each result is a QVariantMap. Joining module and title gives strings such as "families|林
        // · 木字旁", the same form the data table uses.
        for (const QVariant& v : c->results()) {
            const QVariantMap m = v.toMap();
            out << m.value(QStringLiteral("module")).toString() + QLatin1Char('|')
                    + m.value(QStringLiteral("title")).toString();
        }
        return out;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        QVERIFY2(sandbox.start(), qPrintable(sandbox.errorString()));
        WebApiBase::setBaseUrlForTests(sandbox.apiBaseUrl());
        // AppGlobal is shared by the whole process, so user info is created only if none exists
        // yet. A return of 0 is required.
        if (!AppGlobal::instance()->userInfo())
            QCOMPARE(AppGlobal::instance()->initUserInfo(), 0);
        // The token has to be in place before the controller's first refresh asks the sandbox for
        // catalogues.
        AppGlobal::instance()->userInfo()->setToken(sandbox.login());
        // The path is set before the controller is built, so that it loads from and saves to the
        // temporary folder.
        SearchController::setIndexPathForTests(path());
        ctl.reset(new SearchController);
        ctl->refresh();
        // refresh must report refreshing at once. settle then waits for at least 200 entries, and
        // the failure message shows how many arrived.
        QVERIFY(ctl->refreshing());
        QVERIFY2(settle(ctl.get(), 200), qPrintable(QString::number(ctl->entryCount())));
    }

    void cleanupTestCase()
    {
        // The controller goes first, so that anything it writes on the way out still goes to the
        // temporary path.
        ctl.reset();
        SearchController::setIndexPathForTests(QString());
        WebApiBase::setBaseUrlForTests(QString());
    }

    // A row with both "first" and "present" empty demands no results at all. An empty "first"
    // alone only skips the check on the first row.
    void queries_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("first"); // "module|title" of the first result ("" none)
        QTest::addColumn<QStringList>("present"); // rows that must be among the results
        QTest::addColumn<QStringList>("absent"); // rows that must not
        // Character: the family member first (its title), the lessons that teach it after.
        QTest::newRow("character") << QStringLiteral("林") << QStringLiteral("families|林 · 木字旁")
                                   << QStringList { QStringLiteral("textbook1|第10课 日月明") } << QStringList {};
        QTest::newRow("title word") << QStringLiteral("日月明") << QStringLiteral("textbook1|第10课 日月明")
                                    << QStringList {} << QStringList {};
        // The stroke of that name first, then the lesson whose title starts with it.
        QTest::newRow("lesson title") << QStringLiteral("长横") << QStringLiteral("strokes|长横")
                                      << QStringList { QStringLiteral("kaishu|长横与短横") } << QStringList {};
        // No first row is required, only that both characters read "li" come up.
        QTest::newRow("toneless pinyin") << QStringLiteral("li") << QString()
                                         << QStringList { QStringLiteral("families|李 · 木字旁"),
                                                QStringLiteral("families|梨 · 木字旁") }
                                         << QStringList {};
        // Here the tone mark narrows the match: 梨 must appear and 李 must not.
        QTest::newRow("toned pinyin") << QStringLiteral("lí") << QString()
                                      << QStringList { QStringLiteral("families|梨 · 木字旁") }
                                      << QStringList { QStringLiteral("families|李 · 木字旁") };
        // The full pinyin of a title, written as one word with no spaces.
        QTest::newRow("pinyin of a title") << QStringLiteral("xuanzhenshu") << QStringLiteral("strokes|悬针竖")
                                           << QStringList { QStringLiteral("kaishu|悬针竖与垂露竖") } << QStringList {};
        // "rym" is made of the initials of the title's three characters, 日月明.
        QTest::newRow("initials") << QStringLiteral("rym") << QStringLiteral("textbook1|第10课 日月明")
                                  << QStringList {} << QStringList {};
        QTest::newRow("traditional form")
            << QStringLiteral("論") << QStringLiteral("classics|论语") << QStringList {} << QStringList {};
        QTest::newRow("traditional title")
            << QStringLiteral("書包") << QStringLiteral("textbook1|第9课 小书包") << QStringList {} << QStringList {};
        // A Chinese half and an initials half, which both have to match the same lesson.
        QTest::newRow("mixed") << QStringLiteral("第10课 rym") << QStringLiteral("textbook1|第10课 日月明")
                               << QStringList {} << QStringList {};
        // Because one half matches nothing, the results must be empty. The halves are not matched
        // separately.
        QTest::newRow("mixed, one half unknown")
            << QStringLiteral("日月明 qqq") << QString() << QStringList {} << QStringList {};
        QTest::newRow("no match") << QStringLiteral("鼍") << QString() << QStringList {} << QStringList {};
        QTest::newRow("only punctuation")
            << QStringLiteral("，。！?*%") << QString() << QStringList {} << QStringList {};
        QTest::newRow("very long") << QString(5000, QLatin1Char('a')) << QString() << QStringList {} << QStringList {};
        // A known character followed by 300 lone surrogates, a direction override, an emoji and
        // SQL-like text. The 林 family entry must still come first.
        QTest::newRow("hostile") << QStringLiteral("林%1\u202e😀' OR 1=1; --").arg(QString(300, QChar(0xD800)))
                                 << QStringLiteral("families|林 · 木字旁") << QStringList {} << QStringList {};
    }
    void queries()
    {
        QFETCH(QString, query);
        QFETCH(QString, first);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        // Results are read right after search returns, so the search has to finish within the
        // call.
        ctl->search(query);
        const QStringList got = rows(ctl.get());
        // Every row, including the very long query, must stay within the result cap.
        QVERIFY2(got.size() <= SearchIndex::kMaxResults, qPrintable(got.join(QLatin1Char(','))));
        if (first.isEmpty() && present.isEmpty())
            QVERIFY2(got.isEmpty(), qPrintable(got.join(QLatin1Char(','))));
        if (!first.isEmpty())
            QCOMPARE(got.value(0), first);
        for (const QString& p : present)
            QVERIFY2(got.contains(p), qPrintable(p + QStringLiteral(" not in ") + got.join(QLatin1Char(','))));
        for (const QString& a : absent)
            QVERIFY2(!got.contains(a), qPrintable(a + QStringLiteral(" in ") + got.join(QLatin1Char(','))));
        // Grouped: a module's rows follow each other.
        QStringList modules;
        for (const QString& r : got) {
            const QString m = r.section(QLatin1Char('|'), 0, 0);
            // A new module is allowed only if it has not been seen before. For example,
            // families,families,textbook1 passes, but families,textbook1,families fails on its
            // third row.
            if (modules.isEmpty() || modules.last() != m) {
                QVERIFY2(!modules.contains(m), qPrintable(got.join(QLatin1Char(','))));
                modules << m;
            }
        }
    }

    // A lesson found by a character it teaches opens the tab showing the characters.
    void characterOpensTheCharacterTab()
    {
        // 王 is taught in the lesson "长横与短横". Its hit must carry the screen, item, tab 3 and args
        // type 2 that open the character tab.
        ctl->search(QStringLiteral("王"));
        bool found = false;
        for (const QVariant& v : ctl->results()) {
            const QVariantMap m = v.toMap();
            if (m.value(QStringLiteral("title")).toString() == QStringLiteral("长横与短横")) {
                found = true;
                QCOMPARE(m.value(QStringLiteral("screen")).toString(), QStringLiteral("ViewKaishukuaixie.qml"));
                QCOMPARE(m.value(QStringLiteral("item")).toString(), QStringLiteral("1"));
                QCOMPARE(m.value(QStringLiteral("tab")).toInt(), 3);
                QCOMPARE(m.value(QStringLiteral("args")).toMap().value(QStringLiteral("type")).toInt(), 2);
            }
        }
        QVERIFY(found);
    }

    // Initials run over the title's characters: "sl" for 森林.
    void initialsOfATitle()
    {
        // The index is built straight from entries, with no controller or sandbox.
        SearchEntry forest;
        forest.module = QStringLiteral("families");
        forest.item = QStringLiteral("1");
        forest.title = QStringLiteral("森林");
        SearchEntry other = forest;
        other.item = QStringLiteral("2");
        other.title = QStringLiteral("树林");
        const SearchIndex index({ forest, other });
        const QVector<SearchIndex::Hit> hits = index.find(QStringLiteral("sl"));
        // Both titles begin with s and l.
        QCOMPARE(hits.size(), 2); // 树林 is "sl" too
        // A full first syllable followed by the initial of the second. Only 森林 fits.
        QCOMPARE(index.find(QStringLiteral("senl")).size(), 1);
        QCOMPARE(index.find(QStringLiteral("sēnlín")).size(), 1);
        // One wrong tone on the second syllable rules the entry out: tones that are given must
        // agree.
        QCOMPARE(index.find(QStringLiteral("sēnlìn")).size(), 0);
    }

    // What the index held comes back after a restart, before any reply.
    void survivesRestart()
    {
        // The count is taken before the reset, so the reloaded controller can be compared with it.
        const int count = ctl->entryCount();
        ctl.reset();
        QVERIFY(QFile::exists(path()));
        // Neither group nor others may read the index file. Only the owner's bits may be set.
        QCOMPARE(QFile::permissions(path()) & (QFile::ReadGroup | QFile::ReadOther), QFileDevice::Permissions());
        // No refresh is called here. The entries can only come from the file.
        ctl.reset(new SearchController);
        QVERIFY(settle(ctl.get(), count));
        QCOMPARE(ctl->entryCount(), count);
        ctl->search(QStringLiteral("林"));
        QCOMPARE(rows(ctl.get()).value(0), QStringLiteral("families|林 · 木字旁"));
        // "更新索引" fetches the catalogues again, not the lessons already seen.
        ctl->refresh();
        // A refresh asks only for the catalogues, so its total is the number of catalogue
        // requests.
        QCOMPARE(ctl->refreshTotal(), SearchFeed::catalogueRequests().size());
        QVERIFY(settle(ctl.get(), count));
        QCOMPARE(ctl->refreshDone(), ctl->refreshTotal());
    }

    void damagedFileStartsEmpty()
    {
        // Destroying the controller saves the index first. The damage below then lands on that
        // saved file.
        ctl.reset();
        {
            QFile f(path());
            QVERIFY(f.open(QIODevice::ReadWrite));
            // For example, a 1000-byte file gets 0xff written over bytes 500 to 563 and is then
            // cut to 750 bytes.
            f.seek(f.size() / 2);
            f.write(QByteArray(64, '\xff'));
            f.resize(f.size() * 3 / 4);
        }
        // ok starts true, so that the check below proves load set it false.
        bool ok = true;
        QVERIFY(SearchIndex::load(path(), nullptr, &ok).isEmpty());
        QVERIFY(!ok);
        QFile::remove(path());
        // The second case: a file that is not an index at all.
        QFile junk(path());
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("not an index");
        junk.close();
        ctl.reset(new SearchController);
        // With 0 entries required, settle only waits for the controller to go idle.
        QVERIFY(settle(ctl.get(), 0));
        QCOMPARE(ctl->entryCount(), 0);
        ctl->search(QStringLiteral("林"));
        QVERIFY(ctl->results().isEmpty());
    }
};

QTEST_MAIN(TstSearchIndex)
#include "tst_searchindex.moc"
