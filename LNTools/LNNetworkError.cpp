/*
 * Turns a finished reply into a message for the user. describe() first checks the end reason
 * LNHttpRequest recorded (too large, timed out), then classifies the Qt error and HTTP status with
 * kindOf() and renders the result with text(). isTransportFailure() uses the same classification
 * to tell whether the server never answered.
 */
#include "LNTools/LNNetworkError.h"

#include "LNTools/LNHttpRequest.h"

#include <QNetworkReply>

QString LNNetworkError::describe(const QNetworkReply* reply)
{
    // A null reply is reported as Unreadable, with UnknownNetworkError's number and no status.
    if (!reply)
        return text(Unreadable, QNetworkReply::UnknownNetworkError, 0);
    switch (LNHttpRequest::endReasonOf(reply)) {
    case LNHttpRequest::EndTooLarge:
        return tooLargeText();
    case LNHttpRequest::EndTimedOut:
        // Qt calls the stall a cancel; support knows it by the timeout number.
        return text(TimedOut, QNetworkReply::TimeoutError, 0);
    default:
        break;
    }
    // When no HTTP answer arrived the attribute is invalid and toInt() gives 0, which kindOf() and
    // text() treat as having no status.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return text(kindOf(int(reply->error()), status), int(reply->error()), status);
}

bool LNNetworkError::isTransportFailure(const QNetworkReply* reply)
{
    if (!reply || reply->error() == QNetworkReply::NoError)
        return false;
    if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
        return false; // the server answered, if only with an error
    // A timeout recorded by LNHttpRequest counts as a transport failure even though Qt ends it as
    // a cancel; an oversized reply means the server did answer.
    switch (LNHttpRequest::endReasonOf(reply)) {
    case LNHttpRequest::EndTimedOut:
        return true;
    case LNHttpRequest::EndTooLarge:
        return false;
    default:
        break;
    }
    const Kind kind = kindOf(int(reply->error()), 0);
    return kind == NoNetwork || kind == Dropped || kind == TimedOut;
}

LNNetworkError::Kind LNNetworkError::kindOf(int networkError, int httpStatus)
{
    // Any status of 400 or above outranks the network error; for example, a content error with
    // status 404 gives ServerError.
    if (httpStatus >= 400)
        return ServerError;
    switch (networkError) {
    case QNetworkReply::RemoteHostClosedError:
        return Dropped;
    case QNetworkReply::TimeoutError:
        return TimedOut;
    case QNetworkReply::SslHandshakeFailedError:
        return Insecure;
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::BackgroundRequestNotAllowedError:
    case QNetworkReply::UnknownNetworkError:
        return NoNetwork;
    default:
        break;
    }
    // These ranges rely on Qt grouping its proxy, content and server-side protocol errors into
    // contiguous blocks of the enum.
    if (networkError >= QNetworkReply::ProxyConnectionRefusedError && networkError <= QNetworkReply::UnknownProxyError)
        return NoNetwork;
    if ((networkError >= QNetworkReply::ContentAccessDenied && networkError <= QNetworkReply::UnknownContentError)
        || (networkError >= QNetworkReply::InternalServerError && networkError <= QNetworkReply::UnknownServerError))
        return ServerError;
    return Unreadable;
}

QString LNNetworkError::text(Kind kind, int networkError, int httpStatus)
{
    // The bracketed number is always the Qt error code; ServerError shows the HTTP status
    // separately, and only when it is positive.
    const QString code = QString::number(networkError);
    switch (kind) {
    case NoNetwork:
        return QStringLiteral("无法连接服务器，请检查网络后再试。（错误 %1）").arg(code);
    case Dropped:
        return QStringLiteral("与服务器的连接中断了，请稍后再试。（错误 %1）").arg(code);
    case TimedOut:
        return QStringLiteral("服务器没有及时响应，请稍后再试。（错误 %1）").arg(code);
    case ServerError:
        if (httpStatus > 0)
            return QStringLiteral("服务器出错了（HTTP %1），请稍后再试。（错误 %2）").arg(httpStatus).arg(code);
        return QStringLiteral("服务器出错了，请稍后再试。（错误 %1）").arg(code);
    case Insecure:
        return QStringLiteral("无法与服务器建立安全连接，请稍后再试。（错误 %1）").arg(code);
    case Unreadable:
        break;
    }
    // Unreadable breaks out of the switch and lands on this shared message.
    return QStringLiteral("服务器的回复无法读取，请稍后再试。（错误 %1）").arg(code);
}

QString LNNetworkError::tooLargeText()
{
    // Unlike every text() message, this one carries no error number.
    return QStringLiteral("服务器的回复无法读取，请稍后再试。（回复过大）");
}
