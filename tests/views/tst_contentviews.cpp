// The course, family and classics controllers against the stand-in platform
// server: what each load leaves in the properties, who owns what, and what a
// cancel or a failure changes.
#include "app/AppGlobal.h"
#include "app/UserInfo.h"
#include "tests/support/SandboxProcess.h"
#include "views/ViewChujiNew.h"
#include "views/ViewGuoxuejingdian.h"
#include "views/ViewHanzijiazu.h"
#include "views/ViewKaishukuaixie.h"
#include "views/ViewQimeng.h"
#include "views/ViewXingkai.h"
#include "webapi/base/WebApiBase.h"
#include "webapi/base/WebApiMetaTypes.h"

#include <QPointer>
#include <QtTest>

#include <functional>

using ViewFactory = std::function<ViewBase*()>;
// Registers std::function with the meta-type system, which QTest data columns need for addColumn
// and QFETCH.
Q_DECLARE_METATYPE(ViewFactory)

namespace {

// Milliseconds allowed for each single spy.wait in waitNotify.
constexpr int kWait = 30000;

// Waits for the next stateNotify with `id`; its code.
int waitNotify(QSignalSpy& spy, int id)
{
    // A match is removed with takeAt, so the next call for the same id finds the next emission.
    // Each wait restarts the 30 s, so unrelated emissions can extend the total. INT_MIN, the
    // result when a wait times out, matches no code a test compares against.
    for (;;) {
        for (int i = 0; i < spy.size(); ++i) {
            if (spy.at(i).at(0).toInt() == id)
                return spy.takeAt(i).at(1).toInt();
        }
        if (!spy.wait(kWait))
            return INT_MIN;
    }
}

// Null when the property is missing or holds no QObject.
QObject* objectProperty(QObject* o, const char* name)
{
    return o->property(name).value<QObject*>();
}

} // namespace

// One sandbox serves every slot. The logged-in token and base URL are set once, before any view is
// created.
class TestContentViews : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void catalogueLoads_data();
    void catalogueLoads();
    void detailReplacesAndDeletesTheEarlierOne_data();
    void detailReplacesAndDeletesTheEarlierOne();
    void unloadWhileTheDetailLoadsCancelsIt_data();
    void unloadWhileTheDetailLoadsCancelsIt();
    void failedDetailKeepsTheShownOne();

    void secondFamilyReplacesAndDeletesTheFirst();
    void failedFamilyLoadEmptiesTheListAndNotifies();
    void laterFamilyLoadWins();
    void classicsSectionsReplaceOnlyOnSuccess();
    void destroyingAViewWithPendingLoadsIsQuiet();

private:
    SandboxProcess m_sandbox;
};

// The base URL override and the login token are in place before any view exists, so every load in
// the slots goes to the sandbox.
void TestContentViews::initTestCase()
{
    WebApiMetaTypes::registerAll();
    QVERIFY2(m_sandbox.start(), qPrintable(m_sandbox.errorString()));
    WebApiBase::setBaseUrlForTests(m_sandbox.apiBaseUrl());
    QCOMPARE(AppGlobal::instance()->initUserInfo(), 0);
    const QString token = m_sandbox.login();
    QVERIFY(!token.isEmpty());
    AppGlobal::instance()->userInfo()->setToken(token);
}

// Clears the base URL override set in initTestCase.
void TestContentViews::cleanupTestCase()
{
    WebApiBase::setBaseUrlForTests(QString());
}

void TestContentViews::catalogueLoads_data()
{
    QTest::addColumn<ViewFactory>("make");
    QTest::addColumn<QString>("call"); // the load invokable, with the argument 2 where it takes one
    QTest::addColumn<int>("entries");
    // The sandbox: 21 beginner lessons, 24 regular-script, 21 running-script, 18 enlightenment.
    QTest::newRow("beginner") << ViewFactory([] { return new ViewChujiNew; }) << "loadML" << 21;
    QTest::newRow("regular script") << ViewFactory([] { return new ViewKaishukuaixie; }) << "loadML(2)" << 24;
    QTest::newRow("running script") << ViewFactory([] { return new ViewXingkai; }) << "loadML" << 21;
    QTest::newRow("enlightenment") << ViewFactory([] { return new ViewQimeng; }) << "loadML" << 18;
}

// Only the `(2)` suffix of `call` is checked. The load is called by name, so it must be invokable.
// Success is notify id 0 with code 200 and exactly one catsChanged. Each entry must be a QObject
// with a non-empty title.
void TestContentViews::catalogueLoads()
{
    QFETCH(ViewFactory, make);
    QFETCH(QString, call);
    QFETCH(int, entries);
    QScopedPointer<ViewBase> view(make());
    QSignalSpy notify(view.data(), &ViewBase::stateNotify);
    QSignalSpy changed(view.data(), SIGNAL(catsChanged()));
    if (call.endsWith(QLatin1String("(2)")))
        QVERIFY(QMetaObject::invokeMethod(view.data(), "loadML", Q_ARG(int, 2)));
    else
        QVERIFY(QMetaObject::invokeMethod(view.data(), "loadML"));
    QCOMPARE(waitNotify(notify, 0), 200);
    QCOMPARE(changed.size(), 1);
    const QVariant cats = view->property("cats");
    // Either a catalogue object with its "list" or the list itself.
    QObject* catalogue = cats.value<QObject*>();
    const QVariant list = catalogue ? catalogue->property("list") : cats;
    int n = 0;
    // QSequentialIterable walks whichever sequential container the variant holds.
    for (const QVariant& v : list.value<QSequentialIterable>()) {
        QObject* item = v.value<QObject*>();
        QVERIFY(item);
        QVERIFY(!item->property("title").toString().isEmpty());
        ++n;
    }
    QCOMPARE(n, entries);
}

void TestContentViews::detailReplacesAndDeletesTheEarlierOne_data()
{
    QTest::addColumn<ViewFactory>("make");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QString>("filled"); // a property the detail of a real lesson fills
    QTest::newRow("beginner") << ViewFactory([] { return new ViewChujiNew; }) << "info"
                              << "jxsfz";
    QTest::newRow("regular script") << ViewFactory([] { return new ViewKaishukuaixie; }) << "info"
                                    << "jxsfz";
    QTest::newRow("running script") << ViewFactory([] { return new ViewXingkai; }) << "catItem"
                                    << "shufa";
}

// The detail object must be parented to the view. A second load must install a different object
// and delete the first; QTRY allows that deletion to happen later. unloadMLInfo clears the
// property at once and must release the object.
void TestContentViews::detailReplacesAndDeletesTheEarlierOne()
{
    QFETCH(ViewFactory, make);
    QFETCH(QString, detail);
    QFETCH(QString, filled);
    const QByteArray prop = detail.toLatin1();
    QScopedPointer<ViewBase> view(make());
    QSignalSpy notify(view.data(), &ViewBase::stateNotify);
    QVERIFY(QMetaObject::invokeMethod(view.data(), "loadMLInfo", Q_ARG(int, 1)));
    QCOMPARE(waitNotify(notify, 1), 200);
    QPointer<QObject> first = objectProperty(view.data(), prop.constData());
    QVERIFY(first);
    QVERIFY(!first->property(filled.toLatin1().constData()).toString().isEmpty());
    QCOMPARE(first->parent(), view.data());

    QVERIFY(QMetaObject::invokeMethod(view.data(), "loadMLInfo", Q_ARG(int, 2)));
    QCOMPARE(waitNotify(notify, 1), 200);
    QObject* second = objectProperty(view.data(), prop.constData());
    QVERIFY(second);
    QVERIFY(second != first);
    QTRY_VERIFY(first.isNull());

    // Leaving the lesson releases its detail.
    QPointer<QObject> held = second;
    QVERIFY(QMetaObject::invokeMethod(view.data(), "unloadMLInfo"));
    QVERIFY(!objectProperty(view.data(), prop.constData()));
    QTRY_VERIFY(held.isNull());
}

void TestContentViews::unloadWhileTheDetailLoadsCancelsIt_data()
{
    // Reuses the same rows; the `filled` column goes unread here.
    detailReplacesAndDeletesTheEarlierOne_data();
}

// The unload comes right after the load, before any reply. The pending load must then report
// CodeCanceled under id 1, and no detail may be installed now or 300 ms later.
void TestContentViews::unloadWhileTheDetailLoadsCancelsIt()
{
    QFETCH(ViewFactory, make);
    QFETCH(QString, detail);
    QScopedPointer<ViewBase> view(make());
    QSignalSpy notify(view.data(), &ViewBase::stateNotify);
    QVERIFY(QMetaObject::invokeMethod(view.data(), "loadMLInfo", Q_ARG(int, 3)));
    QVERIFY(QMetaObject::invokeMethod(view.data(), "unloadMLInfo"));
    QCOMPARE(waitNotify(notify, 1), int(LNJsonResult::CodeCanceled));
    QVERIFY(!objectProperty(view.data(), detail.toLatin1().constData()));
    // Nothing arrives later either.
    QTest::qWait(300);
    QVERIFY(!objectProperty(view.data(), detail.toLatin1().constData()));
}

void TestContentViews::failedDetailKeepsTheShownOne()
{
    ViewKaishukuaixie view;
    QSignalSpy notify(&view, &ViewBase::stateNotify);
    view.loadMLInfo(1);
    // A failed later load, here of lesson 999, leaves the shown detail's pointer unchanged.
    QCOMPARE(waitNotify(notify, ViewKaishukuaixie::NS_MLInfoLoaded), 200);
    WebApiKaishuCategoryItemInfo* shown = view.info();
    view.loadMLInfo(999);
    const int code = waitNotify(notify, ViewKaishukuaixie::NS_MLInfoLoaded);
    QVERIFY(code != 200 && code != LNJsonResult::CodeCanceled);
    QCOMPARE(view.info(), shown);
}

// The sandbox has 3 families. Loading family 2 replaces family 1's items, and those items must be
// deleted.
void TestContentViews::secondFamilyReplacesAndDeletesTheFirst()
{
    ViewHanzijiazu view;
    QSignalSpy notify(&view, &ViewBase::stateNotify);
    view.loadClassList();
    QCOMPARE(waitNotify(notify, ViewHanzijiazu::NT_ClassLoaded), 200);
    QCOMPARE(view.clsList().size(), 3);

    view.loadClassItemList(1);
    QCOMPARE(waitNotify(notify, ViewHanzijiazu::NT_ClassItemLoaded), 200);
    QVERIFY(view.clsItemList().size() > 48); // more than one page
    QPointer<WebApiHanzijiazuClassItem> first = view.clsItemList().first();
    QCOMPARE(first->class_type(), QStringLiteral("1"));
    QVERIFY(!first->words().isEmpty());

    view.loadClassItemList(2);
    QCOMPARE(waitNotify(notify, ViewHanzijiazu::NT_ClassItemLoaded), 200);
    QVERIFY(!view.clsItemList().isEmpty());
    QCOMPARE(view.clsItemList().first()->class_type(), QStringLiteral("2"));
    QTRY_VERIFY(first.isNull());
}

// Unlike a failed detail load, a failed family load clears the list. It emits clsItemListChanged
// exactly once, counted after the spy was cleared.
void TestContentViews::failedFamilyLoadEmptiesTheListAndNotifies()
{
    ViewHanzijiazu view;
    QSignalSpy notify(&view, &ViewBase::stateNotify);
    QSignalSpy changed(&view, &ViewHanzijiazu::clsItemListChanged);
    view.loadClassItemList(3);
    QCOMPARE(waitNotify(notify, ViewHanzijiazu::NT_ClassItemLoaded), 200);
    QVERIFY(!view.clsItemList().isEmpty());
    changed.clear();

    view.loadClassItemList(42); // no such family
    const int code = waitNotify(notify, ViewHanzijiazu::NT_ClassItemLoaded);
    QVERIFY(code != 200 && code != LNJsonResult::CodeCanceled);
    QCOMPARE(changed.size(), 1);
    QVERIFY(view.clsItemList().isEmpty());
}

void TestContentViews::laterFamilyLoadWins()
{
    // Opening another family before the first arrived must not show the first.
    ViewHanzijiazu view;
    QSignalSpy notify(&view, &ViewBase::stateNotify);
    view.loadClassItemList(1);
    view.loadClassItemList(3);
    // The first load ends as CodeCanceled, and only family 3's items are shown.
    QCOMPARE(waitNotify(notify, ViewHanzijiazu::NT_ClassItemLoaded), int(LNJsonResult::CodeCanceled));
    QCOMPARE(waitNotify(notify, ViewHanzijiazu::NT_ClassItemLoaded), 200);
    QVERIFY(!view.clsItemList().isEmpty());
    QCOMPARE(view.clsItemList().first()->class_type(), QStringLiteral("3"));
}

// A failed chapter load, 99, keeps the same pointers in the list. A successful one, 3, replaces
// the list with 2 items of class 3 and deletes the old items.
void TestContentViews::classicsSectionsReplaceOnlyOnSuccess()
{
    ViewGuoxuejingdian view;
    QSignalSpy notify(&view, &ViewBase::stateNotify);
    view.loadGXMulu(2);
    QCOMPARE(waitNotify(notify, ViewGuoxuejingdian::NTS_MuluLoaded), 200);
    QCOMPARE(view.muluList().size(), 20);

    view.loadGXSec(2, 1);
    QCOMPARE(waitNotify(notify, ViewGuoxuejingdian::NTS_ZhangjieLoaded), 200);
    const QList<WebApiGuoxuejingdianZJListItem*> first = view.zhangjieList();
    QCOMPARE(first.size(), 4);
    QVERIFY(first.first()->video_url().endsWith(QLatin1String(".mp4")));

    view.loadGXSec(2, 99); // no such chapter
    const int code = waitNotify(notify, ViewGuoxuejingdian::NTS_ZhangjieLoaded);
    QVERIFY(code != 200 && code != LNJsonResult::CodeCanceled);
    QCOMPARE(view.zhangjieList(), first);

    QPointer<WebApiGuoxuejingdianZJListItem> old = first.first();
    view.loadGXSec(2, 3);
    QCOMPARE(waitNotify(notify, ViewGuoxuejingdian::NTS_ZhangjieLoaded), 200);
    QCOMPARE(view.zhangjieList().size(), 2);
    QCOMPARE(view.zhangjieList().first()->class_type(), 3);
    QTRY_VERIFY(old.isNull());
}

// Two loads are still in flight when the view is deleted. The 300 ms wait lets their replies
// arrive, and the slot passes if that processing runs without a crash. The guard is null as soon
// as delete returns.
void TestContentViews::destroyingAViewWithPendingLoadsIsQuiet()
{
    auto* view = new ViewKaishukuaixie;
    QPointer<ViewKaishukuaixie> guard = view;
    view->loadML(2);
    view->loadMLInfo(1);
    delete view;
    QTest::qWait(300); // replies that were in flight arrive at no one
    QVERIFY(guard.isNull());
}

// QTEST_MAIN supplies main(). The .moc include is needed for the Q_OBJECT class declared in this
// .cpp.
QTEST_MAIN(TestContentViews)
#include "tst_contentviews.moc"
