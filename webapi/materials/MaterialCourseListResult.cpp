/*
 * Parses lesson characters whose data may be one object or an array; both paths build records
 * through readRecord, and an empty object or a failed array read leaves the list empty.
 */
#include "webapi/materials/MaterialCourseListResult.h"

#include "webapi/base/WebApiRead.h"

MaterialCourseListResult::MaterialCourseListResult(QNetworkReply* reply, QObject* parent)
    : LNJsonResult(parent)
{
    deserialize(reply);
}

// ID and the is_* flags are read as integers and every other field as text; JSON keys match
// case-sensitively, so each key must appear exactly as spelled here.
MaterialCourseListResult::Record MaterialCourseListResult::readRecord(const QJsonObject& obj)
{
    Record r;
    r.KEWEN = WebApiRead::text(obj, QStringLiteral("KEWEN"));
    r.KWURL = WebApiRead::text(obj, QStringLiteral("KWURL"));
    r.ID = WebApiRead::integer(obj, QStringLiteral("ID"));
    r.KW_TITLE = WebApiRead::text(obj, QStringLiteral("KW_TITLE"));
    r.SZURL = WebApiRead::text(obj, QStringLiteral("SZURL"));
    r.KW_SZ = WebApiRead::text(obj, QStringLiteral("KW_SZ"));
    r.DUOYINZI = WebApiRead::text(obj, QStringLiteral("DUOYINZI"));
    r.PINYIN = WebApiRead::text(obj, QStringLiteral("PINYIN"));
    r.BUSHOU = WebApiRead::text(obj, QStringLiteral("BUSHOU"));
    r.ZUCI1 = WebApiRead::text(obj, QStringLiteral("ZUCI1"));
    r.ZUCI2 = WebApiRead::text(obj, QStringLiteral("ZUCI2"));
    r.ZUCI3 = WebApiRead::text(obj, QStringLiteral("ZUCI3"));
    r.ZXJG = WebApiRead::text(obj, QStringLiteral("ZXJG"));
    r.PINYIN2 = WebApiRead::text(obj, QStringLiteral("PINYIN2"));
    r.PINYIN3 = WebApiRead::text(obj, QStringLiteral("PINYIN3"));
    r.is_fenbi = WebApiRead::integer(obj, QStringLiteral("is_fenbi"));
    r.is_gangbi = WebApiRead::integer(obj, QStringLiteral("is_gangbi"));
    r.is_maobi = WebApiRead::integer(obj, QStringLiteral("is_maobi"));
    r.is_swjz = WebApiRead::integer(obj, QStringLiteral("is_swjz"));
    r.is_qianbi = WebApiRead::integer(obj, QStringLiteral("is_qianbi"));
    r.VIDEO_PATH = WebApiRead::text(obj, QStringLiteral("VIDEO_PATH"));
    return r;
}

void MaterialCourseListResult::deserializeContinue()
{
    static const char* const kClass = "MaterialCourseListResult";
    m_lstItems.clear();
    const QJsonValue value = data();
    if (value.isObject()) {
        const QJsonObject obj = value.toObject();
        // An empty object counts as no result and is logged, not turned into a blank record.
        if (obj.isEmpty()) {
            WebApiRead::logFault(kClass, WebApiRead::kEmpty);
            return;
        }
        m_lstItems.append(readRecord(obj));
        return;
    }
    QJsonArray array;
    if (!WebApiRead::arrayData(value, kClass, &array))
        return;
    // Reserving the array size avoids regrowth; a non-object element still adds one record, read
    // from the empty object toObject() returns, so 3 elements always give 3 records.
    m_lstItems.reserve(array.size());
    for (const QJsonValue& element : qAsConst(array))
        m_lstItems.append(readRecord(element.toObject()));
}
