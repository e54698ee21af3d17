/*
 * Turns the sandbox's command line into option fields and holds its usage text. parse walks the
 * arguments once, writes each recognised flag into its member over the defaults set in the header,
 * and stops with a message at the first bad argument. Afterwards it fills in the state folder when
 * none was given.
 */
#include "sandbox/SandboxOptions.h"

// The defaults shown here repeat the member initialisers in the header, so the text stays true
// only while both agree.
QString SandboxOptions::usage()
{
    return QStringLiteral("usage: xw-sandbox [--api-port N] [--media-port M] [--data DIR] [--media-dir DIR]\n"
                          "                  [--update none|optional|forced] [--md5 normal|omit|wrong]\n"
                          "                  [--fault ENDPOINT:MODE[:MS]]... [--huge-video]\n"
                          "  --api-port N     platform API port on 127.0.0.1 (default 18700, 0 = any free port)\n"
                          "  --media-port M   video host port on 127.0.0.1 (default 18701, 0 = any free port)\n"
                          "  --data DIR       state folder (default ./sandbox-data)\n"
                          "  --media-dir DIR  generated sample media (default: sandbox-media beside the bin folder)\n"
                          "  --update MODE    offschool/version offers 208: optional or forced (default none: 207)\n"
                          "  --md5 MODE       Content-Md5 of media replies: normal, omit or wrong\n"
                          "  --fault F        ENDPOINT (e.g. class/list, or *) with MODE delay[:MS], status500,\n"
                          "                   notjson, truncated, drop or code401\n"
                          "  --huge-video     also generate the ~256 MiB video /ruda_data/common/test/huge.mp4\n");
}

bool SandboxOptions::parse(const QStringList& arguments, QString* error, bool* help)
{
    *help = false;
    // Starts at 1 because the first entry is the program itself.
    for (int i = 1; i < arguments.size(); ++i) {
        const QString arg = arguments.at(i);
        // Takes the next argument as this flag's value by advancing the loop index, so the value
        // is never read as a flag of its own. A flag in last place fails with "needs a value".
        auto value = [&](QString* out) {
            if (i + 1 >= arguments.size()) {
                *error = QStringLiteral("%1 needs a value").arg(arg);
                return false;
            }
            *out = arguments.at(++i);
            return true;
        };
        auto port = [&](int* out) {
            QString text;
            if (!value(&text))
                return false;
            bool ok = false;
            const int p = text.toInt(&ok);
            // Accepts 0 to 65535, and 0 is kept as given, which the usage text documents as any
            // free port. Example: "--media-port 70000" fails with "--media-port: bad port 70000".
            if (!ok || p < 0 || p > 65535) {
                *error = QStringLiteral("%1: bad port %2").arg(arg, text);
                return false;
            }
            *out = p;
            return true;
        };
        QString text;
        // Returns at once, so arguments after --help are neither read nor checked.
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            *help = true;
            return true;
        } else if (arg == QLatin1String("--api-port")) {
            if (!port(&apiPort))
                return false;
        } else if (arg == QLatin1String("--media-port")) {
            if (!port(&mediaPort))
                return false;
        } else if (arg == QLatin1String("--data")) {
            if (!value(&dataDir))
                return false;
        } else if (arg == QLatin1String("--media-dir")) {
            if (!value(&mediaDir))
                return false;
        } else if (arg == QLatin1String("--update")) {
            if (!value(&update))
                return false;
            if (update != QLatin1String("none") && update != QLatin1String("optional")
                && update != QLatin1String("forced")) {
                *error = QStringLiteral("--update: none, optional or forced");
                return false;
            }
        } else if (arg == QLatin1String("--md5")) {
            if (!value(&md5))
                return false;
            if (md5 != QLatin1String("normal") && md5 != QLatin1String("omit") && md5 != QLatin1String("wrong")) {
                *error = QStringLiteral("--md5: normal, omit or wrong");
                return false;
            }
        } else if (arg == QLatin1String("--fault")) {
            // Each --fault adds one entry kept exactly as written; its ENDPOINT:MODE[:MS] form is
            // not checked here.
            if (!value(&text))
                return false;
            faults << text;
        } else if (arg == QLatin1String("--huge-video")) {
            hugeVideo = true;
        } else {
            *error = QStringLiteral("unknown argument %1").arg(arg);
            return false;
        }
    }
    // Runs after the loop, so only a missing or empty --data falls back. mediaDir stays empty when
    // it is not given.
    if (dataDir.isEmpty())
        dataDir = QStringLiteral("sandbox-data");
    return true;
}
