#include "video/VideoCacheDownload.h"

#include "LNTools/LNNetworkError.h"
#include "LNTools/LNTool.h"
#include "LNTools/platform/LNPlatform.h"
#include "video/VideoCacheWriter.h"

#include <QFileInfo>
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
// Room left on the cache's volume beyond the video itself (header, the file
// system's own needs, whatever else is being written meanwhile).
constexpr qint64 kFreeSpaceMargin = 32 * 1024 * 1024;
constexpr qint64 kMiB = 1024 * 1024;

} // namespace

QString VideoCacheDownload::msgCannotWrite()
{
    return QStringLiteral("无法打开文件进行写入，请确定您有写文件系统仅限！");
}

QString VideoCacheDownload::msgNoFileInfo()
{
    return QStringLiteral("无法从服务器获得文件信息，请确定您的网络畅通！");
}

QString VideoCacheDownload::msgNoSpace(qint64 needed, qint64 available)
{
    return QStringLiteral("磁盘空间不足：缓存此视频需要 %1 MiB 可用空间，缓存目录所在磁盘只有 %2 MiB。"
                          "请清理磁盘或更改缓存目录后再试！")
        .arg((needed + kMiB - 1) / kMiB)
        .arg(available / kMiB);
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
    VideoCacheWriter::Validators validators;
    validators.md5 = QString::fromLatin1(head->rawHeader("Content-Md5"));
    validators.etag = QString::fromLatin1(head->rawHeader("ETag"));
    validators.lastModified = QString::fromLatin1(head->rawHeader("Last-Modified"));
    validators.size = size;
    m_pWriter->setValidators(validators);
    m_pWriter->planFor(size, [](qint64 lo, qint64 hi) { return LNTool::randomInt(lo, hi); });
    emit started(size);

    // What an earlier, interrupted download left is continued when the
    // server's file is still the same one.
    const qint64 done = m_pWriter->resume();
    const qint64 needed = size - qMax<qint64>(0, done) + kFreeSpaceMargin;
    const qint64 available = LNPlatform::freeDiskSpace(QFileInfo(m_strSavePath).path().toStdString());
    if (available >= 0 && available < needed) {
        m_pWriter->keepForResume();
        end(2, msgNoSpace(needed, available));
        return;
    }
    if (done < 0 && !m_pWriter->open()) {
        end(2, msgCannotWrite());
        return;
    }
    QNetworkRequest request(m_url);
    m_resumeFrom = qMax<qint64>(0, done);
    if (m_resumeFrom > 0) {
        request.setRawHeader("Range", "bytes=" + QByteArray::number(m_resumeFrom) + "-");
        // A server that knows the file changed sends all of it instead.
        if (!validators.etag.isEmpty())
            request.setRawHeader("If-Range", validators.etag.toLatin1());
        else if (!validators.lastModified.isEmpty())
            request.setRawHeader("If-Range", validators.lastModified.toLatin1());
    }
    m_received = m_resumeFrom;
    m_pData = m_pNam->get(request);
    m_pData->setReadBufferSize(kReadBufferSize);
    connect(m_pData, &QNetworkReply::readyRead, this, &VideoCacheDownload::takeData);
    connect(m_pData, &QNetworkReply::finished, this, &VideoCacheDownload::onDataFinished);
    reportProgress(true);
}

// A ranged request must be answered with the rest from where we stopped; a
// whole file instead (the server changed it, or ignores ranges) starts over.
bool VideoCacheDownload::acceptRangeReply()
{
    const int status = m_pData->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status == 206
        && m_pData->rawHeader("Content-Range").startsWith("bytes " + QByteArray::number(m_resumeFrom) + "-")) {
        m_resumeFrom = 0;
        return true;
    }
    if (status == 200 && m_pWriter->open()) {
        m_resumeFrom = 0;
        m_received = 0;
        return true;
    }
    return false;
}

void VideoCacheDownload::takeData()
{
    if (m_pData->bytesAvailable() <= 0)
        return;
    if (m_resumeFrom > 0 && !acceptRangeReply()) {
        m_pData->abort();
        return;
    }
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
    m_pData = nullptr;
    rep->disconnect(this);
    rep->deleteLater();
    VideoCacheWriter& writer = *m_pWriter;
    if (rep->error() == QNetworkReply::NoError && writer.finish()) {
        end(0, m_strSavePath);
        return;
    }
    const bool canResume = writer.failure() == VideoCacheWriter::NoFailure
        && rep->error() != QNetworkReply::NoError && rep->error() != QNetworkReply::OperationCanceledError;
    if (canResume)
        writer.keepForResume(); // a lost connection: the next download goes on from here
    else
        writer.discard();
    if (writer.failure() == VideoCacheWriter::CipherFailure)
        end(-1, QStringLiteral("下载失败：%1").arg(-1));
    else if (writer.failure() == VideoCacheWriter::WriteFailure)
        end(2, msgCannotWrite());
    else if (writer.failure() == VideoCacheWriter::Md5Mismatch)
        end(5, QStringLiteral("视频数据校验失败（MD5 不一致），未保存到缓存，请稍后重试！"));
    else if (rep->error() == QNetworkReply::OperationCanceledError)
        end(-1002, QStringLiteral("操作取消"));
    else
        end(int(rep->error()), LNNetworkError::describe(rep)); // the code stays, the words are the user's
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
