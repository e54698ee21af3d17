#pragma once
// Shared reading rules of the result classes: how a JSON field becomes a
// value, and the debug lines a result writes when "data" is not what it
// expects. The lines only go to the debug log; the result's code stays.

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

class WebApiRead
{
public:
    // text: a JSON string, anything else gives an empty text.
    static QString text(const QJsonObject& obj, const QString& key) { return obj.value(key).toString(); }
    // vtext: strings as they are, numbers and booleans as their text.
    static QString vtext(const QJsonObject& obj, const QString& key) { return obj.value(key).toVariant().toString(); }
    // int: numbers and numeric texts; anything else gives 0.
    static int integer(const QJsonObject& obj, const QString& key) { return obj.value(key).toVariant().toInt(); }
    // The strings of an array (a missing or non-array value gives no strings).
    static QStringList texts(const QJsonValue& value);

    // Endings of the debug lines, written behind "<Class>::deserializeContinue ".
    static const char* const kFormatError; // "结果格式错误。"
    static const char* const kEmpty; // "内容为空."
    static const char* const kEmptyFullStop; // "内容为空。"
    static const char* const kObjectEmpty; // "jobj is empty."
    static const char* const kNoList; // "无 list 节点。"
    static const char* const kListEmpty; // "list 为空."

    // Writes "<className>::deserializeContinue <ending>" to the debug log.
    static void logFault(const char* className, const char* ending);

    // "data" as a non-empty array. On a wrong shape or an empty array writes
    // the matching line and returns false.
    static bool arrayData(
        const QJsonValue& data, const char* className, QJsonArray* out, const char* emptyEnding = kEmpty);
    // "data" as a non-empty object. Writes kFormatError for a non-object and
    // kObjectEmpty for an empty object.
    static bool objectData(const QJsonValue& data, const char* className, QJsonObject* out);
};
