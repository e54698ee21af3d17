/*
 * Stores per-endpoint test faults under a mutex, so request threads can look them up while other
 * threads set or clear them. Command-line specs go through addFromSpec, which checks the number of
 * parts and the delay; set then resolves the mode name. lookup prefers an exact endpoint entry and
 * otherwise falls back to the "*" entry.
 */
#include "sandbox/SandboxFaults.h"

#include <QStringList>

// The match is exact and case-sensitive; any other name gives None, which set rejects.
SandboxFaults::Mode SandboxFaults::modeFromName(const QString& name)
{
    if (name == QLatin1String("delay"))
        return Delay;
    if (name == QLatin1String("status500"))
        return Status500;
    if (name == QLatin1String("notjson"))
        return NotJson;
    if (name == QLatin1String("truncated"))
        return Truncated;
    if (name == QLatin1String("drop"))
        return Drop;
    if (name == QLatin1String("code401"))
        return Code401;
    return None;
}

QString SandboxFaults::modeNames()
{
    return QStringLiteral("delay, status500, notjson, truncated, drop, code401");
}

bool SandboxFaults::addFromSpec(const QString& spec, QString* error)
{
    const QStringList parts = spec.split(QLatin1Char(':'));
    // Every colon splits, so "a:b:delay:5" has four parts and is rejected.
    if (parts.size() < 2 || parts.size() > 3) {
        *error = QStringLiteral("fault \"%1\": expected endpoint:mode[:ms]").arg(spec);
        return false;
    }
    int ms = 0;
    if (parts.size() == 3) {
        bool ok = false;
        ms = parts.at(2).toInt(&ok);
        if (!ok || ms < 0) {
            *error = QStringLiteral("fault \"%1\": bad delay").arg(spec);
            return false;
        }
    }
    return set(parts.at(0), parts.at(1), ms, error);
}

bool SandboxFaults::set(const QString& endpoint, const QString& mode, int delayMs, QString* error)
{
    Fault fault;
    fault.mode = modeFromName(mode);
    fault.delayMs = delayMs;
    if (endpoint.isEmpty() || fault.mode == None) {
        if (error)
            *error = QStringLiteral("fault: need an endpoint and one of: %1").arg(modeNames());
        return false;
    }
    // So "user/login:delay" or "x:delay:0" waits 3000 ms.
    if (fault.mode == Delay && fault.delayMs <= 0)
        fault.delayMs = 3000;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_faults.insert(endpoint, fault);
    return true;
}

void SandboxFaults::clear(const QString& endpoint)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // An empty endpoint removes every fault, "*" included.
    if (endpoint.isEmpty())
        m_faults.clear();
    else
        m_faults.remove(endpoint);
}

SandboxFaults::Fault SandboxFaults::lookup(const QString& endpoint) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_faults.constFind(endpoint);
    if (it != m_faults.constEnd())
        return *it;
    // value() gives a default Fault with mode None when there is no "*" entry either.
    return m_faults.value(QStringLiteral("*"));
}
