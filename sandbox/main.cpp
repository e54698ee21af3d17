// xw-sandbox: stands in for the platform API server and the video host on
// 127.0.0.1, for the run script and the tests.
#include "sandbox/SandboxAccounts.h"
#include "sandbox/SandboxApiServer.h"
#include "sandbox/SandboxClasses.h"
#include "sandbox/SandboxContent.h"
#include "sandbox/SandboxFaults.h"
#include "sandbox/SandboxLog.h"
#include "sandbox/SandboxMediaLibrary.h"
#include "sandbox/SandboxMediaServer.h"
#include "sandbox/SandboxOptions.h"
#include "sandbox/SandboxSchool.h"
#include "sandbox/SandboxStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonObject>
#include <csignal>
#include <cstdio>
#include <thread>
#include <unistd.h>

namespace {

void onSignal(int)
{
    // Ends at once: waiting for the servers' worker threads would mean waiting
    // out every idle keep-alive connection. SQLite keeps committed state safe.
    _exit(0);
}

using Auth = SandboxApiServer::Auth;

// Registers the fixed routes. The server keeps only pointers and references to these objects, so
// they must outlive it; in main they are locals that live until return.
void addRoutes(SandboxApiServer& api, SandboxAccounts& accounts, SandboxClasses& classes, SandboxSchool& school,
    SandboxContent& content)
{
    const QString v1 = QStringLiteral("pc/v1/");
    const QString v2 = QStringLiteral("pc/v2/");
    const QString user = QStringLiteral("api/v1/");
    using namespace std::placeholders;
    // Wraps a member pointer and a raw object pointer in a callable that takes a SandboxCall; it
    // takes no ownership of the object.
    auto bind = [](auto member, auto* object) {
        return [member, object](const SandboxCall& c) { return (object->*member)(c); };
    };

    // The account routes use Auth::Sign because they are called before a token exists; only
    // password reset also requires a token.
    api.addRoute(user, QStringLiteral("user/login"), Auth::Sign, bind(&SandboxAccounts::login, &accounts));
    api.addRoute(user, QStringLiteral("user/register"), Auth::Sign, bind(&SandboxAccounts::registerUser, &accounts));
    api.addRoute(user, QStringLiteral("user/sendsms"), Auth::Sign, bind(&SandboxAccounts::sendSms, &accounts));
    api.addRoute(
        user, QStringLiteral("user/forget/password"), Auth::Sign, bind(&SandboxAccounts::forgetPassword, &accounts));
    api.addRoute(user, QStringLiteral("user/reset/password"), Auth::SignAndToken,
        bind(&SandboxAccounts::resetPassword, &accounts));

    // All class and homework routes require a token; the v1 and v2 prefixes are mixed per route.
    api.addRoute(
        v2, QStringLiteral("class/offschool/create"), Auth::Token, bind(&SandboxClasses::createClass, &classes));
    api.addRoute(v1, QStringLiteral("class/count"), Auth::Token, bind(&SandboxClasses::classCount, &classes));
    api.addRoute(v1, QStringLiteral("class/list"), Auth::Token, bind(&SandboxClasses::classList, &classes));
    api.addRoute(v1, QStringLiteral("class/member/count"), Auth::Token, bind(&SandboxClasses::memberCount, &classes));
    api.addRoute(v1, QStringLiteral("class/grade/list"), Auth::Token, bind(&SandboxClasses::gradeList, &classes));
    api.addRoute(
        v1, QStringLiteral("class/class/list"), Auth::Token, bind(&SandboxClasses::internalClassList, &classes));
    api.addRoute(v1, QStringLiteral("class/member/list"), Auth::Token, bind(&SandboxClasses::memberList, &classes));
    api.addRoute(v1, QStringLiteral("class/delete"), Auth::Token, bind(&SandboxClasses::deleteClass, &classes));
    api.addRoute(v2, QStringLiteral("teacher/homework/offschool/assign"), Auth::Token,
        bind(&SandboxClasses::assignHomework, &classes));
    api.addRoute(
        v1, QStringLiteral("teacher/homework/delete"), Auth::Token, bind(&SandboxClasses::deleteHomework, &classes));
    api.addRoute(
        v1, QStringLiteral("teacher/homework/list"), Auth::Token, bind(&SandboxClasses::homeworkList, &classes));
    api.addRoute(
        v1, QStringLiteral("teacher/homework/check"), Auth::Token, bind(&SandboxClasses::homeworkCheck, &classes));
    api.addRoute(
        v1, QStringLiteral("teacher/homework/remark"), Auth::Token, bind(&SandboxClasses::remarkHomework, &classes));
    api.addRoute(v1, QStringLiteral("student/homework/detail"), Auth::Token,
        bind(&SandboxClasses::studentHomeworkDetail, &classes));

    // Called before sign-in (splash window) or with no fields at all.
    api.addRoute(v1, QStringLiteral("offschool/version"), Auth::None, bind(&SandboxSchool::checkVersion, &school));
    api.addRoute(v1, QStringLiteral("offschool/network/list"), Auth::None, bind(&SandboxSchool::networkList, &school));
    api.addRoute(v1, QStringLiteral("school/version"), Auth::None, bind(&SandboxSchool::schoolVersion, &school));
    // Unlike the three routes above it, the remaining school routes require a token.
    api.addRoute(v1, QStringLiteral("material/check/qianbi"), Auth::Token, bind(&SandboxSchool::checkQianbi, &school));
    api.addRoute(v1, QStringLiteral("offschool/feed"), Auth::Token, bind(&SandboxSchool::feed, &school));
    api.addRoute(v2, QStringLiteral("log/report"), Auth::Token, bind(&SandboxSchool::reportLog, &school));

    // e is captured by value so its path stays valid after the loop; only the path is passed to
    // answer(), not the prefix.
    for (const SandboxContent::Endpoint& e : content.endpoints())
        api.addRoute(e.prefix, e.path, e.needsToken ? Auth::Token : Auth::None,
            [&content, e](const SandboxCall& c) { return content.answer(e.path, c); });
}

} // namespace

int main(int argc, char* argv[])
{
    // The application object is created first so that arguments() and applicationDirPath() are
    // available below.
    QCoreApplication app(argc, argv);
    SandboxOptions options;
    QString error;
    bool help = false;
    // Usage errors exit with status 2 and print the usage text on stderr; setup failures further
    // down use status 1.
    if (!options.parse(app.arguments(), &error, &help)) {
        std::fprintf(stderr, "xw-sandbox: %s\n%s", qPrintable(error), qPrintable(SandboxOptions::usage()));
        return 2;
    }
    // --help prints usage on stdout and exits 0 before anything is created on disk or bound.
    if (help) {
        std::fputs(qPrintable(SandboxOptions::usage()), stdout);
        return 0;
    }
    SandboxFaults faults;
    // Each fault spec is checked in turn; the first bad one stops startup with status 2.
    for (const QString& spec : options.faults) {
        if (!faults.addFromSpec(spec, &error)) {
            std::fprintf(stderr, "xw-sandbox: %s\n", qPrintable(error));
            return 2;
        }
    }
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(options.dataDir)) {
        std::fprintf(stderr, "xw-sandbox: cannot create %s\n", qPrintable(options.dataDir));
        return 1;
    }
    // With no media folder given, it defaults to sandbox-media beside the executable's parent
    // folder.
    if (options.mediaDir.isEmpty())
        options.mediaDir
            = QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../sandbox-media"));

    SandboxMediaLibrary library(options.mediaDir);
    if (!library.prepare(options.hugeVideo, &error)) {
        std::fprintf(stderr, "xw-sandbox: media: %s\n", qPrintable(error));
        return 1;
    }
    SandboxMediaServer media(library);
    media.setMd5Mode(options.md5);
    // The media server is bound before the store and the content, because accounts, classes and
    // content all receive mediaBase. That URL uses the port bind() returns, not the requested one.
    const int mediaPort = media.bind(options.mediaPort);
    if (mediaPort <= 0) {
        std::fprintf(stderr, "xw-sandbox: cannot listen on 127.0.0.1:%d\n", options.mediaPort);
        return 1;
    }
    const QString mediaBase = QStringLiteral("http://127.0.0.1:%1/").arg(mediaPort);

    SandboxStore store;
    if (!store.open(QDir(options.dataDir).filePath(QStringLiteral("sandbox.db")), &error)) {
        std::fprintf(stderr, "xw-sandbox: database: %s\n", qPrintable(error));
        return 1;
    }
    SandboxAccounts accounts(store, mediaBase);
    SandboxClasses classes(store, accounts, mediaBase);
    SandboxSchool school(store, mediaPort, options.update);
    // All schemas are created before any seeding; school gets a schema but no seed call.
    accounts.createSchema();
    classes.createSchema();
    school.createSchema();
    accounts.seed();
    classes.seed();
    SandboxContent content(mediaBase);
    // Any content load error stops startup with status 1 before the API server exists.
    if (!content.load(&error)) {
        std::fprintf(stderr, "xw-sandbox: content: %s\n", qPrintable(error));
        return 1;
    }

    SandboxApiServer api(accounts, faults);
    addRoutes(api, accounts, classes, school, content);
    // A missing or non-numeric ms becomes 0 through toInt(); whether the endpoint and mode are
    // valid is left to faults.set().
    api.addAdmin(QStringLiteral("fault"), [&faults](const QMap<QString, QString>& f) {
        QString message;
        if (!faults.set(f.value(QStringLiteral("endpoint")), f.value(QStringLiteral("mode")),
                f.value(QStringLiteral("ms")).toInt(), &message))
            return SandboxReply::fail(400, message);
        return SandboxReply::ok(QJsonObject());
    });
    // Clears faults for the endpoint field as given, and always replies with success.
    api.addAdmin(QStringLiteral("fault/clear"), [&faults](const QMap<QString, QString>& f) {
        faults.clear(f.value(QStringLiteral("endpoint")));
        return SandboxReply::ok(QJsonObject());
    });
    api.addAdmin(QStringLiteral("update"), [&school](const QMap<QString, QString>& f) {
        if (!school.setUpdateMode(f.value(QStringLiteral("mode"))))
            return SandboxReply::fail(400, QStringLiteral("mode: none, optional or forced"));
        return SandboxReply::ok(QJsonObject());
    });
    api.addAdmin(QStringLiteral("md5"), [&media](const QMap<QString, QString>& f) {
        if (!media.setMd5Mode(f.value(QStringLiteral("mode"))))
            return SandboxReply::fail(400, QStringLiteral("mode: normal, omit or wrong"));
        return SandboxReply::ok(QJsonObject());
    });
    // The API port is bound only after every route and admin hook has been added.
    const int apiPort = api.bind(options.apiPort);
    if (apiPort <= 0) {
        std::fprintf(stderr, "xw-sandbox: cannot listen on 127.0.0.1:%d\n", options.apiPort);
        return 1;
    }

    // Handlers are installed only after both ports are bound, so a signal during setup still gets
    // the default action.
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    // The media server runs on its own thread while api.listen() blocks the main thread.
    std::thread mediaThread([&media] { media.listen(); });
    // Both sockets listen already (bind() does); connections wait in the backlog.
    SandboxLog::line(QStringLiteral("xw-sandbox api listening on http://127.0.0.1:%1/").arg(apiPort));
    SandboxLog::line(QStringLiteral("xw-sandbox media listening on http://127.0.0.1:%1/").arg(mediaPort));
    SandboxLog::line(
        QStringLiteral("xw-sandbox data %1, media %2").arg(QDir(options.dataDir).absolutePath(), library.folder()));
    api.listen();
    // These lines run only if api.listen() returns by itself: the media server is then stopped and
    // its thread joined before exit.
    media.stop();
    mediaThread.join();
    SandboxLog::line(QStringLiteral("xw-sandbox stopped"));
    return 0;
}
