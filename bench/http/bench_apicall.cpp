// Latency of a small multipart API call (the version check) from the client to
// the sandbox on loopback, against curl posting the same multipart form to the
// same server over one kept-alive connection, measured in the same run.
// Bare Qt rows (no project code in the call) show what the network stack
// itself costs: a QNetworkAccessManager multipart POST of the same form with
// the same headers, once with TCP_NODELAY on its connection as the client sets
// it, once as Qt leaves it (Nagle on). The client, bare Qt with TCP_NODELAY
// and curl take turns in rounds, so that the load of a shared machine falls on
// all of them alike.
#include "LNTools/LNHttpClient.h"
#include "LNTools/LNHttpRequest.h"
#include "LNTools/LNJsonResult.h"
#include "LNTools/platform/LNPlatform.h"
#include "app/AppGlobal.h"
#include "bench/support/BenchSummary.h"
#include "tests/support/SandboxProcess.h"
#include "webapi/base/WebApiBase.h"
#include "webapi/school/WebApiSchool.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const int kRounds = 5;
const int kCallsPerRound = 20;
const int kCalls = kRounds * kCallsPerRound;
const int kNagledCalls = 10; // about 40 ms each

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

// One bare Qt multipart POST of the version check's form with the client's
// headers; its wall time in ms, -1 on failure.
double bareQtCall(QNetworkAccessManager& nam, const QUrl& url)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, QString::fromLatin1(LNHttpClient::kUserAgent));
    request.setRawHeader("Accept", LNHttpClient::kAcceptHtml);
    request.setRawHeader("Cache-Control", "no-cache");
    QElapsedTimer timer;
    timer.start();
    auto* multipart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentDispositionHeader, QStringLiteral("form-data; name=\"version_code\""));
    part.setBody("207");
    multipart->append(part);
    QNetworkReply* reply = nam.post(request, multipart);
    multipart->setParent(reply);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    const QByteArray body = reply->readAll();
    const double ms = timer.nsecsElapsed() / 1e6;
    const bool ok = reply->error() == QNetworkReply::NoError && body.contains("\"code\"");
    delete reply;
    return ok ? ms : -1;
}

// `calls` bare Qt calls on `nam`'s kept-alive connection; with `noDelay`
// TCP_NODELAY is set on it first (outside the timed calls).
bool bareQtCalls(QNetworkAccessManager& nam, const QUrl& url, bool noDelay, int calls, std::vector<double>* times)
{
    for (int i = 0; i < calls; ++i) {
        if (noDelay)
            LNPlatform::setLowDelayForPeerPort(url.port());
        const double ms = bareQtCall(nam, url);
        if (ms < 0)
            return false;
        times->push_back(ms);
    }
    return true;
}

// curl posting the same form `calls` times over one connection; the time of
// each transfer in ms but the first (which connects).
std::vector<double> curlCalls(const QString& url, int calls)
{
    QStringList args { QStringLiteral("-s"), QStringLiteral("-f"), QStringLiteral("-A"),
        QString::fromLatin1(LNHttpClient::kUserAgent), QStringLiteral("-H"),
        QStringLiteral("Accept: %1").arg(QString::fromLatin1(LNHttpClient::kAcceptHtml)), QStringLiteral("-H"),
        QStringLiteral("Cache-Control: no-cache"), QStringLiteral("-F"), QStringLiteral("version_code=207"),
        QStringLiteral("-w"), QStringLiteral("XWTIME %{time_total}\\n") };
    for (int i = 0; i <= calls; ++i)
        args << QStringLiteral("-o") << QStringLiteral("/dev/null") << url;
    QProcess p;
    p.start(QStringLiteral("curl"), args);
    std::vector<double> times;
    if (!p.waitForFinished(120000) || p.exitCode() != 0)
        return times;
    for (const QByteArray& line : p.readAllStandardOutput().split('\n'))
        if (line.startsWith("XWTIME "))
            times.push_back(line.mid(7).replace(',', '.').toDouble() * 1000.0);
    if (!times.empty())
        times.erase(times.begin());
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

    const QUrl qurl(url);
    QNetworkAccessManager bareNam, nagledNam;
    std::vector<double> ours, theirs, bare, nagled;
    // Nagle's calls come first: the client sets TCP_NODELAY on every
    // connection to the server's port once its first call is done.
    if (bareQtCall(nagledNam, qurl) < 0 || !bareQtCalls(nagledNam, qurl, false, kNagledCalls, &nagled)) {
        std::fprintf(stderr, "bench_apicall: a bare Qt call failed\n");
        return 1;
    }
    // Each connects first; the timed calls below reuse the connection.
    if (clientCall(school) < 0 || bareQtCall(bareNam, qurl) < 0) {
        std::fprintf(stderr, "bench_apicall: the version check failed\n");
        return 1;
    }
    for (int round = 0; round < kRounds; ++round) {
        for (int i = 0; i < kCallsPerRound; ++i) {
            const double ms = clientCall(school);
            if (ms < 0) {
                std::fprintf(stderr, "bench_apicall: call %d failed\n", i);
                return 1;
            }
            ours.push_back(ms);
        }
        if (!bareQtCalls(bareNam, qurl, true, kCallsPerRound, &bare)) {
            std::fprintf(stderr, "bench_apicall: a bare Qt call failed\n");
            return 1;
        }
        const std::vector<double> c = curlCalls(url, kCallsPerRound);
        if (int(c.size()) != kCallsPerRound) {
            std::fprintf(stderr, "bench_apicall: curl made %d of %d calls\n", int(c.size()), kCallsPerRound);
            return 1;
        }
        theirs.insert(theirs.end(), c.begin(), c.end());
    }
    const double a = median(ours), b = median(theirs), q = median(bare), n = median(nagled);
    std::printf("version check x %d, median: client %.3f ms (max %.3f), curl %.3f ms (max %.3f), ratio %.2f\n",
        kCalls, a, *std::max_element(ours.begin(), ours.end()), b, *std::max_element(theirs.begin(), theirs.end()),
        a / b);
    std::printf("bare Qt multipart POST, median: %.3f ms with TCP_NODELAY (x %d, max %.3f), %.3f ms as Qt leaves "
                "it (x %d); client / bare Qt %.2f, bare Qt / curl %.2f\n",
        q, int(bare.size()), *std::max_element(bare.begin(), bare.end()), n, int(nagled.size()), a / q, q / b);
    BenchSummary::row("API call latency (median ms)", a, b, 2.0, BenchSummary::AtMost);
    BenchSummary::row("  bound: bare Qt multipart POST, TCP_NODELAY (ms) vs curl", q, b, 2.0, BenchSummary::AtMost);
    BenchSummary::row("  bare Qt multipart POST, Nagle on (ms) vs curl", n, b, 2.0, BenchSummary::AtMost);
    return 0;
}
