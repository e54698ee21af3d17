#pragma once
// The fields of one web call, ordered by key, sent as multipart/form-data with
// one part per field in ascending key order.
#include "LNTools/ILNJsonObject.h"

#include <QMap>
#include <QObject>
#include <QString>

class LNJsonParam : public QObject, public ILNJsonObject
{
    Q_OBJECT
public:
    explicit LNJsonParam(QObject* parent = nullptr);

    // Replaces an existing value.
    void insert(const QString& key, const QString& value);
    // The value, or a null string when the key is absent.
    QString value(const QString& key) const;
    bool contains(const QString& key) const { return m_mapParams.contains(key); }
    int count() const { return m_mapParams.size(); }
    const QMap<QString, QString>& params() const { return m_mapParams; }

    QByteArray toJson() override;
    QByteArray toForm() override;
    QHttpMultiPart* toMultipart() override;
    void deserialize(const QByteArray& json) override;
    void deserialize(const QString& json) override;
    void deserialize(QNetworkReply* reply) override;

private:
    QMap<QString, QString> m_mapParams;
};
