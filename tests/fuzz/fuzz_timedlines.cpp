// The lesson audio's timed lines ("[mm:ss.xx]text").
#include "FuzzSupport.h"
#include "webapi/materials/LessonAudioResult.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSupport::init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    LessonAudioResult::parseTimedLines(QString::fromUtf8(reinterpret_cast<const char*>(data), int(size)));
    return 0;
}
