// The video host's download rate over loopback against reading the same file
// from disk, measured in the same run: the ratio tells what the sandbox costs
// a cache or player benchmark that downloads from it. Also times a ranged read
// of the last 512 KiB and a small API call for scale.
#include "bench/support/BenchTiming.h"
#include "tests/support/SandboxProcess.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

const int kRuns = 9;

// A negative median from medianNs becomes -1; main turns any -1 into exit code 1.
double medianMs(const std::function<bool()>& run)
{
    const double ns = BenchTiming::medianNs(kRuns, run);
    return ns < 0 ? -1 : ns / 1e6;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // --huge selects both the sandbox's --huge-video option and the "huge" file name, so the
    // server and the local copy always refer to the same file.
    const bool huge = app.arguments().contains(QStringLiteral("--huge"));
    SandboxProcess sandbox;
    if (!sandbox.start(huge ? QStringList { QStringLiteral("--huge-video") } : QStringList())) {
        std::fprintf(stderr, "bench_sandbox_media: %s\n", qPrintable(sandbox.errorString()));
        return 1;
    }
    const QString name = huge ? QStringLiteral("huge") : QStringLiteral("large");
    // The path is resolved from the executable's own path; for /build/bin/sandbox it cleans to
    // /build/sandbox-media/large.mp4.
    const QString local
        = QDir::cleanPath(SandboxProcess::executable() + QStringLiteral("/../../sandbox-media/") + name + ".mp4");
    const QString path = QStringLiteral("/ruda_data/common/test/%1.mp4").arg(name);
    // QFileInfo reports 0 for a missing file, so this also catches a file that is absent; the size
    // is needed for the body check and the range start.
    const qint64 size = QFileInfo(local).size();
    if (size <= 0) {
        std::fprintf(stderr, "bench_sandbox_media: no %s\n", qPrintable(local));
        return 1;
    }

    // The disk baseline counts as a success only if the whole file was read.
    const double disk = medianMs([&] {
        QFile f(local);
        return f.open(QIODevice::ReadOnly) && f.readAll().size() == size;
    });
    const double http = medianMs([&] {
        const auto r = sandbox.media("GET", path);
        return r.httpStatus == 200 && r.body.size() == size;
    });
    // Asks for the file from 512 KiB before its end onward; for a 10 MiB file this is
    // "bytes=9961472-".
    const QByteArray tail = "bytes=" + QByteArray::number(size - 524288) + "-";
    // 206 is Partial Content, the status for a range that was honoured.
    const double range = medianMs([&] { return sandbox.media("GET", path, tail).httpStatus == 206; });
    const double head = medianMs([&] { return sandbox.media("HEAD", path).httpStatus == 200; });
    const double api = medianMs([&] {
        return sandbox.post(QStringLiteral("pc/v1/offschool/network/list"), { { "platform", "2" } }).httpStatus == 200;
    });

    // Throughput is MiB / ms × 1000; 100 MiB in 50 ms prints 2000 MiB/s.
    const double mib = size / 1048576.0;
    std::printf("file %s, %.1f MiB, median of %d runs\n", qPrintable(path), mib, kRuns);
    std::printf("  read from disk        %9.2f ms  (%7.0f MiB/s)  baseline\n", disk, mib / disk * 1000);
    std::printf("  GET from the sandbox  %9.2f ms  (%7.0f MiB/s)  ratio %.2f\n", http, mib / http * 1000, http / disk);
    std::printf("  GET last 512 KiB      %9.2f ms\n", range);
    std::printf("  HEAD                  %9.2f ms\n", head);
    std::printf("  API call (host list)  %9.2f ms\n", api);
    // All rows are printed first; the exit code then reports whether any measurement failed.
    return disk < 0 || http < 0 || range < 0 || head < 0 || api < 0 ? 1 : 0;
}
