// The reply envelope and every result class's reading of "data". The first
// byte picks the class, the rest is the reply; a fixture file (an array of
// cases with "class" and "reply") also feeds each reply to its class.
#include "FuzzSupport.h"
#include "LNTools/LNJsonResult.h"
#include "fuzz_results.h" // generated: every result class of webapi/

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <memory>

namespace {

struct ResultClass
{
    const char* name;
    LNJsonResult* (*make)();
};

#define XW_RESULT_CLASS(C) { #C, []() -> LNJsonResult* { return new C(nullptr, nullptr); } },
const ResultClass kClasses[] = {
    { "LNJsonResult", []() { return new LNJsonResult(); } },
    XW_FUZZ_RESULTS(XW_RESULT_CLASS)
};
#undef XW_RESULT_CLASS
constexpr size_t kCount = sizeof(kClasses) / sizeof(kClasses[0]);

void read(size_t index, const QByteArray& reply)
{
    std::unique_ptr<LNJsonResult> result(kClasses[index % kCount].make());
    result->deserialize(reply);
    (void)result->code();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSupport::init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    if (!bytes.isEmpty())
        read(uchar(bytes.at(0)), bytes.mid(1));
    const QJsonDocument doc = QJsonDocument::fromJson(bytes);
    if (!doc.isArray())
        return 0;
    for (const QJsonValue& v : doc.array()) {
        const QJsonObject c = v.toObject();
        const QString name = c.value(QLatin1String("class")).toString();
        for (size_t i = 0; i < kCount; ++i)
            if (name == QLatin1String(kClasses[i].name))
                read(i, QJsonDocument(c.value(QLatin1String("reply")).toObject()).toJson(QJsonDocument::Compact));
    }
    return 0;
}
