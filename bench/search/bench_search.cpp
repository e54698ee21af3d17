// Search on a generated index of 20,000 entries: query latency against a plain
// substring scan over the same titles and characters in the same run, the
// index's build time and memory, and the GUI thread's longest stall while the
// controller builds it on its worker thread.
#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>

#include "bench/support/BenchSummary.h"
#include "bench/support/BenchTiming.h"
#include "windows/search/SearchController.h"
#include "windows/search/SearchIndex.h"
#include "windows/search/SearchText.h"

namespace {
const int kEntries = 20000;

// Common characters: the block's first few thousand cover everyday text.
QString randomHan(QRandomGenerator& rng, int n)
{
    QString s;
    for (int i = 0; i < n; ++i)
        s.append(QChar(0x4E00 + int(rng.bounded(6000))));
    return s;
}

QVector<SearchEntry> generate()
{
    static const char* modules[] = { "textbook1", "textbook2", "textbook3", "qimeng", "primary", "kaishu", "xingkai",
        "strokes", "compound", "radicals", "copybooks", "families", "classics" };
    QRandomGenerator rng(20261213);
    QVector<SearchEntry> out;
    out.reserve(kEntries);
    for (int i = 0; i < kEntries; ++i) {
        SearchEntry e;
        e.module = QString::fromLatin1(modules[i % 13]);
        e.screen = QStringLiteral("ViewQimeng.qml");
        e.catalogue = QStringLiteral("bench/%1").arg(i / 100);
        e.item = QString::number(i);
        e.title = QStringLiteral("第%1课 ").arg(i % 40 + 1) + randomHan(rng, 3 + int(rng.bounded(6)));
        e.chars = randomHan(rng, int(rng.bounded(8)));
        out.append(e);
    }
    return out;
}

qint64 rssBytes()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    return f.readAll().split(' ').value(1).toLongLong() * 4096;
}
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const QVector<SearchEntry> entries = generate();
    // The converters load once per process; not part of a build.
    SearchText::instance().syllables(QStringLiteral("森林"));

    const qint64 rssBefore = rssBytes();
    std::unique_ptr<SearchIndex> index;
    const double buildNs = BenchTiming::medianNs(3, [&] {
        index.reset(new SearchIndex(entries));
        return index->size() == kEntries;
    });
    const qint64 rssAfter = rssBytes();

    // Queries a teacher types: characters, a title's start, pinyin, initials, tones.
    const QStringList queries = { QString(entries.at(17).title.at(5)), entries.at(4242).title.mid(4, 2),
        entries.at(999).chars.left(1).isEmpty() ? QStringLiteral("一") : entries.at(999).chars.left(1),
        QStringLiteral("lin"), QStringLiteral("sh"), QStringLiteral("zhong"), QStringLiteral("lín"),
        QStringLiteral("dk"), QStringLiteral("鼍鼍") };
    QVector<double> ours;
    QVector<double> scan;
    int found = 0;
    for (const QString& q : queries) {
        ours << BenchTiming::medianNs(31, [&] {
            found += index->find(q).size();
            return true;
        });
        // The baseline: every title and its characters, searched for the text as typed.
        scan << BenchTiming::medianNs(31, [&] {
            QVector<int> hits;
            for (int i = 0; i < entries.size(); ++i) {
                if (entries.at(i).title.contains(q) || entries.at(i).chars.contains(q))
                    hits.append(i);
            }
            found += hits.size();
            return true;
        });
        out << "query " << q << ": index " << ours.last() / 1000 << " us, scan " << scan.last() / 1000 << " us\n";
    }
    const double oursUs = BenchTiming::median(ours) / 1000;
    const double scanUs = BenchTiming::median(scan) / 1000;

    // The controller builds on its worker thread: the GUI thread keeps ticking.
    QTemporaryDir dir;
    SearchController::setIndexPathForTests(dir.filePath(QStringLiteral("ZiRUziz.idx")));
    double stallMs = -1;
    double controllerBuildMs = -1;
    {
        SearchController ctl;
        QJsonArray list;
        for (const SearchEntry& e : entries)
            list.append(QJsonObject { { QStringLiteral("id"), e.item }, { QStringLiteral("title"), e.title } });
        const QJsonObject data { { QStringLiteral("list"), list } };
        QElapsedTimer t;
        stallMs = BenchTiming::longestStallMs([&] {
            QEventLoop loop;
            QObject::connect(&ctl, &SearchController::indexChanged, &loop, [&] {
                if (ctl.entryCount() >= kEntries)
                    loop.quit();
            });
            t.start();
            ctl.feed({ QStringLiteral("offschool/qimeng/list"), {}, data });
            loop.exec();
            controllerBuildMs = t.elapsed();
        });
    }

    out << "entries: " << kEntries << ", results found in total: " << found << "\n";
    out << "index build: " << buildNs / 1e6 << " ms (median of 3), look-up structures and entries about "
        << index->memoryBytes() / 1048576.0 << " MiB, process memory grew " << (rssAfter - rssBefore) / 1048576.0
        << " MiB\n";
    out << "controller: reply to new index " << controllerBuildMs << " ms, longest GUI stall " << stallMs << " ms\n";
    out << "query median: index " << oursUs << " us, scan " << scanUs << " us\n";
    out.flush();
    BenchSummary::row("search query, 20,000 entries (us) vs substring scan", oursUs, scanUs, 1.0, BenchSummary::AtMost);
    BenchSummary::row("  search query median (us) vs the 5 ms goal", oursUs, 5000, 1.0, BenchSummary::AtMost);
    BenchSummary::row(
        "  GUI stall while the index builds (ms) vs the 20 ms goal", stallMs, 20, 1.0, BenchSummary::AtMost);
    return 0;
}
