#pragma once

#include <QHash>
#include <QString>
#include <mutex>

// Faults on demand for tests: a named endpoint (its path after the version
// prefix, e.g. "user/login", or "*" for every endpoint) misbehaves until the
// fault is cleared.
class SandboxFaults
{
public:
    enum Mode {
        None,
        Delay, // answers normally after `delayMs`
        Status500, // HTTP status 500 with a short text body
        NotJson, // HTTP 200 with a body that is not JSON
        Truncated, // HTTP 200 with the first half of the JSON envelope
        Drop, // headers promise a body, then the connection is closed
        Code401, // the envelope with code 401
    };
    struct Fault
    {
        Mode mode = None;
        int delayMs = 0;
    };

    // "endpoint:mode[:ms]" as given on the command line.
    bool addFromSpec(const QString& spec, QString* error);
    bool set(const QString& endpoint, const QString& mode, int delayMs, QString* error);
    void clear(const QString& endpoint = QString());
    Fault lookup(const QString& endpoint) const;

    static Mode modeFromName(const QString& name);
    static QString modeNames();

private:
    mutable std::mutex m_mutex;
    QHash<QString, Fault> m_faults;
};
