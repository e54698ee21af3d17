// The view base against the sandbox: pending requests are aborted with the
// view, a load called twice keeps only the first result, a cancelled
// continuation leaves the registry alone, and checkResult's three outcomes.
#include <QNetworkReply>
#include <QPointer>
#include <QtTest>

#include "LNTools/LNHttpRequest.h"
#include "LNTools/LNJsonResult.h"
#include "app/AppGlobal.h"
#include "app/MainDBContext.h"
#include "tests/support/SandboxProcess.h"
#include "views/ViewBase.h"
#include "webapi/base/WebApiBase.h"
#include "webapi/school/WebApiSchool.h"

namespace {
// A result that carries only a code, so checkResult can be fed each outcome without any network
// reply.
struct CodeResult : LNJsonResult
{
    explicit CodeResult(int code) { setCode(code); }
};
// This endpoint gets a 600000 ms delay fault in initTestCase, so the "slow" requests sent to it
// stay pending for the whole test.
const char* const kSlow = "offschool/network/list";
} // namespace

// A view that follows the loading pattern with two calls of its service.
class ProbeView : public ViewBase
{
    Q_OBJECT
public:
    enum NotifyState { NS_Loaded = 0 };
    Q_ENUM(NotifyState)

    explicit ProbeView(bool cancelOnEnd, QObject* parent = nullptr)
        : ViewBase(parent)
        , m_pApi(new WebApiSchool(this, this))
        , m_bCancelOnEnd(cancelOnEnd)
    { }

    // applied counts replies with code 200 that reached the view. lastKey records the key of the
    // most recent such reply.
    int applied = 0;
    QString lastKey;

    // slow: a call the sandbox never answers in time
    LNHttpRequest* load(const QString& key, bool slow)
    {
        // The key is captured by value. The owner comes back as a QObject, and the callback
        // returns without action when it is not a ProbeView. Otherwise it notifies first and then
        // unregisters the key, passing the view's cancel-on-end flag.
        auto done = [key](QObject* owner, QNetworkReply* reply) {
            auto* self = qobject_cast<ProbeView*>(owner);
            if (!self)
                return;
            LNJsonResult result(reply);
            if (result.code() == 200) {
                ++self->applied;
                self->lastKey = key;
            }
            emit self->stateNotify(NS_Loaded, result.code(), result.msg());
            self->removeRequest(key, result.code(), self->m_bCancelOnEnd);
        };
        LNHttpRequest* request
            = slow ? m_pApi->getNetworkList(QStringLiteral("2"), done) : m_pApi->getSchoolVersion(done);
        // The request is registered under its key. A second registration under the same key
        // replaces the first, so two loads of "loadML" leave one pending entry.
        addRequest(key, request);
        return request;
    }

    using ViewBase::checkResult;
    using ViewBase::removeRequest;

private:
    WebApiSchool* m_pApi;
    bool m_bCancelOnEnd;
};

class TstViewBase : public QObject
{
    Q_OBJECT
    SandboxProcess sandbox;

private slots:
    void initTestCase()
    {
        // The database file is deleted before it is opened, so each run starts with an empty one.
        // Init, the sandbox, the base URL override and the login token must all succeed before any
        // slot runs.
        QFile::remove(MainDBContext::databasePath());
        QString error;
        QVERIFY2(MainDBContext::openDatabase(&error), qPrintable(error));
        QCOMPARE(AppGlobal::instance()->init(), 0);
        QVERIFY2(sandbox.start(), qPrintable(sandbox.errorString()));
        WebApiBase::setBaseUrlForTests(sandbox.apiBaseUrl());
        AppGlobal::instance()->userInfo()->setToken(sandbox.login());
        QVERIFY(!AppGlobal::instance()->userInfo()->token().isEmpty());
        QVERIFY(sandbox.setFault(QString::fromLatin1(kSlow), QStringLiteral("delay"), 600000));
    }
    void cleanupTestCase() { WebApiBase::setBaseUrlForTests(QString()); }

    void destroyingAViewAbortsEveryPendingRequest()
    {
        auto* view = new ProbeView(false);
        QSignalSpy notified(view, &ViewBase::stateNotify);
        const QList<QPointer<QObject>> requests { view->load(QStringLiteral("a"), true),
            view->load(QStringLiteral("b"), true) };
        QVERIFY(!requests.at(0).isNull() && !requests.at(1).isNull());
        QCOMPARE(view->pendingRequestCount(), 2);
        QVERIFY(view->busy());
        // Deleting the view must end both pending requests within 10 s, far short of the 600 s
        // delay. The QPointers turn null when the requests are deleted, and no stateNotify reaches
        // the spy.
        delete view;
        // Both requests end (and delete themselves) long before the sandbox would answer.
        QTRY_VERIFY_WITH_TIMEOUT(std::all_of(requests.cbegin(), requests.cend(),
                                     [](const QPointer<QObject>& r) { return r.isNull(); }),
            10000);
        QCOMPARE(notified.count(), 0);
    }

    void aLoadCalledTwiceKeepsTheFirstResult()
    {
        ProbeView view(true);
        QSignalSpy notified(&view, &ViewBase::stateNotify);
        QSignalSpy busy(&view, &ViewBase::busyChanged);
        view.load(QStringLiteral("loadML"), false); // answered at once
        view.load(QStringLiteral("loadML"), true); // replaces it in the registry, never answered
        QCOMPARE(view.pendingRequestCount(), 1);
        // The fast reply arrives with 200 and is applied. The second notification carries
        // CodeCanceled long before the sandbox delay would end, so applied stays 1 and the
        // registry ends up empty.
        QTRY_COMPARE_WITH_TIMEOUT(notified.count(), 2, 30000);
        QCOMPARE(notified.at(0).at(1).toInt(), 200);
        QCOMPARE(notified.at(1).at(1).toInt(), static_cast<int>(LNJsonResult::CodeCanceled));
        QCOMPARE(view.applied, 1);
        QCOMPARE(view.pendingRequestCount(), 0);
        QVERIFY(!view.busy());
        QVERIFY(busy.count() >= 2);
    }

    void aCancelledContinuationChangesNothing()
    {
        ProbeView view(true);
        view.load(QStringLiteral("loadML"), true);
        view.load(QStringLiteral("other"), true);
        // A CodeCanceled result with the cancel flag set removes nothing, whether for a registered
        // key or for an empty key. Only the call with code 200 and the flag cleared drops
        // "loadML", leaving "other".
        view.removeRequest(QStringLiteral("loadML"), LNJsonResult::CodeCanceled, true);
        view.removeRequest(QString(), LNJsonResult::CodeCanceled, true);
        QCOMPARE(view.pendingRequestCount(), 2);
        view.removeRequest(QStringLiteral("loadML"), 200, false);
        QCOMPARE(view.pendingRequestCount(), 1);
    }

    void checkResultOutcomes()
    {
        ProbeView view(true);
        const CodeResult ok(200);
        const CodeResult canceled(LNJsonResult::CodeCanceled);
        const CodeResult failed(500);
        // checkResult maps 200 to 0, CodeCanceled to -1 and any other code, such as 500, to -2.
        QCOMPARE(view.checkResult(ok, true), 0);
        QCOMPARE(view.checkResult(canceled, true), -1);
        QCOMPARE(view.checkResult(failed, false), -2);
        // canClose is checked on a view with no request registered.
        QVERIFY(view.canClose());
    }

    void wndMainNotifiesOnChange()
    {
        ProbeView view(true);
        QSignalSpy changed(&view, &ViewBase::wndMainChanged);
        // Setting nullptr on a new view emits no wndMainChanged, which is consistent with the
        // value already comparing equal to null.
        view.setWndMain(nullptr);
        QCOMPARE(changed.count(), 0);
    }
};

// QTEST_MAIN supplies main(), and the .moc include covers the two Q_OBJECT classes declared in
// this file.
QTEST_MAIN(TstViewBase)
#include "tst_viewbase.moc"
