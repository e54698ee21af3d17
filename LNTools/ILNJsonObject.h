#pragma once
// What the HTTP client asks of a request body, and how a reply is handed to a
// result. The declaration order is the slot order; keep it.
#include <QByteArray>
#include <QString>

class QHttpMultiPart;
class QNetworkReply;

class ILNJsonObject
{
public:
    virtual QByteArray toJson() = 0;
    virtual QByteArray toForm() = 0;
    // A new multipart body owned by the caller, or null.
    virtual QHttpMultiPart* toMultipart() = 0;
    virtual void deserialize(const QByteArray& json) = 0;
    virtual void deserialize(const QString& json) = 0;
    virtual void deserialize(QNetworkReply* reply) = 0;

    virtual ~ILNJsonObject() = default;
};
