// The homework controller against the sandbox: classes, assigning, the
// homework list, deletion, submissions page by page and reviews.
#include <QtTest>

#include "tests/support/ViewTestSupport.h"
#include "views/ViewZuoyeMgr.h"

using ViewTest::waitNotify;

// All slots share one signed-in sandbox and run in declaration order. Homework and reviews created
// here stay on the server: the review slots pick the next unreviewed submission, and
// assignListAndDeleteTheLast deletes what it adds.
class TstViewZuoyeMgr : public QObject
{
    Q_OBJECT

    SandboxProcess sandbox;

    static QString localDate(qint64 seconds)
    {
        // Seconds are formatted in the machine's local time zone as yyyy-MM-dd, so expected dates
        // follow the same zone the items use.
        return QDateTime::fromSecsSinceEpoch(seconds).toString(QStringLiteral("yyyy-MM-dd"));
    }

    int requests(const char* endpoint) { return sandbox.output().count(endpoint); }

    // classId loads the classes and returns the bid of the first class with that name. It returns
    // -1 both when the load fails and when no name matches, so a caller's QVERIFY(> 0) catches
    // either case.
    int classId(ViewZuoyeMgr& view, const QString& name)
    {
        QSignalSpy spy(&view, SIGNAL(stateNotify(int, int, QVariant)));
        view.loadClasses();
        if (waitNotify(spy, ViewZuoyeMgr::NTS_ClassLoaded) != 200)
            return -1;
        for (ViewBanjiMgrListItem* item : view.classList())
            if (item->banji_name() == name)
                return item->bid().toInt();
        return -1;
    }

    // The homework of the second-grade class: 17 submissions.
    int seventeenHandedIn(ViewZuoyeMgr& view)
    {
        const int bid = classId(view, QStringLiteral("二年级硬笔班"));
        QSignalSpy spy(&view, SIGNAL(stateNotify(int, int, QVariant)));
        view.loadBJZY(bid, 1);
        // The helper insists on exactly one homework for that class and returns its id, or -1
        // otherwise.
        if (waitNotify(spy, ViewZuoyeMgr::NTS_ZuoyeLoaded) != 200 || view.zyList()->count() != 1)
            return -1;
        return view.zyList()->at(0)->id().toInt();
    }

private slots:
    void initTestCase()
    {
        QString why;
        QVERIFY2(ViewTest::signIn(sandbox, &why), qPrintable(why));
    }

    void cleanupTestCase() { WebApiBase::setBaseUrlForTests(QString()); }

    void classesOfTheTeacher()
    {
        ViewZuoyeMgr view;
        QVERIFY(classId(view, QStringLiteral("一年级书法班")) > 0);
        // Unlike the class grid, this list has no add placeholder, so index 0 is already a real
        // class with 12 members.
        QCOMPARE(view.classList().size(), 3);
        QCOMPARE(view.classList().at(0)->member_count(), 12);
        QVERIFY(!view.classList().at(0)->isAddItem());

        // a failed load keeps the list
        QVERIFY(sandbox.setFault(QStringLiteral("class/list"), QStringLiteral("status500")));
        QSignalSpy spy(&view, SIGNAL(stateNotify(int, int, QVariant)));
        view.loadClasses();
        QVERIFY(waitNotify(spy, ViewZuoyeMgr::NTS_ClassLoaded) != 200);
        QCOMPARE(view.classList().size(), 3);
        QVERIFY(sandbox.clearFaults());
    }

    void homeworkListAsksForTwoHundredAndReadsDates()
    {
        ViewZuoyeMgr view;
        const int bid = classId(view, QStringLiteral("一年级书法班"));
        QSignalSpy spy(&view, SIGNAL(stateNotify(int, int, QVariant)));
        view.loadBJZY(bid, 1);
        QCOMPARE(waitNotify(spy, ViewZuoyeMgr::NTS_ZuoyeLoaded), 200);
        // Page 1 is requested with page_size 200, and the sandbox output shows both values. Two
        // homework items arrive, and the total also reports 2.
        QVERIFY(sandbox.output().contains(QStringLiteral("page=1 page_size=200").toUtf8()));
        QCOMPARE(view.zyList()->count(), 2);
        QCOMPARE(view.bjzyTotal(), 2);
        ViewZuoyeMgrBJZYItem* item = view.zyList()->at(0);
        QCOMPARE(item->bid(), QString::number(bid));
        QCOMPARE(item->type(), QStringLiteral("1"));
        QVERIFY(item->remark().contains(QStringLiteral("左右结构")));
        QCOMPARE(item->kwbt(), QStringLiteral("左右结构"));
        // The displayed start and end dates are the stored seconds rendered as local dates, in the
        // same form localDate produces.
        QCOMPARE(item->start_time(), localDate(item->storedStartTime().toLongLong()));
        QCOMPARE(item->end_time(), localDate(item->storedEndTime().toLongLong()));
        QVERIFY(QDate::fromString(item->start_time(), QStringLiteral("yyyy-MM-dd")).isValid());
    }

    void storedTimesReadAsLocalDates_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("review");
        // A stored "0" still yields a date for homework times and the back time. The post time,
        // though, shows the placeholder, because a time of zero counts as no review. An empty
        // stored value shows the placeholder everywhere, and any nonzero time shows its date
        // everywhere.
        QTest::newRow("epoch") << QStringLiteral("0") << localDate(0) << QStringLiteral("无");
        QTest::newRow("empty") << QString() << QStringLiteral("无") << QStringLiteral("无");
        QTest::newRow("a time") << QStringLiteral("1757030400") << localDate(1757030400) << localDate(1757030400);
    }

    void storedTimesReadAsLocalDates()
    {
        QFETCH(QString, stored);
        QFETCH(QString, date);
        QFETCH(QString, review);
        ViewZuoyeMgrBJZYItem homework;
        homework.setStoredTimes(stored, stored);
        QCOMPARE(homework.start_time(), date);
        QCOMPARE(homework.end_time(), date);
        ViewZuoyeMgrXSZYItem submission;
        submission.setStoredBackTime(stored);
        submission.setStoredPostTime(stored);
        QCOMPARE(submission.back_time(), date);
        QCOMPARE(submission.post_time(), review); // no review at the epoch
        // isReviewed is true exactly when the post time is not the placeholder.
        QCOMPARE(submission.isReviewed(), review != QStringLiteral("无"));
    }

    void assignListAndDeleteTheLast()
    {
        ViewZuoyeMgr view;
        const int bid = classId(view, QStringLiteral("暑期楷书班"));
        QSignalSpy spy(&view, SIGNAL(stateNotify(int, int, QVariant)));

        view.loadBJZY(bid, 1);
        QCOMPARE(waitNotify(spy, ViewZuoyeMgr::NTS_ZuoyeLoaded), 200);
        // The class starts with no homework, so the count after assigning comes only from this
        // test's own homework.
        QCOMPARE(view.zyList()->count(), 0);

        view.buzhiZY(bid, QStringLiteral("每天练习十个生字"));
        QCOMPARE(waitNotify(spy, ViewZuoyeMgr::NTS_ZuoyeSubmit), 200);
        // The assign request goes out with type=1, as the sandbox output shows.
        QVERIFY(sandbox.output().contains("type=1"));

        view.loadBJZY(bid, 1);
        QCOMPARE(waitNotify(spy, ViewZuoyeMgr::NTS_ZuoyeLoaded), 200);
        QCOMPARE(view.zyList()->count(), 1);
        QCOMPARE(view.zyList()->at(0)->remark(), QStringLiteral("每天练习十个生字"));
        const int workid = view.zyList()->at(0)->id().toInt();

        // Deleting an id that does not exist gives a non-200 code and leaves the one item.
        // Deleting the real id then empties the list again, so the class is back to no homework
        // for later runs.
        view.deleteBJZY(987654); // not there: nothing changes
        QVERIFY(waitNotify(spy, ViewZuoyeMgr::NTS_ZuoyeDelete) != 200);
        QCOMPARE(view.zyList()->count(), 1);

        view.deleteBJZY(workid);
        QCOMPARE(waitNotify(spy, ViewZuoyeMgr::NTS_ZuoyeDelete), 200);
        QCOMPARE(view.zyList()->count(), 0);
    }

    void seventeenSubmissionsMakeThreePages()
    {
        ViewZuoyeMgr view;
        const int workid = seventeenHandedIn(view);
        QVERIFY(workid > 0);
        QSignalSpy spy(&view, SIGNAL(stateNotify(int, int, QVariant)));
        QList<int> rows;
        for (int page = 1; page <= 3; ++page) {
            view.loadXSZY(workid, page, 8);
            QCOMPARE(waitNotify(spy, ViewZuoyeMgr::NTS_XSZYLoaded), 200);
            rows << view.xszyList()->count();
            QCOMPARE(view.xszyTotal(), 17);
        }
        // At 8 per page, 17 submissions give pages of 8, 8 and 1 rows. The page count is (17 + 7)
        // / 8 = 3.
        QCOMPARE(rows, (QList<int> { 8, 8, 1 }));
        QCOMPARE((view.xszyTotal() + 7) / 8, 3);
        QVERIFY(view.xszyDomain().startsWith(QStringLiteral("http://")));
        const QStringList urls = view.fileUrls(0);
        QVERIFY(!urls.isEmpty());
        // A file URL is the domain, a slash, and the file's path. Row 5 does not exist on the
        // one-row last page, so fileUrls returns an empty list for it.
        QCOMPARE(urls.at(0), view.xszyDomain() + QLatin1Char('/') + view.xszyList()->at(0)->files().at(0)->path());
        QVERIFY(view.fileUrls(5).isEmpty());
    }

    void aReviewUpdatesItsRowWithoutReloading()
    {
        ViewZuoyeMgr view;
        const int workid = seventeenHandedIn(view);
        QSignalSpy spy(&view, SIGNAL(stateNotify(int, int, QVariant)));
        view.loadXSZY(workid, 1, 8);
        QCOMPARE(waitNotify(spy, ViewZuoyeMgr::NTS_XSZYLoaded), 200);
        const int reviewedBefore = view.xszyReviewedCount();
        // nextUnreviewedRow(-1) gives the first unreviewed row on the page, and that row must show
        // no review and zero stars yet.
        QCOMPARE(reviewedBefore, 2); // the seed reviewed two
        const int row = view.nextUnreviewedRow(-1);
        QVERIFY(row >= 0);
        ViewZuoyeMgrXSZYItem* item = view.xszyList()->at(row);
        QCOMPARE(item->post_time(), QStringLiteral("无"));
        QCOMPARE(item->star_rating(), QStringLiteral("0"));
        view.setDraft(workid, item->uid(), QStringLiteral("写得"), 0);

        QSignalSpy changed(view.xszyList(), &QAbstractItemModel::dataChanged);
        QSignalSpy count(&view, &ViewZuoyeMgr::xszyReviewedCountChanged);
        const int checks = requests("teacher/homework/check");
        const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
        view.pingJiaXSZY(workid, item->uid().toInt(), QStringLiteral("写得工整，继续努力"), 4);
        QCOMPARE(waitNotify(spy, ViewZuoyeMgr::NTS_XSZYPJFinish), 200);
        // A successful review emits dataChanged exactly once, for that row alone. The row's stars,
        // remark and post time are updated in place, and the reviewed count rises by one.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toModelIndex().row(), row);
        QCOMPARE(changed.at(0).at(1).toModelIndex().row(), row);
        QVERIFY(count.count() >= 1);
        QCOMPARE(view.xszyReviewedCount(), reviewedBefore + 1);
        QCOMPARE(item->star_rating(), QStringLiteral("4"));
        QCOMPARE(item->work_remark(), QStringLiteral("写得工整，继续努力"));
        QVERIFY(item->post_time() != QStringLiteral("无"));
        QVERIFY(item->storedPostTime().toLongLong() > 0); // the reply's server time
        // The post date comes from the server time in the reply, so the check accepts either today
        // or the day before.
        QVERIFY(
            item->post_time() == today || item->post_time() == QDate::currentDate().addDays(-1).toString(Qt::ISODate));
        const int role = view.xszyList()->roleNames().key("post_time");
        QCOMPARE(view.xszyList()->data(view.xszyList()->index(row), role).toString(), item->post_time());
        // The unchanged request count shows the row was updated without reloading the list. The
        // draft is removed once the review has been sent.
        QCOMPARE(requests("teacher/homework/check"), checks); // no reload
        QVERIFY(view.draft(workid, item->uid()).isEmpty()); // sent: the draft is done
        QVERIFY(view.nextUnreviewedRow(-1) != row);

        // the review is stored on the server
        view.loadXSZY(workid, 1, 8);
        QCOMPARE(waitNotify(spy, ViewZuoyeMgr::NTS_XSZYLoaded), 200);
        // After a reload the same row still shows 4 stars, which shows the review was stored on
        // the server.
        QCOMPARE(view.xszyList()->at(row)->star_rating(), QStringLiteral("4"));
    }

    void aFailedReviewChangesNothingAndKeepsTheDraft()
    {
        ViewZuoyeMgr view;
        const int workid = seventeenHandedIn(view);
        QSignalSpy spy(&view, SIGNAL(stateNotify(int, int, QVariant)));
        view.loadXSZY(workid, 2, 8);
        QCOMPARE(waitNotify(spy, ViewZuoyeMgr::NTS_XSZYLoaded), 200);
        const int row = view.nextUnreviewedRow(-1);
        QVERIFY(row >= 0);
        ViewZuoyeMgrXSZYItem* item = view.xszyList()->at(row);
        const QString uid = item->uid();
        view.setDraft(workid, item->uid(), QStringLiteral("横画再平一些"), 3);
        QSignalSpy changed(view.xszyList(), &QAbstractItemModel::dataChanged);

        // With the review endpoint failing, no row changes and the post time stays the
        // placeholder. The draft keeps both its remark and its star count.
        QVERIFY(sandbox.setFault(QStringLiteral("teacher/homework/remark"), QStringLiteral("status500")));
        view.pingJiaXSZY(workid, item->uid().toInt(), QStringLiteral("横画再平一些"), 3);
        QVERIFY(waitNotify(spy, ViewZuoyeMgr::NTS_XSZYPJFinish) != 200);
        QVERIFY(sandbox.clearFaults());
        QCOMPARE(changed.count(), 0);
        QCOMPARE(item->post_time(), QStringLiteral("无"));
        const QVariantMap draft = view.draft(workid, item->uid());
        QCOMPARE(draft.value(QStringLiteral("remark")).toString(), QStringLiteral("横画再平一些"));
        QCOMPARE(draft.value(QStringLiteral("star")).toInt(), 3);

        // sending again succeeds and drops the draft
        view.pingJiaXSZY(workid, item->uid().toInt(), QStringLiteral("横画再平一些"), 3);
        QCOMPARE(waitNotify(spy, ViewZuoyeMgr::NTS_XSZYPJFinish), 200);
        // The retry succeeds, emits one row change, and drops the draft.
        QCOMPARE(changed.count(), 1);
        QVERIFY(view.draft(workid, item->uid()).isEmpty());

        // a review of a student not on the loaded page still succeeds; no row changes
        view.loadXSZY(workid, 3, 8);
        QCOMPARE(waitNotify(spy, ViewZuoyeMgr::NTS_XSZYLoaded), 200);
        QSignalSpy changedPage3(view.xszyList(), &QAbstractItemModel::dataChanged);
        QVERIFY(view.xszyList()->at(0)->uid() != uid);
        // The reviewed student is on page 2, not on the loaded page 3. Reviewing them still
        // succeeds, but no row emits dataChanged.
        view.pingJiaXSZY(workid, uid.toInt(), QStringLiteral("结构再紧凑些"), 2);
        QCOMPARE(waitNotify(spy, ViewZuoyeMgr::NTS_XSZYPJFinish), 200);
        QCOMPARE(changedPage3.count(), 0);
    }

    void draftsAreKeptPerSubmission()
    {
        ViewZuoyeMgr view;
        // A draft that was never set reads as an empty map.
        QVERIFY(view.draft(1, QStringLiteral("7")).isEmpty());
        view.setDraft(1, QStringLiteral("7"), QStringLiteral("好"), 5);
        // Drafts are keyed by homework id and student id together, so student "7" keeps separate
        // drafts under homework 1 and homework 2.
        view.setDraft(2, QStringLiteral("7"), QStringLiteral("差"), 1);
        QCOMPARE(view.draft(1, QStringLiteral("7")).value(QStringLiteral("remark")).toString(), QStringLiteral("好"));
        QCOMPARE(view.draft(2, QStringLiteral("7")).value(QStringLiteral("star")).toInt(), 1);
        // Setting an empty remark with zero stars removes the draft entirely.
        view.setDraft(1, QStringLiteral("7"), QString(), 0); // emptied
        QVERIFY(view.draft(1, QStringLiteral("7")).isEmpty());
    }
};

// QTEST_MAIN supplies main(), and the .moc include is needed for the Q_OBJECT class declared in
// this file.
QTEST_MAIN(TstViewZuoyeMgr)
#include "tst_viewzuoyemgr.moc"
