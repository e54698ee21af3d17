// LNJson::fromJson onto every item class the web API registers. The first
// byte picks the class, the second the path, the rest is the JSON.
#include "FuzzSupport.h"
#include "LNTools/LNJson.h"
#include "webapi/base/WebApiMetaTypes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaType>
#include <memory>
#include <vector>

namespace {

std::vector<const QMetaObject*> g_classes;
const char* const kPaths[] = { "", "data", "data.list", "data.list.0", "0", "list.0", "data.0.x", "..", "99999999999" };

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSupport::init();
    WebApiMetaTypes::registerAll();
    for (int id = QMetaType::User; id < QMetaType::User + 8192; ++id) {
        if (!QMetaType::isRegistered(id))
            continue;
        const QByteArray name = QMetaType::typeName(id);
        if (name.startsWith("WebApi") && name.endsWith('*'))
            if (const QMetaObject* mo = QMetaType::metaObjectForType(id))
                g_classes.push_back(mo);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2 || g_classes.empty())
        return 0;
    const QMetaObject* type = g_classes[data[0] % g_classes.size()];
    const QString path = QString::fromLatin1(kPaths[data[1] % (sizeof(kPaths) / sizeof(kPaths[0]))]);
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray(reinterpret_cast<const char*>(data + 2), int(size - 2)));
    const QJsonValue root = doc.isArray() ? QJsonValue(doc.array()) : QJsonValue(doc.object());
    std::unique_ptr<QObject> object(LNJson::fromJson(type, root, path));
    return 0;
}
