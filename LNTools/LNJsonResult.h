#pragma once
// The platform's result envelope {"code","msg","time","data"} plus the client
// codes for failures that never reached a usable envelope.
//
// A result class derives from this and reads "data" in deserializeContinue():
//
//     class FooResult : public LNJsonResult {
//         Q_OBJECT
//     public:
//         FooResult(QNetworkReply* reply, QObject* parent = nullptr)
//             : LNJsonResult(parent)
//         {
//             // initialise own fields first, then:
//             deserialize(reply);   // reaches FooResult::deserializeContinue()
//         }
//     protected:
//         void deserializeContinue() override;   // reads data()
//     };
#include "LNTools/ILNJsonObject.h"

#include <QJsonValue>
#include <QObject>
#include <QString>

class LNJsonResult : public QObject, public ILNJsonObject
{
    Q_OBJECT
public:
    enum ClientCode {
        CodeSuccess = 200,
        CodeTokenInvalid = 401,
        CodeNoCode = -1000, // reply is a JSON object without "code"
        CodeFailed = -1001, // transport error, empty reply, malformed "code"
        CodeCanceled = -1002, // request aborted; never shown to the user
    };
    Q_ENUM(ClientCode)

    // Until a reply or envelope says otherwise a result is a failure.
    static constexpr int kInitialCode = CodeFailed;
    static const char* const kMsgNoCode;
    static const char* const kMsgBadCode;
    static const char* const kMsgEmptyReply;
    static const char* const kMsgCanceled;
    static const char* const kMsgInitial;

    // Builds the plain result from a finished reply (null leaves it initial).
    explicit LNJsonResult(QNetworkReply* reply, QObject* parent = nullptr);
    // An empty result for subclasses; they call deserialize(reply) themselves.
    explicit LNJsonResult(QObject* parent = nullptr);

    int code() const { return m_nCode; }
    QString msg() const { return m_strMsg; }
    int time() const { return m_nTime; }
    QJsonValue data() const { return m_oData; }
    bool isSuccess() const { return m_nCode == CodeSuccess; }

    QByteArray toJson() override;
    QByteArray toForm() override;
    QHttpMultiPart* toMultipart() override;
    void deserialize(const QByteArray& json) override;
    void deserialize(const QString& json) override;
    void deserialize(QNetworkReply* reply) override;

protected:
    // Called once after a successful envelope that holds "data".
    virtual void deserializeContinue();

    void setCode(int code) { m_nCode = code; }
    void setMsg(const QString& msg) { m_strMsg = msg; }

private:
    int m_nCode = kInitialCode;
    QString m_strMsg;
    int m_nTime = 0;
    QJsonValue m_oData = QJsonValue(QJsonValue::Null);
};
