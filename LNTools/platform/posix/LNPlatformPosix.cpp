// Portable backend (skeleton; filled in by the platform work).
#include "LNTools/platform/LNPlatform.h"

#include <unistd.h>
#include <climits>

namespace LNPlatform {

std::string modulePath()
{
    char buf[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    return n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string();
}

char pathSeparator() { return '/'; }

}  // namespace LNPlatform
