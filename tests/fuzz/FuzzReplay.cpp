// The fuzz targets without libFuzzer: a test that feeds every seed (the
// fixtures under tests/data, the target's seeds and the crash cases kept
// under tests/fuzz/seeds/<target>) and a fixed number of deterministic
// mutations of each to the target. It runs in seconds, needs no clang, and
// is what the ordinary build and CI run; scripts/fuzz.sh runs the same
// targets under libFuzzer for as long as asked.
//
//   fuzz_x [mutations per seed] DIR|FILE...
#include <QByteArray>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

void run(const QByteArray& input)
{
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.constData()), size_t(input.size()));
}

QByteArray mutate(QByteArray input, QRandomGenerator& gen)
{
    const int edits = 1 + int(gen.bounded(8));
    for (int e = 0; e < edits; ++e) {
        const int pos = input.isEmpty() ? 0 : int(gen.bounded(input.size()));
        switch (gen.bounded(6)) {
        case 0: // flip a byte
            if (!input.isEmpty())
                input[pos] = char(gen.bounded(256));
            break;
        case 1: // insert an interesting byte
            input.insert(pos, "\0\"[]{}:,\\-9e/%."[gen.bounded(16)]);
            break;
        case 2: // delete a stretch
            input.remove(pos, int(gen.bounded(16)));
            break;
        case 3: // duplicate a stretch
            input.insert(pos, input.mid(pos, int(gen.bounded(64))));
            break;
        case 4: // truncate
            input.truncate(pos);
            break;
        default: // splice in a large number
            input.insert(pos, QByteArray::number(qint64(gen.generate64())));
            break;
        }
    }
    return input;
}

} // namespace

int main(int argc, char** argv)
{
    LLVMFuzzerInitialize(&argc, &argv);
    int mutations = 2000;
    int first = 1;
    bool isNumber = false;
    if (argc > 1) {
        const int n = QByteArray(argv[1]).toInt(&isNumber);
        if (isNumber) {
            mutations = n;
            first = 2;
        }
    }
    QList<QString> files;
    for (int i = first; i < argc; ++i) {
        const QString path = QString::fromLocal8Bit(argv[i]);
        if (QFileInfo(path).isDir()) {
            QDirIterator it(path, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext())
                files << it.next();
        } else {
            files << path;
        }
    }
    std::sort(files.begin(), files.end());
    QRandomGenerator gen(20261212);
    qint64 executions = 0;
    for (const QString& path : files) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QByteArray seed = f.readAll();
        run(seed);
        ++executions;
        for (int m = 0; m < mutations; ++m, ++executions)
            run(mutate(seed, gen));
    }
    run(QByteArray());
    std::printf("%s: %d seeds, %lld executions, no crash\n", argv[0], int(files.size()), executions + 1);
    return files.isEmpty() ? 1 : 0;
}
