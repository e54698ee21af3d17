/*
 * Reads the single is_show flag from the data object.
 */
#include "webapi/school/ClassGangQianBiResult.h"

#include "webapi/base/WebApiRead.h"

ClassGangQianBiResult::ClassGangQianBiResult(QNetworkReply* reply, QObject* parent)
    : LNJsonResult(parent)
{
    deserialize(reply);
}

void ClassGangQianBiResult::deserializeContinue()
{
    QJsonObject obj;
    // When data is not an object, the flag keeps its previous value, which is 0 on a fresh result.
    if (!WebApiRead::objectData(data(), "ClassGangQianBiResult", &obj))
        return;
    m_nIsShow = WebApiRead::integer(obj, QStringLiteral("is_show"));
}
