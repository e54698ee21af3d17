#pragma once
// Shared set-up of the view controller tests: a fresh configuration database,
// the global object, a sandbox on free ports and the demo teacher signed in.
#include <QDir>
#include <QSignalSpy>
#include <QtTest>

#include "app/AppGlobal.h"
#include "app/MainDBContext.h"
#include "app/UserInfo.h"
#include "tests/support/SandboxProcess.h"
#include "webapi/base/WebApiBase.h"

namespace ViewTest {

// Starts the sandbox and signs the demo teacher in; false with a reason on failure.
inline bool signIn(SandboxProcess& sandbox, QString* why)
{
    QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/userdata")).removeRecursively();
    QFile::remove(MainDBContext::databasePath());
    MainDBContext::closeDatabase();
    if (!MainDBContext::openDatabase(why))
        return false;
    if (AppGlobal::instance()->init() != 0) {
        *why = QStringLiteral("global object did not start");
        return false;
    }
    if (!sandbox.start()) {
        *why = sandbox.errorString();
        return false;
    }
    WebApiBase::setBaseUrlForTests(sandbox.apiBaseUrl());
    const QString token = sandbox.login();
    if (token.isEmpty()) {
        *why = QStringLiteral("demo teacher cannot sign in");
        return false;
    }
    AppGlobal::instance()->userInfo()->setToken(token);
    return true;
}

// Waits for the next stateNotify with `id` and returns its code (INT_MIN on timeout).
inline int waitNotify(QSignalSpy& spy, int id, int timeoutMs = 30000)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        while (!spy.isEmpty()) {
            const QList<QVariant> args = spy.takeFirst();
            if (args.at(0).toInt() == id)
                return args.at(1).toInt();
        }
        if (clock.elapsed() > timeoutMs || !spy.wait(int(qMax<qint64>(1, timeoutMs - clock.elapsed()))))
            if (spy.isEmpty())
                return INT_MIN;
    }
}

} // namespace ViewTest
