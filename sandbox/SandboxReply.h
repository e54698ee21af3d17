#pragma once

#include <QJsonValue>
#include <QMap>
#include <QString>

// What one API call hands back: the envelope's "code", "msg" and "data"; "time"
// is the server's clock unless the call fixes it (a review answers its own time).
struct SandboxReply
{
    int code = 200;
    QString msg = QStringLiteral("ok");
    QJsonValue data = QJsonValue::Null;
    qint64 time = 0;

    static SandboxReply ok(const QJsonValue& data, const QString& msg = QStringLiteral("ok"))
    {
        return { 200, msg, data, 0 };
    }
    static SandboxReply fail(int code, const QString& msg) { return { code, msg, QJsonValue::Null, 0 }; }
};

// The form fields of one call and who made it.
struct SandboxCall
{
    QString endpoint; // path after the version prefix, e.g. "class/list"
    QMap<QString, QString> fields;
    qint64 uid = 0; // the signed-in user, 0 when the call needs no token

    QString field(const char* key) const { return fields.value(QString::fromLatin1(key)); }
    int intField(const char* key, int fallback = 0) const
    {
        bool ok = false;
        const int v = field(key).trimmed().toInt(&ok);
        return ok ? v : fallback;
    }
};
