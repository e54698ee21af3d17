#pragma once

#include <QString>

// Standard output of the sandbox: one line per event, flushed at once so that a
// test reading the pipe sees every line as soon as it is written.
class SandboxLog
{
public:
    static void line(const QString& text);
};
