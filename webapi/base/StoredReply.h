#pragma once
// A reply that never went to the network: the body a server sent earlier, read
// back from the content store, or a failure without a network. It looks to a
// continuation exactly like the server's reply did (HTTP 200, the same bytes).
#include <QByteArray>
#include <QNetworkReply>

class StoredReply : public QNetworkReply
{
    Q_OBJECT
public:
    // Already finished: for handing straight to a continuation.
    static StoredReply* answered(const QUrl& url, const QByteArray& body, QObject* parent = nullptr);
    // Finishes on the next turn of the event loop, as a network reply would.
    static StoredReply* answering(const QUrl& url, const QByteArray& body, QObject* parent = nullptr);

    void abort() override;
    qint64 bytesAvailable() const override;
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    StoredReply(const QUrl& url, const QByteArray& body, QObject* parent);
    void finishNow();

    QByteArray m_body;
    qint64 m_nRead = 0;
};
