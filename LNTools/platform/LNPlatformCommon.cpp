// Parts of the platform layer that are the same on every system.
#include "LNTools/platform/LNPlatform.h"

namespace LNPlatform {

std::string formatHardwareAddress(const unsigned char* bytes, std::size_t length)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    if (!bytes)
        return text;
    for (std::size_t i = 0; i < length; ++i) {
        if (i)
            text += '-';
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 0x0F];
    }
    return text;
}

} // namespace LNPlatform
