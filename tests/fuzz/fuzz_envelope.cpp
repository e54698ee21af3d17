// The reply envelope and every result class's reading of "data". The first
// byte picks the class, the rest is the reply; a fixture file (an array of
// cases with "class" and "reply") also feeds each reply to its class.
#include "FuzzSupport.h"
#include "LNTools/LNJsonResult.h"
#include "fuzz_results.h" // generated: every result class of webapi/

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

struct ResultClass
{
    const char* name;
    LNJsonResult* (*make)();
};

#define XW_RESULT_CLASS(C) { #C, []() -> LNJsonResult* { return new C(nullptr, nullptr); } },
const ResultClass kClasses[] = {
    { "LNJsonResult", []() { return new LNJsonResult(); } },
    XW_FUZZ_RESULTS(XW_RESULT_CLASS)
};
#undef XW_RESULT_CLASS
constexpr size_t kCount = sizeof(kClasses) / sizeof(kClasses[0]);

void read(size_t index, const QByteArray& reply)
{
    std::unique_ptr<LNJsonResult> result(kClasses[index % kCount].make());
    result->deserialize(reply);
    (void)result->code();
}

// Every case of a fixture array ({"class", "reply"}) whose class is known:
// its class index and its reply as compact JSON.
template <typename Visit>
void forEachCase(const QJsonDocument& fixture, Visit visit)
{
    for (const QJsonValue& v : fixture.array()) {
        const QJsonObject c = v.toObject();
        const QString name = c.value(QLatin1String("class")).toString();
        for (size_t i = 0; i < kCount; ++i)
            if (name == QLatin1String(kClasses[i].name))
                visit(i, QJsonDocument(c.value(QLatin1String("reply")).toObject()).toJson(QJsonDocument::Compact));
    }
}

// XW_FUZZ_SPLIT_SEEDS=<dir>: instead of fuzzing, write every case of the
// fixture files (or folders of them) named on the command line into <dir> as
// an input of its own (class byte + reply), and exit. libFuzzer mutates those
// small inputs far faster than the fixture arrays.
void splitSeeds(const QString& into, int argc, char** argv)
{
    QDir().mkpath(into);
    QStringList files;
    for (int i = 1; i < argc; ++i) {
        const QFileInfo info(QString::fromLocal8Bit(argv[i]));
        if (info.isDir())
            for (const QFileInfo& f : QDir(info.filePath()).entryInfoList({ QStringLiteral("*.json") }, QDir::Files))
                files << f.filePath();
        else if (info.isFile())
            files << info.filePath();
    }
    int written = 0;
    for (const QString& path : qAsConst(files)) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        forEachCase(QJsonDocument::fromJson(f.readAll()), [&](size_t index, const QByteArray& reply) {
            QFile out(QStringLiteral("%1/%2-%3.bin").arg(into, QFileInfo(path).baseName()).arg(written++));
            if (out.open(QIODevice::WriteOnly))
                out.write(char(index) + reply);
        });
    }
    std::printf("%d seeds written to %s\n", written, qPrintable(into));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzSupport::init();
    const QString split = qEnvironmentVariable("XW_FUZZ_SPLIT_SEEDS");
    if (!split.isEmpty()) {
        splitSeeds(split, *argc, *argv);
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    if (!bytes.isEmpty())
        read(uchar(bytes.at(0)), bytes.mid(1));
    forEachCase(QJsonDocument::fromJson(bytes), read);
    return 0;
}
