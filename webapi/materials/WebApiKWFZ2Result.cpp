/*
 * Parses one lesson character group: text fields and string lists from the data object, then the
 * fzjj array into heap-allocated WebApiKWFZItem2 objects that this result owns and deletes itself.
 */
#include "webapi/materials/WebApiKWFZ2Result.h"

#include "LNTools/LNLogCategories.h"
#include "webapi/base/WebApiRead.h"

WebApiKWFZ2Result::WebApiKWFZ2Result(QNetworkReply* reply, QObject* parent)
    : LNJsonResult(parent)
{
    deserialize(reply);
}

// The items are created without a parent, so only this deletion frees them.
WebApiKWFZ2Result::~WebApiKWFZ2Result()
{
    qDeleteAll(m_lstFzjj);
}

void WebApiKWFZ2Result::deserializeContinue()
{
    static const char* const kClass = "WebApiKWFZ2Result";
    // Old items are deleted and the list emptied before a re-parse, so no freed pointer stays in
    // the list.
    qDeleteAll(m_lstFzjj);
    m_lstFzjj.clear();
    QJsonObject obj;
    // On failure only the item list is reset; the text fields keep their earlier values.
    if (!WebApiRead::objectData(data(), kClass, &obj, WebApiRead::kEmpty))
        return;
    m_strJxsfz = WebApiRead::text(obj, QStringLiteral("jxsfz"));
    m_strPpyb = WebApiRead::text(obj, QStringLiteral("ppyb"));
    m_lstPpybAside = WebApiRead::texts(obj.value(QStringLiteral("ppyb_aside")));
    m_strPpjj = WebApiRead::text(obj, QStringLiteral("ppjj"));
    m_lstPpjjAside = WebApiRead::texts(obj.value(QStringLiteral("ppjj_aside")));
    m_strPplx = WebApiRead::text(obj, QStringLiteral("pplx"));
    m_strPplxVideo = WebApiRead::text(obj, QStringLiteral("pplx_video"));
    m_lstPplxAside = WebApiRead::texts(obj.value(QStringLiteral("pplx_aside")));
    m_lstFzlx = WebApiRead::texts(obj.value(QStringLiteral("fzlx")));

    const QJsonValue fzjj = obj.value(QStringLiteral("fzjj"));
    // A missing or non-array fzjj is logged and leaves the list empty, while the text fields read
    // above stay set.
    if (!fzjj.isArray()) {
        qCDebug(lcWebApi).noquote() << QStringLiteral("WebApiKWFZ2Result::deserializeContinue fzjj 格式错误。");
        return;
    }
    const QJsonArray array = fzjj.toArray();
    // An empty array is logged separately; the outcome is the same empty list.
    if (array.isEmpty()) {
        qCDebug(lcWebApi).noquote() << QStringLiteral("WebApiKWFZ2Result::deserializeContinue fzjj 为空.");
        return;
    }
    m_lstFzjj.reserve(array.size());
    for (const QJsonValue& element : array) {
        // A non-object element becomes an empty object, yet still yields one item.
        const QJsonObject e = element.toObject();
        auto* item = new WebApiKWFZItem2;
        item->setID(WebApiRead::text(e, QStringLiteral("ID")));
        item->setNumber(WebApiRead::text(e, QStringLiteral("number")));
        item->setKwbt(WebApiRead::text(e, QStringLiteral("kwbt")));
        item->setKwfz(WebApiRead::text(e, QStringLiteral("kwfz")));
        item->setFzjx(WebApiRead::text(e, QStringLiteral("fzjx")));
        item->setFzlxFenbi(WebApiRead::text(e, QStringLiteral("fzlx_fenbi")));
        item->setFzlxYingbi(WebApiRead::text(e, QStringLiteral("fzlx_yingbi")));
        item->setImgFzlx(WebApiRead::text(e, QStringLiteral("img_fzlx")));
        item->setIsSwjz(WebApiRead::integer(e, QStringLiteral("is_swjz")));
        // The reply key KW_SZ fills sw_sz and bs fills bishun; the other keys match their property
        // names.
        item->setSwSz(WebApiRead::text(e, QStringLiteral("KW_SZ")));
        item->setGangbi(WebApiRead::text(e, QStringLiteral("gangbi")));
        item->setFenbi(WebApiRead::text(e, QStringLiteral("fenbi")));
        item->setBishun(WebApiRead::text(e, QStringLiteral("bs")));
        item->setSwjz(WebApiRead::text(e, QStringLiteral("swjz")));
        item->setIsBishun(WebApiRead::integer(e, QStringLiteral("is_bishun")));
        item->setIsFenbi(WebApiRead::integer(e, QStringLiteral("is_fenbi")));
        item->setIsYingbi(WebApiRead::integer(e, QStringLiteral("is_yingbi")));
        m_lstFzjj.append(item);
    }
}
