/*
 * Loads the copybook list of a script through a request scope and keeps page images on disk under
 * localPath, one folder per book. cacheBook downloads a book's missing pages one at a time and
 * blocks the caller in a nested event loop for each page. cachePage starts a single asynchronous
 * download and reports it through stateNotify with the page-downloaded id. Both resolve the book
 * folder through folder(), which refuses server paths that lead outside localPath, and both write
 * pages through savePage. Running page replies are tracked so that abortPages and the destructor
 * can stop them.
 */
#include "windows/lessons/LessonCopybooks.h"

#include "LNTools/LNChildList.h"
#include "LNTools/LNHttpClient.h"
#include "LNTools/LNJsonResult.h"
#include "LNTools/LNLogCategories.h"
#include "LNTools/LNRequestScope.h"
#include "video/MediaUrls.h"
#include "webapi/mingtie/WebApiMingtie.h"
#include "webapi/mingtie/WebApiMingtieZTListResult.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QUrl>

namespace {
const QString kPlatform = QStringLiteral("2");
} // namespace

LessonCopybooks::LessonCopybooks(const Ids& ids, const QString& localPath, QObject* parent)
    : QObject(parent)
    , m_ids(ids)
    , m_strLocalPath(localPath)
    , m_pRequests(new LNRequestScope(
          this, [this](int id, int code, const QVariant& payload) { emit stateNotify(id, code, payload); }))
    , m_pApi(new WebApiMingtie(this, this))
{ }

LessonCopybooks::~LessonCopybooks()
{
    m_pRequests->close();
    // Each reply is disconnected before it is deleted, so its finished handler, which edits
    // m_lstPageReplies and emits, cannot run on an object being destroyed.
    for (const QPointer<QNetworkReply>& reply : qAsConst(m_lstPageReplies)) {
        if (reply) {
            reply->disconnect(this);
            delete reply.data();
        }
    }
    qDeleteAll(m_lstZitie);
}

void LessonCopybooks::loadList(const QString& ziti_code)
{
    m_pRequests->load<WebApiMingtieZTListResult>(
        QStringLiteral("loadMJMTList"), m_ids.listLoaded,
        [this, ziti_code](
            const LNHttpCallback& done) { return m_pApi->getZuopinList(QString(), kPlatform, ziti_code, done); },
        [this](WebApiMingtieZTListResult& result) {
            LNChildList::replaceLater(m_lstZitie, result.takeItems());
            emit zitieListChanged();
        });
}

QString LessonCopybooks::folder(const QString& path, const QString& zuopin) const
{
    // path and zuopin come from the server: never let them lead out of the folder.
    const QString root = QDir::cleanPath(m_strLocalPath);
    // Example: localPath "/d/mjmt", path "a/" and zuopin "b" give "/d/mjmt/a/b". path "../" gives
    // "/d/b", which does not start with "/d/mjmt/" and is refused. path and zuopin are joined with
    // no separator.
    const QString folder = QDir::cleanPath(QStringLiteral("%1/%2%3").arg(m_strLocalPath, path, zuopin));
    // An empty zuopin is refused even when the folder would stay inside root.
    if (zuopin.isEmpty() || !folder.startsWith(root + QLatin1Char('/')))
        return QString();
    return folder;
}

QString LessonCopybooks::pageName(int page)
{
    // The width of 2 is a minimum: page 12 gives "12.jpg" and page 123 gives "123.jpg".
    return QStringLiteral("%1.jpg").arg(page, 2, 10, QLatin1Char('0'));
}

QNetworkReply* LessonCopybooks::requestPage(const QString& path, const QString& zuopin, int page) const
{
    // The URL follows the local layout: path + zuopin + "/" + page name on the media host.
    const QUrl url(MediaUrls::onHost(path + zuopin + QLatin1Char('/') + pageName(page)));
    return LNHttpClient::instance()->manager()->get(QNetworkRequest(url));
}

bool LessonCopybooks::savePage(QNetworkReply* reply, const QString& file)
{
    if (reply->error() != QNetworkReply::NoError)
        return false;
    const QByteArray data = reply->readAll();
    if (data.isEmpty())
        return false;
    // A connection closed half-way can still end without an error: check the size.
    bool sized = false;
    // A reply without Content-Length leaves sized false, and the check is skipped.
    const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&sized);
    if (sized && announced != data.size()) {
        qCWarning(lcViews) << "copybook page incomplete:" << file << data.size() << "of" << announced;
        return false;
    }
    // Written beside the page and renamed into place: a page file is always whole.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(data) != data.size() || !out.commit()) {
        qCWarning(lcViews) << "copybook page not written:" << file << out.errorString();
        return false;
    }
    return true;
}

void LessonCopybooks::cacheBook(const QString& path, const QString& zuopin, int total)
{
    const QString bookFolder = folder(path, zuopin);
    if (bookFolder.isEmpty()) {
        qCWarning(lcViews) << "copybook folder refused:" << path << zuopin;
        return;
    }
    QDir dir(bookFolder);
    if (!dir.mkpath(QStringLiteral(".")))
        return;
    // Any file counts toward this: once the folder holds as many files as total, for example 10 of
    // 10, no page is checked or fetched.
    if (dir.entryList(QDir::Files).size() >= total)
        return;
    QPointer<LessonCopybooks> self(this);
    for (int page = 1; page <= total; ++page) {
        const QString name = pageName(page);
        // Pages already on disk are skipped, so a later call retries only the pages that failed.
        if (QFileInfo(dir.filePath(name)).isFile())
            continue;
        QNetworkReply* reply = requestPage(path, zuopin, page);
        QEventLoop loop;
        connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        // The loop waits only when the reply has not finished yet, since an already finished reply
        // would never make it quit.
        if (!reply->isFinished())
            loop.exec();
        // A page that fails is skipped without a report, and the loop goes on with the next page.
        savePage(reply, dir.filePath(name));
        reply->deleteLater();
        if (!self)
            return; // the window went while we waited
    }
}

void LessonCopybooks::cachePage(const QString& path, const QString& zuopin, int num)
{
    const QString bookFolder = folder(path, zuopin);
    if (bookFolder.isEmpty() || !QDir(bookFolder).mkpath(QStringLiteral("."))) {
        qCWarning(lcViews) << "copybook folder refused:" << path << zuopin;
        emit stateNotify(m_ids.pageDownloaded, QNetworkReply::ContentAccessDenied, num);
        return;
    }
    // num counts from zero: num 0 fetches and writes "01.jpg".
    const QString file = QDir(bookFolder).filePath(pageName(num + 1));
    QNetworkReply* reply = requestPage(path, zuopin, num + 1);
    reply->setParent(this); // aborted with the window
    m_lstPageReplies.append(reply);
    connect(reply, &QNetworkReply::finished, this, [this, reply, file, num]() {
        m_lstPageReplies.removeAll(reply);
        int error = reply->error();
        // Trace: a cancelled reply fails savePage with an error already set, so it reaches the
        // else branch and becomes CodeCanceled. A reply with no error but an empty or short body
        // becomes UnknownContentError. Other network errors pass through unchanged.
        if (!savePage(reply, file) && error == QNetworkReply::NoError)
            error = QNetworkReply::UnknownContentError; // nothing usable arrived
        else if (error == QNetworkReply::OperationCanceledError)
            error = LNJsonResult::CodeCanceled;
        reply->deleteLater();
        emit stateNotify(m_ids.pageDownloaded, error, num);
    });
}

void LessonCopybooks::abortPages()
{
    // Iterates over a copy, because each finished handler removes its reply from m_lstPageReplies.
    const QList<QPointer<QNetworkReply>> running = m_lstPageReplies;
    for (const QPointer<QNetworkReply>& reply : running)
        if (reply)
            reply->abort();
}
