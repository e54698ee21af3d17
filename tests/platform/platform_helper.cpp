// Helper process for tst_platform.
//   platform_helper lock <name>   takes the instance lock, prints "locked" or
//                                 "refused", then waits until killed
//   platform_helper probe <name>  the same, but ends at once
//   platform_helper crash <signal-name>   installs the crash handler and faults
#include "LNTools/platform/LNPlatform.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

int main(int argc, char* argv[])
{
    if (argc == 3 && std::strcmp(argv[1], "lock") == 0) {
        const bool locked = LNPlatform::acquireInstanceLock(argv[2]);
        std::printf("%s\n", locked ? "locked" : "refused");
        std::fflush(stdout);
        for (;;)
            ::pause();
    }
    if (argc == 3 && std::strcmp(argv[1], "probe") == 0) {
        std::printf("%s\n", LNPlatform::acquireInstanceLock(argv[2]) ? "locked" : "refused");
        return 0;
    }
    if (argc == 3 && std::strcmp(argv[1], "crash") == 0) {
        LNPlatform::installCrashHandler("crash.dmp", "错误", "非常抱歉，程序无法继续运行，请联系客服人员！");
        if (std::strcmp(argv[2], "SIGSEGV") == 0) {
#ifdef XW_SANITIZED
            // The sanitizers stop a null write themselves, before any handler of ours.
            std::raise(SIGSEGV);
#else
            volatile int* nowhere = nullptr;
            *nowhere = 1;
#endif
        } else if (std::strcmp(argv[2], "SIGABRT") == 0) {
            std::abort();
        } else if (std::strcmp(argv[2], "SIGFPE") == 0) {
            std::raise(SIGFPE);
        }
        return 3;
    }
    return 2;
}
