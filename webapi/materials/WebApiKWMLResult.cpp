/*
 * Reads the first catalogue's lessons into value records. data may be a bare array or a non-empty
 * object that carries the array under "list".
 */
#include "webapi/materials/WebApiKWMLResult.h"

#include "webapi/base/WebApiRead.h"

WebApiKWMLResult::WebApiKWMLResult(QNetworkReply* reply, QObject* parent)
    : LNJsonResult(parent)
{
    deserialize(reply);
}

void WebApiKWMLResult::deserializeContinue()
{
    static const char* const kClass = "WebApiKWMLResult";
    m_lstItems.clear();
    QJsonArray array;
    const QJsonValue value = data();
    if (value.isArray()) {
        array = value.toArray();
    } else if (value.isObject() && !value.toObject().isEmpty()) {
        array = value.toObject().value(QStringLiteral("list")).toArray();
    } else {
        WebApiRead::logFault(kClass, WebApiRead::kFormatError);
        return;
    }
    // Both failure paths leave m_lstItems empty, because it was cleared above.
    if (array.isEmpty()) {
        WebApiRead::logFault(kClass, WebApiRead::kEmpty);
        return;
    }
    m_lstItems.reserve(array.size());
    // qAsConst keeps the range loop from detaching the shared array.
    for (const QJsonValue& element : qAsConst(array)) {
        // A non-object element gives an empty QJsonObject, so it still appends a record.
        const QJsonObject obj = element.toObject();
        Record r;
        r.kwbt = WebApiRead::textEither(obj, QStringLiteral("title"), QStringLiteral("kwbt"));
        r.jxsfz = WebApiRead::textEither(obj, QStringLiteral("jx3fz"), QStringLiteral("jxsfz"));
        r.id = WebApiRead::text(obj, QStringLiteral("id"));
        r.number = WebApiRead::text(obj, QStringLiteral("number"));
        r.bhjj = WebApiRead::text(obj, QStringLiteral("bhjj"));
        r.bhlx = WebApiRead::text(obj, QStringLiteral("bhlx"));
        r.ktlx1 = WebApiRead::text(obj, QStringLiteral("ktlx1"));
        r.ktlx1ms = WebApiRead::text(obj, QStringLiteral("ktlx1ms"));
        r.ktlx2 = WebApiRead::text(obj, QStringLiteral("ktlx2"));
        r.ybfft1 = WebApiRead::text(obj, QStringLiteral("ybfft1"));
        r.ybffms = WebApiRead::text(obj, QStringLiteral("ybffms"));
        r.jgtdt1 = WebApiRead::text(obj, QStringLiteral("jgtdt1"));
        r.jgtdms = WebApiRead::text(obj, QStringLiteral("jgtdms"));
        m_lstItems.append(r);
    }
}
