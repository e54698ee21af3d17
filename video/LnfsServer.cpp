#include "video/LnfsServer.h"

#include "LNTools/LNLogCategories.h"
#include "LNTools/platform/LNPlatform.h"
#include "video/LnfsRequest.h"
#include "video/VideoCacheReader.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <httplib.h>
#include <mutex>
#include <thread>

namespace {

constexpr size_t kChunk = 256 * 1024;

const char* mimeTypeOf(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("mp4") || suffix == QLatin1String("m4v"))
        return "video/mp4";
    if (suffix == QLatin1String("flv"))
        return "video/x-flv";
    if (suffix == QLatin1String("mp3"))
        return "audio/mpeg";
    if (suffix == QLatin1String("webm"))
        return "video/webm";
    return "application/octet-stream";
}

// The reader of one response and the buffer its chunks pass through.
struct Stream
{
    explicit Stream(const QString& path)
        : reader(path)
    { }
    VideoCacheReader reader;
    std::string buffer;
};

} // namespace

struct LnfsServer::Private
{
    httplib::Server server;
    std::thread thread;
    int port = -1;
    std::string prefix; // "/<32 hex>/"
    mutable std::mutex mutex;
    QHash<quint64, QString> files; // id -> canonical path
    QHash<QString, quint64> ids;
    quint64 nextId = 1;
    std::function<QString()> rootProvider;

    QString fileFor(quint64 id) const
    {
        std::lock_guard<std::mutex> lock(mutex);
        return files.value(id);
    }

    void serve(const httplib::Request& req, httplib::Response& res)
    {
        // "/<prefix>/<id>/<name>", the name that of the published file.
        quint64 id = 0;
        std::string name;
        const QString path = LnfsRequest::parseTarget(req.path, prefix, &id, &name) ? fileFor(id) : QString();
        if (path.isEmpty() || QFileInfo(path).fileName().toStdString() != name) {
            res.status = 404;
            return;
        }
        auto stream = std::make_shared<Stream>(path);
        const VideoCacheReader& reader = stream->reader;
        if (!reader.isValid()) {
            qCWarning(lcVideo) << "lnfs: unreadable cache file" << path << reader.errorString();
            res.status = 404;
            return;
        }
        res.set_header("Accept-Ranges", "bytes");
        // The ranges are the server's own per-connection copy.
        if (LnfsRequest::checkRanges(const_cast<httplib::Ranges&>(req.ranges), reader.size())
            == LnfsRequest::Unsatisfiable) {
            const_cast<httplib::Ranges&>(req.ranges).clear();
            res.status = 416;
            res.set_header("Content-Range", "bytes */" + std::to_string(reader.size()));
            return;
        }
        if (reader.size() == 0) {
            res.set_content(std::string(), mimeTypeOf(path));
            return;
        }
        res.set_content_provider(
            size_t(reader.size()), mimeTypeOf(path), [stream](size_t offset, size_t length, httplib::DataSink& sink) {
                // One buffer for all chunks of the response.
                std::string& buf = stream->buffer;
                buf.resize(std::min(length, kChunk));
                const qint64 n = stream->reader.read(qint64(offset), &buf[0], qint64(buf.size()));
                if (n <= 0)
                    return false;
                return sink.write(buf.data(), size_t(n));
            });
    }
};

LnfsServer& LnfsServer::instance()
{
    static LnfsServer server;
    return server;
}

LnfsServer::LnfsServer()
    : d(new Private)
{
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    d->prefix = "/" + QByteArray(reinterpret_cast<const char*>(words), sizeof(words)).toHex().toStdString() + "/";
    auto handler = [this](const httplib::Request& req, httplib::Response& res) { d->serve(req, res); };
    d->server.Get(".*", handler);
    d->server.set_keep_alive_timeout(30);
    // Only this server may listen on its port (cpp-httplib would allow SO_REUSEPORT).
    d->server.set_socket_options(
        [](socket_t sock) { LNPlatform::setExclusiveListenOptions(static_cast<std::uintptr_t>(sock)); });
    d->server.set_pre_routing_handler([](const httplib::Request& req, httplib::Response&) {
        qCDebug(lcVideo).nospace() << "lnfs: <- " << req.method.c_str() << " :" << req.remote_port
                                   << " range=" << req.get_header_value("Range").c_str()
                                   << " connection=" << req.get_header_value("Connection").c_str();
        return httplib::Server::HandlerResponse::Unhandled;
    });
    d->server.set_logger([](const httplib::Request& req, const httplib::Response& res) {
        qCDebug(lcVideo).nospace() << "lnfs: -> " << req.method.c_str() << " :" << req.remote_port << " "
                                   << res.status << " " << res.get_header_value("Content-Range").c_str()
                                   << " connection=" << res.get_header_value("Connection").c_str();
    });
    d->port = d->server.bind_to_any_port("127.0.0.1");
    if (d->port <= 0) {
        qCWarning(lcVideo) << "lnfs: cannot listen on the loopback interface";
        return;
    }
    d->thread = std::thread([this] { d->server.listen_after_bind(); });
}

LnfsServer::~LnfsServer()
{
    d->server.stop();
    if (d->thread.joinable())
        d->thread.join();
}

bool LnfsServer::isListening() const
{
    return d->port > 0;
}

quint16 LnfsServer::port() const
{
    return d->port > 0 ? quint16(d->port) : 0;
}

void LnfsServer::setCacheRootProvider(std::function<QString()> provider)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->rootProvider = std::move(provider);
}

QString LnfsServer::cacheRoot() const
{
    std::function<QString()> provider;
    {
        std::lock_guard<std::mutex> lock(d->mutex);
        provider = d->rootProvider;
    }
    return provider ? provider() : QString();
}

QUrl LnfsServer::publish(const QString& localPath)
{
    const QString root = QFileInfo(cacheRoot()).canonicalFilePath();
    const QString file = QFileInfo(localPath).canonicalFilePath();
    if (!isListening() || file.isEmpty() || !isInside(file, root) || !QFileInfo(file).isFile()) {
        qCWarning(lcVideo) << "lnfs: refused" << localPath << "outside" << root;
        return QUrl();
    }
    quint64 id = 0;
    {
        std::lock_guard<std::mutex> lock(d->mutex);
        id = d->ids.value(file);
        if (!id) {
            id = d->nextId++;
            d->ids.insert(file, id);
            d->files.insert(id, file);
        }
    }
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(d->port);
    url.setPath(
        QString::fromStdString(d->prefix) + QString::number(id) + QLatin1Char('/') + QFileInfo(file).fileName());
    return url;
}

QUrl LnfsServer::playableUrl(const QUrl& source)
{
    const QString scheme = source.scheme().toLower();
    if (scheme == QLatin1String("lnfs"))
        return publish(localPathOf(source));
    if (scheme == QLatin1String("lnpb"))
        return onlineUrlOf(source);
    return source;
}

QString LnfsServer::localPathOf(const QUrl& url)
{
    QString host = url.host(QUrl::FullyDecoded);
    QString path = url.path(QUrl::FullyDecoded);
    if (host.size() == 1 && host.at(0).isLetter())
        return host.toUpper() + QLatin1Char(':') + path; // "lnfs://C:/x" parses as host "c"
    return host.isEmpty() ? path : QStringLiteral("//") + host + path;
}

QString LnfsServer::localPathOf(const QString& text)
{
    QString rest = text.mid(int(qstrlen("lnfs://")));
    rest.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // "c/dir/file" lost its drive colon on the way through a URL.
    if (rest.size() >= 2 && rest.at(0).isLetter() && rest.at(1) == QLatin1Char('/'))
        rest.insert(1, QLatin1Char(':'));
    return rest;
}

bool LnfsServer::isInside(const QString& path, const QString& root)
{
    if (root.isEmpty())
        return false;
    QString r = QDir::cleanPath(root);
    if (!r.endsWith(QLatin1Char('/')))
        r += QLatin1Char('/');
#ifdef Q_OS_WIN
    return QDir::cleanPath(path).startsWith(r, Qt::CaseInsensitive);
#else
    return QDir::cleanPath(path).startsWith(r);
#endif
}

QUrl LnfsServer::onlineUrlOf(const QUrl& url)
{
    QUrl online(url);
    online.setScheme(QStringLiteral("http"));
    return online;
}
