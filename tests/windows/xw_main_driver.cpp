// The program with a test hand for the process tests of the main window: the
// same start-up (AppStartup::run), plus, from "driver.ini" beside it, the API
// server to use and one scripted action that is used up on the first start:
//   close - sign in as the demo teacher, then close the main window;
//   401   - sign in, then send two feedback calls (the server answers 401) and
//           answer every message box, noting its text in "dialogs.txt".
// Every start notes its process id in "started/<pid>", and "login/<pid>" once
// its login window shows.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QQuickItem>
#include <QSettings>
#include <QTimer>
#include <QtTest>

#include "tests/support/UiTestSupport.h"
#include "views/AppStartup.h"
#include "webapi/base/WebApiBase.h"
#include "windows/WndLogin.h"
#include "windows/WndMain.h"
#include "windows/WndMsgDialog.h"

namespace {

QString besideMe(const QString& name)
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
}

void touch(const QString& folder, qint64 pid)
{
    QDir().mkpath(besideMe(folder));
    QFile f(besideMe(folder + QLatin1Char('/') + QString::number(pid)));
    f.open(QIODevice::WriteOnly);
}

void install()
{
    const qint64 pid = QCoreApplication::applicationPid();
    touch(QStringLiteral("started"), pid);
    QSettings ini(besideMe(QStringLiteral("driver.ini")), QSettings::IniFormat);
    const QString api = ini.value(QStringLiteral("api")).toString();
    if (!api.isEmpty())
        WebApiBase::setBaseUrlForTests(api);
    const QString action = ini.value(QStringLiteral("action")).toString();
    ini.remove(QStringLiteral("action"));
    ini.sync();

    auto* timer = new QTimer(QCoreApplication::instance());
    timer->setInterval(100);
    auto loggedIn = std::make_shared<bool>(false);
    auto acted = std::make_shared<bool>(false);
    auto loginSeen = std::make_shared<bool>(false);
    QObject::connect(timer, &QTimer::timeout, [=]() {
        if (auto* login = UiTest::exposedWindow<WndLogin>()) {
            if (!*loginSeen) {
                *loginSeen = true;
                touch(QStringLiteral("login"), pid);
            }
            if (!action.isEmpty() && !*loggedIn) {
                *loggedIn = true;
                login->doLogin(QStringLiteral("13800138000"), QStringLiteral("demo1234"), false);
            }
        }
        if (auto* dialog = UiTest::exposedWindow<WndMsgDialog>()) {
            QFile log(besideMe(QStringLiteral("dialogs.txt")));
            if (log.open(QIODevice::Append))
                log.write(dialog->property("info").toString().toUtf8() + '\n');
            if (auto* ok = dialog->findChild<QQuickItem*>(QStringLiteral("btnOK")))
                QTest::mouseClick(dialog, Qt::LeftButton, Qt::NoModifier,
                    ok->mapToScene(QPointF(ok->width() / 2, ok->height() / 2)).toPoint());
        }
        auto* main = UiTest::exposedWindow<WndMain>();
        if (!main || *acted || action.isEmpty())
            return;
        *acted = true;
        if (action == QLatin1String("close")) {
            main->close();
        } else if (action == QLatin1String("401")) {
            main->sendFeed(QStringLiteral("a"));
            main->sendFeed(QStringLiteral("b"));
        }
    });
    timer->start();
}

} // namespace

int main(int argc, char* argv[])
{
    return AppStartup::run(argc, argv, install);
}
