/*
 * Reads the training-section list. Each record of the reply's data becomes a value Record holding
 * url and medianame.
 */
#include "webapi/zishi/WebApiZishiSectionListResult.h"

#include "webapi/base/WebApiRead.h"

WebApiZishiSectionListResult::WebApiZishiSectionListResult(QNetworkReply* reply, QObject* parent)
    : LNJsonResult(parent)
{
    deserialize(reply);
}

void WebApiZishiSectionListResult::deserializeContinue()
{
    // Records are plain values, so clearing drops the earlier read without any deletion.
    m_lstItems.clear();
    WebApiRead::records(data(), "WebApiZishiSectionListResult", &m_lstItems, [](const QJsonObject& obj) {
        Record record;
        record.url = WebApiRead::text(obj, QStringLiteral("url"));
        record.medianame = WebApiRead::text(obj, QStringLiteral("medianame"));
        return record;
    });
}
