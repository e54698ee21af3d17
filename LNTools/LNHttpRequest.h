#pragma once
// One HTTP request from sending to its continuation. It owns its reply, runs
// the continuation exactly once when the reply has finished (success, error or
// abort) and then deletes itself and the reply on the next event-loop turn.
#include "LNTools/LNHttpCallback.h"

#include <QNetworkRequest>
#include <QObject>
#include <QPointer>

class QNetworkReply;

class LNHttpRequest : public QObject
{
    Q_OBJECT
public:
    // A fresh id: 32 lower-case hexadecimal digits.
    explicit LNHttpRequest(QObject* parent = nullptr);
    // An empty id is replaced by a fresh one.
    LNHttpRequest(const QString& id, QObject* parent);
    ~LNHttpRequest() override;

    QString id() const { return m_strId; }
    void setId(const QString& id) { m_strId = id; }

    QNetworkRequest& request() { return m_oRequest; }
    const QNetworkRequest& request() const { return m_oRequest; }

    QObject* owner() const { return m_pOwner; }
    // Stores the owner and a copy of the continuation. When a non-null owner is
    // destroyed before the reply finishes, the request is aborted and the
    // continuation (which belongs to that owner) is not called.
    void setCallback(QObject* owner, const LNHttpCallback& callback);

    QNetworkReply* reply() const { return m_pReply; }
    // Takes ownership of the reply and runs requestFinish() when it finishes.
    void setReply(QNetworkReply* reply);

    // True once the continuation step has run.
    bool isFinished() const { return m_bFinished; }

    static QString newId();

    // Why a reply ended when the reply's own error does not say it: Qt reports a
    // transfer timeout and our own size abort as a plain cancel.
    enum EndReason { EndNormal = 0, EndTimedOut = 1, EndTooLarge = 2 };
    // Set on the reply (a dynamic property) before the continuation runs.
    static const char* const kEndReasonProperty;
    static EndReason endReasonOf(const QNetworkReply* reply);

    // Replies with a longer body are aborted and end as EndTooLarge; 0 = no limit.
    void setMaxBodyBytes(qint64 bytes) { m_nMaxBodyBytes = bytes; }
    qint64 maxBodyBytes() const { return m_nMaxBodyBytes; }

public slots:
    // Aborts the reply, if any; the continuation then runs with
    // QNetworkReply::OperationCanceledError.
    void abort();
    void requestFinish();

private:
    void onOwnerDestroyed();
    void checkBodySize(qint64 announcedOrReceived);

    QString m_strId;
    QNetworkRequest m_oRequest;
    QPointer<QObject> m_pOwner;
    bool m_bHadOwner = false;
    bool m_bOwnerGone = false;
    LNHttpCallback m_fnCallback;
    QNetworkReply* m_pReply = nullptr;
    bool m_bFinished = false;
    bool m_bAbortRequested = false;
    bool m_bTooLarge = false;
    qint64 m_nMaxBodyBytes = 0;
};
