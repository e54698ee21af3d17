/*
 * Writes one UTF-8 line to stdout under a shared static mutex, so lines from concurrent callers
 * never interleave.
 */
#include "sandbox/SandboxLog.h"

#include <cstdio>
#include <mutex>

void SandboxLog::line(const QString& text)
{
    static std::mutex mutex;
    const QByteArray bytes = text.toUtf8();
    std::lock_guard<std::mutex> lock(mutex);
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}
