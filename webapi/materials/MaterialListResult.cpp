/*
 * Parses the textbook list into Record values; every field, including the audio_show and is_qianbi
 * flags, is read as text.
 */
#include "webapi/materials/MaterialListResult.h"

#include "webapi/base/WebApiRead.h"

MaterialListResult::MaterialListResult(QNetworkReply* reply, QObject* parent)
    : LNJsonResult(parent)
{
    deserialize(reply);
}

void MaterialListResult::deserializeContinue()
{
    m_lstItems.clear();
    WebApiRead::records(data(), "MaterialListResult", &m_lstItems, [](const QJsonObject& obj) {
        Record record;
        record.vid = WebApiRead::text(obj, QStringLiteral("vid"));
        record.vname = WebApiRead::text(obj, QStringLiteral("vname"));
        record.grade_table_name = WebApiRead::text(obj, QStringLiteral("grade_table_name"));
        record.course_table_name = WebApiRead::text(obj, QStringLiteral("course_table_name"));
        record.audio_show = WebApiRead::text(obj, QStringLiteral("audio_show"));
        // Unlike in MaterialCourseListResult, is_qianbi stays a string here, so callers compare
        // strings, not integers.
        record.is_qianbi = WebApiRead::text(obj, QStringLiteral("is_qianbi"));
        return record;
    });
}
