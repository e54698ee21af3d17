// The program as it starts for a user (AppStartup::run), told where the API
// server is (XW_BENCH_API) and printing one line the moment each stage of the
// start is reached, so the benchmark can time them from outside:
//   XWPHASE main      main() is reached (the libraries are loaded)
//   XWPHASE app       the application object and global object exist
//   XWPHASE splash    the splash window drew its first frame
//   XWPHASE version   the version check was answered
//   XWPHASE hosts     the host list was answered
//   XWPHASE login     the login window exists
//   XWSHOWN           the login window drew its first frame
#include <QCoreApplication>
#include <QQuickWindow>

#include <cstdio>

#include "app/AppGlobal.h"
#include "views/AppStartup.h"
#include "webapi/base/WebApiBase.h"
#include "windows/WndLogin.h"
#include "windows/WndSplash.h"

namespace {

void say(const char* line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

// Hooks the windows as they appear.
class Watcher : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Expose && event->type() != QEvent::Show)
            return false;
        if (auto* splash = qobject_cast<WndSplash*>(watched)) {
            if (!m_splash) {
                m_splash = true;
                connect(splash, &QQuickWindow::frameSwapped, this, [this] {
                    if (!m_splashDrawn)
                        say("XWPHASE splash");
                    m_splashDrawn = true;
                });
                connect(splash, &LNQuickWindow::stateNotify, this, [](int id) {
                    if (id == WndSplash::NS_StartupDone)
                        say("XWPHASE version");
                });
            }
        } else if (auto* login = qobject_cast<WndLogin*>(watched)) {
            if (!m_login) {
                m_login = true;
                say("XWPHASE login");
                connect(login, &QQuickWindow::frameSwapped, this, [this] {
                    if (!m_loginDrawn)
                        say("XWSHOWN");
                    m_loginDrawn = true;
                });
            }
        }
        return false;
    }

private:
    bool m_splash = false;
    bool m_login = false;
    bool m_splashDrawn = false;
    bool m_loginDrawn = false;
};

} // namespace

int main(int argc, char* argv[])
{
    say("XWPHASE main");
    return AppStartup::run(argc, argv, [] {
        const QByteArray api = qgetenv("XW_BENCH_API");
        if (!api.isEmpty())
            WebApiBase::setBaseUrlForTests(QString::fromUtf8(api));
        say("XWPHASE app");
        QCoreApplication::instance()->installEventFilter(new Watcher(QCoreApplication::instance()));
        QObject::connect(AppGlobal::instance(), &AppGlobal::networkHostsChanged, [] { say("XWPHASE hosts"); });
    });
}
