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
    // text of `key` when the object has it, else text of `otherKey`.
    static QString textEither(const QJsonObject& obj, const QString& key, const QString& otherKey)
    {
        return text(obj, obj.contains(key) ? key : otherKey);
    }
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
    // `emptyEnding` for an empty object.
    static bool objectData(
        const QJsonValue& data, const char* className, QJsonObject* out, const char* emptyEnding = kObjectEmpty);
    // The "list" member of "data" (undefined when there is none). Writes
    // kFormatError and returns false when "data" is not an object.
    static bool listMember(const QJsonValue& data, const char* className, QJsonValue* out);
    // The "list" of a "data" object as a non-empty array: kNoList when there is
    // none, then the lines of arrayData with kListEmpty.
    static bool listData(const QJsonObject& data, const char* className, QJsonArray* out);

    // Appends one record per element of a non-empty array, made by `read` from
    // the element's object. On a wrong shape or an empty array writes the line
    // of arrayData, appends nothing and returns false.
    template <typename List, typename Read>
    static bool records(
        const QJsonValue& value, const char* className, List* out, Read read, const char* emptyEnding = kEmpty)
    {
        QJsonArray array;
        if (!arrayData(value, className, &array, emptyEnding))
            return false;
        appendRecords(array, out, read);
        return true;
    }
    // The same for the "list" of a "data" object, with the lines of listData.
    template <typename List, typename Read>
    static bool listRecords(const QJsonObject& data, const char* className, List* out, Read read)
    {
        QJsonArray array;
        if (!listData(data, className, &array))
            return false;
        appendRecords(array, out, read);
        return true;
    }

private:
    template <typename List, typename Read> static void appendRecords(const QJsonArray& array, List* out, Read read)
    {
        out->reserve(out->size() + array.size());
        for (const QJsonValue& element : array)
            out->append(read(element.toObject()));
    }
};
