#pragma once
// One cache download on a thread of its own: the header request, the data
// reply, the cipher and the file all live there, so the GUI thread never
// carries the video's bytes. The GUI side learns the size once the header
// reply is in, the received count at most ten times a second, and the outcome
// once; its results are the player's NT_CacheVideoFinish codes and texts.

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

class QNetworkAccessManager;
class QNetworkReply;
class QThread;
class QTimer;
class VideoCacheWriter;

class VideoCacheDownload : public QObject
{
    Q_OBJECT
public:
    // `writer` has its cipher set up; the download owns it from now on.
    // `savepath` is where the finished file is.
    VideoCacheDownload(const QUrl& url, const QString& savepath, std::unique_ptr<VideoCacheWriter> writer);
    ~VideoCacheDownload() override;

    // Starts the worker thread and the header request (GUI thread).
    void start();
    // Aborts the data reply; nothing happens while only the header request is
    // out. Any thread.
    void cancel();
    // Aborts whatever request is out (the owner is going away). Any thread.
    void stop();
    // Waits until the worker thread has ended (after finished()).
    void wait();

    QString savePath() const { return m_strSavePath; }
    // Read on the GUI thread after finished().
    int resultCode() const { return m_nResult; }
    QString resultText() const { return m_strResult; }

    // The texts of the failures that the player also reports itself.
    static QString msgCannotWrite();
    static QString msgNoFileInfo();
    static QString msgNoSpace(qint64 needed, qint64 available);

signals:
    // The header reply told the size; the data reply is running from now on.
    void started(qint64 size);
    void progress(qint64 received);
    // Exactly once; read resultCode() and resultText().
    void finished();

private:
    void run();
    void onHeader();
    bool acceptRangeReply();
    void takeData();
    void onDataFinished();
    void reportProgress(bool force);
    void end(int code, const QString& text);

    QThread* m_pThread;
    QUrl m_url;
    QString m_strSavePath;
    std::unique_ptr<VideoCacheWriter> m_pWriter;
    // Worker-thread objects, made in run() and gone before finished().
    QNetworkAccessManager* m_pNam = nullptr;
    QNetworkReply* m_pHead = nullptr;
    QNetworkReply* m_pData = nullptr;
    QTimer* m_pProgressTimer = nullptr;
    qint64 m_received = 0;
    qint64 m_resumeFrom = 0; // video bytes on disk when a ranged request went out
    qint64 m_reported = -1;
    QElapsedTimer m_clock;
    qint64 m_lastReportMs = 0;
    int m_nResult = 0;
    QString m_strResult;
};
