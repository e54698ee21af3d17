// Settings reads from the in-memory cache against the same reads from the file, and the
// cost of a write-through, each as a ratio to a baseline measured in the same run.
#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTextStream>

#include "app/MainDBContext.h"
#include "bench/support/BenchTiming.h"

using BenchTiming::nsPerCall;

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // Removing the file first gives each run an empty table, so the 50 keys written below are the
    // only rows.
    QFile::remove(MainDBContext::databasePath());
    QString error;
    if (!MainDBContext::openDatabase(&error)) {
        QTextStream(stderr) << "cannot open database: " << error << '\n';
        return 1;
    }
    auto* db = MainDBContext::instance();
    for (int i = 0; i < 50; ++i)
        db->setValue(QStringLiteral("Key%1").arg(i), QStringLiteral("value %1").arg(i));

    const int reads = 20000;
    // Adding each read's result length into a volatile keeps the reads from being optimized away.
    volatile int sink = 0;
    // The baseline prepares and runs a fresh query on the default connection for every read,
    // cycling through the same 50 keys the cache holds.
    const double fromFile = nsPerCall(reads, [&](int i) {
        QSqlQuery q(QSqlDatabase::database());
        q.prepare(QStringLiteral("select Value from appconfig where Name=?"));
        q.addBindValue(QStringLiteral("Key%1").arg(i % 50));
        q.exec();
        sink = sink + (q.next() ? q.value(0).toString().size() : 0);
    });
    const double fromCache = nsPerCall(
        reads, [&](int i) { sink = sink + db->getValue(QStringLiteral("Key%1").arg(i % 50)).toString().size(); });
    const int writes = 300;
    // Each write replaces one of the existing 50 keys, so the table size stays fixed while
    // setValue writes to the file and then the cache.
    const double writeThrough = nsPerCall(
        writes, [&](int i) { db->setValue(QStringLiteral("Key%1").arg(i % 50), QStringLiteral("new %1").arg(i)); });

    QTextStream out(stdout);
    out << "select from file (baseline): " << fromFile << " ns/read\n";
    // The ratio divides the two per-call times: for example, 5000 ns per file read against 100 ns
    // per cache read prints 50x.
    out << "getValue from cache:         " << fromCache << " ns/read, " << fromFile / fromCache
        << "x faster than the file\n";
    out << "setValue write-through:      " << writeThrough << " ns/write, " << writeThrough / fromFile
        << "x a file read\n";
    MainDBContext::closeDatabase();
    return 0;
}
