/*
 * Implements the checks that turn a result's "data" into an array or object and log why it was
 * rejected, plus a string-array reader. Each checker assigns *out before testing for emptiness, so
 * on an empty input *out holds the empty array or object even though false is returned. listData
 * adds a test for the presence of "list" in front of arrayData, so a missing "list" and an empty
 * one log different endings.
 */
#include "webapi/base/WebApiRead.h"

#include "LNTools/LNLogCategories.h"

const char* const WebApiRead::kFormatError = "结果格式错误。";
const char* const WebApiRead::kEmpty = "内容为空.";
const char* const WebApiRead::kEmptyFullStop = "内容为空。";
const char* const WebApiRead::kObjectEmpty = "jobj is empty.";
const char* const WebApiRead::kNoList = "无 list 节点。";
const char* const WebApiRead::kListEmpty = "list 为空.";

QStringList WebApiRead::texts(const QJsonValue& value)
{
    QStringList list;
    // A non-array value gives toArray's empty array, so the result is empty.
    const QJsonArray array = value.toArray();
    list.reserve(array.size());
    // Non-string elements become empty strings, so the result always has one entry per array
    // element.
    for (const QJsonValue& element : array)
        list.append(element.toString());
    return list;
}

void WebApiRead::logFault(const char* className, const char* ending)
{
    // noquote keeps QDebug from wrapping the joined QString in quotes, so the line reads as plain
    // text.
    qCDebug(lcWebApi).noquote() << QString::fromLatin1(className) + QLatin1String("::deserializeContinue ")
            + QString::fromUtf8(ending);
}

bool WebApiRead::arrayData(const QJsonValue& data, const char* className, QJsonArray* out, const char* emptyEnding)
{
    if (!data.isArray()) {
        logFault(className, kFormatError);
        return false;
    }
    *out = data.toArray();
    if (out->isEmpty()) {
        logFault(className, emptyEnding);
        return false;
    }
    return true;
}

bool WebApiRead::objectData(const QJsonValue& data, const char* className, QJsonObject* out, const char* emptyEnding)
{
    if (!data.isObject()) {
        logFault(className, kFormatError);
        return false;
    }
    *out = data.toObject();
    if (out->isEmpty()) {
        logFault(className, emptyEnding);
        return false;
    }
    return true;
}

bool WebApiRead::listMember(const QJsonValue& data, const char* className, QJsonValue* out)
{
    if (!data.isObject()) {
        logFault(className, kFormatError);
        return false;
    }
    *out = data.toObject().value(QStringLiteral("list"));
    return true;
}

bool WebApiRead::listData(const QJsonObject& data, const char* className, QJsonArray* out)
{
    if (!data.contains(QStringLiteral("list"))) {
        logFault(className, kNoList);
        return false;
    }
    return arrayData(data.value(QStringLiteral("list")), className, out, kListEmpty);
}
