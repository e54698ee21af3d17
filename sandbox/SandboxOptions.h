#pragma once

#include <QString>
#include <QStringList>

// Command line of xw-sandbox.
struct SandboxOptions
{
    int apiPort = 18700;
    int mediaPort = 18701;
    QString dataDir; // state (SQLite); created when missing
    QString mediaDir; // generated sample media, shared between runs
    QString update = QStringLiteral("none"); // none | optional | forced
    QString md5 = QStringLiteral("normal"); // normal | omit | wrong
    QStringList faults; // endpoint:mode[:ms]
    bool hugeVideo = false; // also generate the ~256 MiB video (benchmarks)

    // False with a message on a bad command line; `help` set for --help.
    bool parse(const QStringList& arguments, QString* error, bool* help);
    static QString usage();
};
