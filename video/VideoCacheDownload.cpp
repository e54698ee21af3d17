#include "video/VideoCacheDownload.h"

#include "LNTools/LNTool.h"
#include "video/VideoCacheWriter.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>
#include <QTimer>

#include <climits>

namespace {

// Progress reaches the GUI at most this often.
constexpr int kProgressIntervalMs = 100;
// What the data reply may hold before the socket waits for us: small, so the
// bytes pass through the process instead of piling up in it.
constexpr qint64 kReadBufferSize = 256 * 1024;

} // namespace

QString VideoCacheDownload::msgCannotWrite()
{
    return QStringLiteral("无法打开文件进行写入，请确定您有写文件系统仅限！");
}

QString VideoCacheDownload::msgNoFileInfo()
{
    return QStringLiteral("无法从服务器获得文件信息，请确定您的网络畅通！");
}

VideoCacheDownload::VideoCacheDownload(
    const QUrl& url, const QString& savepath, std::unique_ptr<VideoCacheWriter> writer)
    : m_pThread(new QThread)
    , m_url(url)
    , m_strSavePath(savepath)
    , m_pWriter(std::move(writer))
{
    m_pThread->setObjectName(QStringLiteral("VideoCacheDownload"));
}

VideoCacheDownload::~VideoCacheDownload()
{
    if (m_pThread->isRunning()) {
        stop();
        wait();
    }
    delete m_pThread;
}

void VideoCacheDownload::start()
{
    moveToThread(m_pThread);
    m_pThread->start();
    QMetaObject::invokeMethod(this, &VideoCacheDownload::run, Qt::QueuedConnection);
}

void VideoCacheDownload::cancel()
{
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_pData)
                m_pData->abort();
        },
        Qt::QueuedConnection);
}

void VideoCacheDownload::stop()
{
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_pHead)
                m_pHead->abort();
            if (m_pData)
                m_pData->abort();
        },
        Qt::QueuedConnection);
}

void VideoCacheDownload::wait()
{
    m_pThread->wait();
}

void VideoCacheDownload::run()
{
    m_clock.start();
    m_pNam = new QNetworkAccessManager(this);
    m_pProgressTimer = new QTimer(this);
    m_pProgressTimer->setSingleShot(true);
    connect(m_pProgressTimer, &QTimer::timeout, this, [this] { reportProgress(true); });
    m_pHead = m_pNam->head(QNetworkRequest(m_url));
    connect(m_pHead, &QNetworkReply::finished, this, &VideoCacheDownload::onHeader);
}

void VideoCacheDownload::onHeader()
{
    QNetworkReply* head = m_pHead;
    m_pHead = nullptr;
    head->deleteLater();
    if (head->error() != QNetworkReply::NoError) {
        end(int(head->error()), msgNoFileInfo());
        return;
    }
    if (head->hasRawHeader("Content-Md5"))
        m_pWriter->setServerMd5(QString::fromLatin1(head->rawHeader("Content-Md5")));
    const qint64 size = qMax<qint64>(0, head->header(QNetworkRequest::ContentLengthHeader).toLongLong());
    m_pWriter->planFor(size, [](qint64 lo, qint64 hi) { return LNTool::randomInt(lo, hi); });
    emit started(size);
    if (!m_pWriter->open()) {
        end(2, msgCannotWrite());
        return;
    }
    m_pData = m_pNam->get(QNetworkRequest(m_url));
    m_pData->setReadBufferSize(kReadBufferSize);
    connect(m_pData, &QNetworkReply::readyRead, this, &VideoCacheDownload::takeData);
    connect(m_pData, &QNetworkReply::finished, this, &VideoCacheDownload::onDataFinished);
}

void VideoCacheDownload::takeData()
{
    if (m_pData->bytesAvailable() <= 0)
        return;
    const QByteArray chunk = m_pData->readAll();
    m_received += chunk.size();
    if (!m_pWriter->append(chunk)) {
        m_pData->abort();
        return;
    }
    reportProgress(false);
}

void VideoCacheDownload::reportProgress(bool force)
{
    if (m_received == m_reported)
        return;
    const qint64 now = m_clock.elapsed();
    const qint64 due = m_lastReportMs + kProgressIntervalMs;
    if (!force && now < due) {
        // The last chunk for a while must still be shown: report it when due.
        if (!m_pProgressTimer->isActive())
            m_pProgressTimer->start(int(due - now));
        return;
    }
    m_pProgressTimer->stop();
    m_lastReportMs = now;
    m_reported = m_received;
    emit progress(m_received);
}

void VideoCacheDownload::onDataFinished()
{
    QNetworkReply* rep = m_pData;
    if (rep->error() == QNetworkReply::NoError)
        takeData(); // whatever arrived with the end
    reportProgress(true); // the count the GUI shows last is the final one
    m_pData = nullptr;
    rep->disconnect(this);
    rep->deleteLater();
    VideoCacheWriter& writer = *m_pWriter;
    if (rep->error() == QNetworkReply::NoError && writer.finish()) {
        end(0, m_strSavePath);
        return;
    }
    writer.discard();
    if (writer.failure() == VideoCacheWriter::CipherFailure)
        end(-1, QStringLiteral("下载失败：%1").arg(-1));
    else if (writer.failure() == VideoCacheWriter::WriteFailure)
        end(2, msgCannotWrite());
    else if (rep->error() == QNetworkReply::OperationCanceledError)
        end(-1002, QStringLiteral("操作取消"));
    else
        end(int(rep->error()), rep->errorString());
}

void VideoCacheDownload::end(int code, const QString& text)
{
    m_nResult = code;
    m_strResult = text;
    // The manager and the timer go with the thread's last deferred deletions
    // (a reply may still be inside its own signal here).
    m_pProgressTimer->stop();
    m_pProgressTimer->deleteLater();
    m_pNam->deleteLater();
    m_pThread->quit();
    emit finished();
}
