// Latency of a small multipart API call (the version check) from the client to
// the sandbox on loopback, against curl posting the same multipart form to the
// same server over one kept-alive connection, measured in the same run.
#include "LNTools/LNHttpClient.h"
#include "LNTools/LNHttpRequest.h"
#include "LNTools/LNJsonResult.h"
#include "app/AppGlobal.h"
#include "bench/support/BenchSummary.h"
#include "tests/sandbox/SandboxProcess.h"
#include "webapi/base/WebApiBase.h"
#include "webapi/school/WebApiSchool.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const int kCalls = 100;

double median(std::vector<double> v)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// One version check through the client; its wall time in ms, -1 on failure.
double clientCall(WebApiSchool& school)
{
    QEventLoop loop;
    int code = 0;
    QElapsedTimer timer;
    timer.start();
    LNHttpRequest* request = school.checkVersion(QStringLiteral("207"), [&](QObject*, QNetworkReply* reply) {
        LNJsonResult result(reply, nullptr);
        code = result.code();
        loop.quit();
    });
    if (!request)
        return -1;
    loop.exec();
    const double ms = timer.nsecsElapsed() / 1e6;
    return code == 200 ? ms : -1;
}

// curl posting the same form kCalls times over one connection; the time of
// each transfer in ms.
std::vector<double> curlCalls(const QString& url)
{
    QStringList args { QStringLiteral("-s"), QStringLiteral("-f"), QStringLiteral("-A"),
        QString::fromLatin1(LNHttpClient::kUserAgent), QStringLiteral("-H"),
        QStringLiteral("Accept: %1").arg(QString::fromLatin1(LNHttpClient::kAcceptHtml)), QStringLiteral("-H"),
        QStringLiteral("Cache-Control: no-cache"), QStringLiteral("-F"), QStringLiteral("version_code=207"),
        QStringLiteral("-w"), QStringLiteral("XWTIME %{time_total}\\n") };
    for (int i = 0; i < kCalls; ++i)
        args << QStringLiteral("-o") << QStringLiteral("/dev/null") << url;
    QProcess p;
    p.start(QStringLiteral("curl"), args);
    std::vector<double> times;
    if (!p.waitForFinished(120000) || p.exitCode() != 0)
        return times;
    for (const QByteArray& line : p.readAllStandardOutput().split('\n'))
        if (line.startsWith("XWTIME "))
            times.push_back(line.mid(7).replace(',', '.').toDouble() * 1000.0);
    return times;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    SandboxProcess sandbox;
    if (!sandbox.start()) {
        std::fprintf(stderr, "bench_apicall: %s\n", qPrintable(sandbox.errorString()));
        return 1;
    }
    WebApiBase::setBaseUrlForTests(sandbox.apiBaseUrl());
    WebApiSchool school;
    const QString url = WebApiBase::apiUrl(WebApiBase::kPrefixPcV1, QStringLiteral("offschool/version"));

    if (clientCall(school) < 0) { // connects; the calls below reuse the connection
        std::fprintf(stderr, "bench_apicall: the version check failed\n");
        return 1;
    }
    std::vector<double> ours;
    for (int i = 0; i < kCalls; ++i) {
        const double ms = clientCall(school);
        if (ms < 0) {
            std::fprintf(stderr, "bench_apicall: call %d failed\n", i);
            return 1;
        }
        ours.push_back(ms);
    }
    const std::vector<double> theirs = curlCalls(url);
    if (int(theirs.size()) != kCalls) {
        std::fprintf(stderr, "bench_apicall: curl made %d of %d calls\n", int(theirs.size()), kCalls);
        return 1;
    }
    const double a = median(ours), b = median(theirs);
    std::printf("version check x %d, median: client %.3f ms (max %.3f), curl %.3f ms (max %.3f), ratio %.2f\n",
        kCalls, a, *std::max_element(ours.begin(), ours.end()), b, *std::max_element(theirs.begin(), theirs.end()),
        a / b);
    BenchSummary::row("API call latency (median ms)", a, b, 2.0, BenchSummary::AtMost);
    return 0;
}
