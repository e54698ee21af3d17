/*
 * Keeps form fields in a key-sorted map for multipart sending; the JSON and URL-encoded forms come
 * out empty, and the three deserialize overloads ignore their input.
 */
#include "LNTools/LNJsonParam.h"

#include <QHttpMultiPart>
#include <QHttpPart>
#include <QNetworkRequest>

LNJsonParam::LNJsonParam(QObject* parent)
    : QObject(parent)
{ }

void LNJsonParam::insert(const QString& key, const QString& value)
{
    // QMap::insert overwrites, so a repeated key never raises count().
    m_mapParams.insert(key, value);
}

QString LNJsonParam::value(const QString& key) const
{
    return m_mapParams.value(key, QString());
}

// A parameter set is only ever sent as multipart/form-data.
QByteArray LNJsonParam::toJson()
{
    return QByteArray();
}

QByteArray LNJsonParam::toForm()
{
    return QByteArray();
}

// The result has no parent, so the receiver must give it an owner or delete it. Each field name is
// quoted into its part's Content-Disposition header, and the value is encoded as UTF-8.
QHttpMultiPart* LNJsonParam::toMultipart()
{
    auto* multipart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (auto it = m_mapParams.constBegin(); it != m_mapParams.constEnd(); ++it) {
        QHttpPart part;
        part.setHeader(
            QNetworkRequest::ContentDispositionHeader, QStringLiteral("form-data; name=\"%1\"").arg(it.key()));
        part.setBody(it.value().toUtf8());
        multipart->append(part);
    }
    return multipart;
}

void LNJsonParam::deserialize(const QByteArray&) { }

void LNJsonParam::deserialize(const QString&) { }

void LNJsonParam::deserialize(QNetworkReply*) { }
