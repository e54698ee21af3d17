/*
 * Turns a finished reply into a code and a message. deserialize(reply) sorts the outcome into a
 * cancel, a transport failure or a body, and deserialize(bytes) reads the envelope from that body.
 * Only envelopes whose code is above CodeNoCode keep the server's msg. Those envelopes also read
 * time and data and call deserializeContinue, unless their code is CodeTokenInvalid.
 */
#include "LNTools/LNJsonResult.h"

#include "LNTools/LNHttpRequest.h"
#include "LNTools/LNLogCategories.h"
#include "LNTools/LNNetworkError.h"
#include "LNTools/LNNetworkHub.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>

const char* const LNJsonResult::kMsgNoCode = "Json 结果解析失败，无“Code”属性！";
const char* const LNJsonResult::kMsgBadCode = "Json 结果解析失败，“Code”值格式不正确！";
const char* const LNJsonResult::kMsgEmptyReply = "服务器返回数据为 null";
const char* const LNJsonResult::kMsgCanceled = "请求已取消！";
const char* const LNJsonResult::kMsgInitial = "服务器返回数据格式不正确！";

LNJsonResult::LNJsonResult(QNetworkReply* reply, QObject* parent)
    : LNJsonResult(parent)
{
    deserialize(reply);
}

LNJsonResult::LNJsonResult(QObject* parent)
    : QObject(parent)
    , m_strMsg(QString::fromUtf8(kMsgInitial))
{ }

QByteArray LNJsonResult::toJson()
{
    return QByteArray();
}

QByteArray LNJsonResult::toForm()
{
    return QByteArray();
}

QHttpMultiPart* LNJsonResult::toMultipart()
{
    return nullptr;
}

void LNJsonResult::deserialize(QNetworkReply* reply)
{
    if (!reply)
        return;
    const QNetworkReply::NetworkError error = reply->error();
    if (error == QNetworkReply::NoError) {
        // An empty body without a transport error is a failure of its own, kept apart from
        // unparsable JSON.
        const QByteArray body = reply->bytesAvailable() > 0 ? reply->readAll() : QByteArray();
        if (!body.isEmpty()) {
            deserialize(body);
        } else {
            m_nCode = CodeFailed;
            m_strMsg = QString::fromUtf8(kMsgEmptyReply);
        }
    } else if (error == QNetworkReply::OperationCanceledError
        && LNHttpRequest::endReasonOf(reply) == LNHttpRequest::EndNormal) {
        // Only a cancel with no recorded end reason counts as a deliberate abort. A timeout or
        // size abort also reports OperationCanceledError, but it goes to the failure branch with a
        // described error.
        m_nCode = CodeCanceled;
        m_strMsg = QString::fromUtf8(kMsgCanceled);
    } else {
        // A failed host lookup is also announced through the hub's networkInvalid signal.
        if (error == QNetworkReply::HostNotFoundError)
            emit LNNetworkHub::instance()->networkInvalid();
        qCInfo(lcJson) << "transport error" << int(error) << reply->errorString() << reply->url().path();
        m_nCode = CodeFailed;
        // What happened in words, Qt's number in brackets for support.
        m_strMsg = LNNetworkError::describe(reply);
    }
}

void LNJsonResult::deserialize(const QString& json)
{
    deserialize(json.toUtf8());
}

void LNJsonResult::deserialize(const QByteArray& json)
{
    // Never the body itself: replies carry tokens and personal data.
    qCDebug(lcJson) << "reply of" << json.size() << "bytes";

    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError || !doc.isObject()) {
        qCInfo(lcJson) << "reply is not a JSON object:" << parseError.errorString();
        // A body that is not a JSON object leaves the code and message unchanged, which for a
        // fresh result is the initial failure pair.
        return;
    }
    const QJsonObject envelope = doc.object();
    if (!envelope.contains(QLatin1String("code"))) {
        m_nCode = CodeNoCode;
        m_strMsg = QString::fromUtf8(kMsgNoCode);
        return;
    }

    // Only an integral JSON number is a code; "200" or 200.5 are not.
    const QJsonValue codeValue = envelope.value(QLatin1String("code"));
    // For example, 200 and 200.0 give 200, while "200", 200.5 or true leave CodeFailed, which
    // selects the malformed-code message below.
    int code = CodeFailed;
    if (codeValue.isDouble()) {
        const double d = codeValue.toDouble();
        if (d >= double(INT_MIN) && d <= double(INT_MAX) && d == double(int(d)))
            code = int(d);
    }
    m_nCode = code;

    // Every server code above CodeNoCode takes this branch, error codes such as 500 included.
    // Client codes other than CodeFailed and CodeNoCode keep their earlier message.
    if (code > CodeNoCode) {
        m_strMsg = envelope.value(QLatin1String("msg")).toString();
        // A token rejection signals the hub and returns before time and data are read.
        if (code == CodeTokenInvalid) {
            emit LNNetworkHub::instance()->tokenInvalid();
            return;
        }
        const QJsonValue time = envelope.value(QLatin1String("time"));
        // A missing time reads as 0; any other value is converted through its variant.
        m_nTime = time.isUndefined() ? 0 : time.toVariant().toInt();
        if (envelope.contains(QLatin1String("data"))) {
            m_oData = envelope.value(QLatin1String("data"));
            deserializeContinue();
        }
    } else if (code == CodeFailed) {
        m_strMsg = QString::fromUtf8(kMsgBadCode);
    } else if (code == CodeNoCode) {
        m_strMsg = QString::fromUtf8(kMsgNoCode);
    }
}

void LNJsonResult::deserializeContinue() { }
