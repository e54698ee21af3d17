/*
 * Runs a cpp-httplib server on a loopback port in its own thread. Only paths under a random
 * per-process prefix are served: cache files published by id, files of named folders, and
 * plain-http remote URLs fetched on request. publish, publishFolder and relay fill shared tables
 * under one mutex and return URLs built by loopbackUrl. serve reads those tables under the same
 * mutex on the server's threads. Cache files are streamed in chunks with at most one byte range,
 * while folder files and relayed bodies are sent whole; playableUrl maps lnfs: and lnpb: URLs onto
 * these.
 */
#include "video/LnfsServer.h"

#include "LNTools/LNLogCategories.h"
#include "LNTools/platform/LNPlatform.h"
#include "video/LnfsRequest.h"
#include "video/VideoCacheReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <httplib.h>
#include <mutex>
#include <thread>

namespace {

// Each call of a content provider reads and writes at most this many bytes; httplib calls it again
// for the rest.
constexpr size_t kChunk = 256 * 1024;

// Chosen by the lower-cased suffix, so "A.MP4" gives video/mp4. An unknown suffix, or none, gives
// application/octet-stream.
const char* mimeTypeOf(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("wasm"))
        return "application/wasm"; // streamed compilation insists on it
    if (suffix == QLatin1String("js"))
        return "text/javascript";
    if (suffix == QLatin1String("html"))
        return "text/html; charset=utf-8";
    if (suffix == QLatin1String("json"))
        return "application/json";
    if (suffix == QLatin1String("swf"))
        return "application/x-shockwave-flash";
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
    // Held by a shared_ptr in the provider lambda, so the reader and buffer outlive serve's return
    // for as long as the body is being sent.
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
    // files and ids map in both directions, so publishing the same canonical path twice gives the
    // same id. nextId is shared with relays, so file ids and relay ids never overlap.
    QHash<quint64, QString> files; // id -> canonical path
    QHash<QString, quint64> ids;
    quint64 nextId = 1;
    std::function<QString()> rootProvider;
    QHash<QString, QString> folders; // name -> directory
    QHash<quint64, QUrl> relays; // id -> remote URL
    QHash<QUrl, quint64> relayIds;

    // Takes the lock because serve runs on server threads while publish inserts from other
    // threads. An unknown id gives an empty string.
    QString fileFor(quint64 id) const
    {
        std::lock_guard<std::mutex> lock(mutex);
        return files.value(id);
    }

    void serveFolderFile(const QString& rest, httplib::Response& res);
    void serveRelay(const QString& rest, httplib::Response& res);

    // Routes by what follows the prefix: "f/" to folder files, "r/" to relays, and anything else
    // to "<id>/<name>" of a published cache file. A path outside the prefix gets 404.
    void serve(const httplib::Request& req, httplib::Response& res)
    {
        const std::string& p = req.path;
        if (p.compare(0, prefix.size(), prefix) != 0) {
            res.status = 404;
            return;
        }
        const std::string rest = p.substr(prefix.size());
        if (rest.compare(0, 2, "f/") == 0) {
            serveFolderFile(QString::fromStdString(rest.substr(2)), res);
            return;
        }
        if (rest.compare(0, 2, "r/") == 0) {
            serveRelay(QString::fromStdString(rest.substr(2)), res);
            return;
        }
        // "<id>/<name>", the name that of the published file.
        quint64 id = 0;
        std::string name;
        // The name must equal the published file's own name, so a known id paired with any other
        // name still gets 404.
        const QString path = LnfsRequest::parseTarget(p, prefix, &id, &name) ? fileFor(id) : QString();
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
        // Reached only when no range was asked for, since checkRanges refuses every range against
        // an empty body. An empty content is set instead of a provider.
        if (reader.size() == 0) {
            res.set_content(std::string(), mimeTypeOf(path));
            return;
        }
        // httplib passes the offset and length of the body, or of the range that checkRanges wrote
        // back.
        res.set_content_provider(
            size_t(reader.size()), mimeTypeOf(path), [stream](size_t offset, size_t length, httplib::DataSink& sink) {
                // One buffer for all chunks of the response.
                std::string& buf = stream->buffer;
                // The buffer never grows past kChunk and is reused for every chunk of the
                // response.
                buf.resize(std::min(length, kChunk));
                const qint64 n = stream->reader.read(qint64(offset), &buf[0], qint64(buf.size()));
                // A failed read or no data left ends the response.
                if (n <= 0)
                    return false;
                return sink.write(buf.data(), size_t(n));
            });
    }
};

// Exactly two parts are accepted. A file name starting with '.' is refused, which also rules out
// "." and "..". An unknown folder name leaves dir empty, which gives 404. The whole file is read
// into memory and may be cached for one day.
void LnfsServer::Private::serveFolderFile(const QString& rest, httplib::Response& res)
{
    // "<name>/<file>": only plain files directly inside the published folder.
    const QStringList parts = rest.split(QLatin1Char('/'));
    QString dir;
    if (parts.size() == 2 && !parts.at(1).isEmpty() && !parts.at(1).startsWith(QLatin1Char('.'))) {
        std::lock_guard<std::mutex> lock(mutex);
        dir = folders.value(parts.at(0));
    }
    QFile file(dir + QLatin1Char('/') + parts.value(1));
    if (dir.isEmpty() || !QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly)) {
        res.status = 404;
        return;
    }
    const QByteArray content = file.readAll();
    res.set_header("Cache-Control", "max-age=86400");
    res.set_content(content.constData(), size_t(content.size()), mimeTypeOf(file.fileName()));
}

// Only the first path part, the id, is read. The GET blocks this server thread for up to 10 s to
// connect and 30 s to read, following redirects. A transport failure gives 502; otherwise the
// remote status and body are passed on.
void LnfsServer::Private::serveRelay(const QString& rest, httplib::Response& res)
{
    bool ok = false;
    const quint64 id = rest.section(QLatin1Char('/'), 0, 0).toULongLong(&ok);
    QUrl remote;
    if (ok) {
        std::lock_guard<std::mutex> lock(mutex);
        remote = relays.value(id);
    }
    if (!remote.isValid()) {
        res.status = 404;
        return;
    }
    // Port 80 when the URL names none.
    httplib::Client client(remote.host().toStdString(), remote.port(80));
    client.set_connection_timeout(10);
    client.set_read_timeout(30);
    client.set_follow_location(true);
    // Path and query without scheme and host; an empty target becomes "/".
    const QByteArray target = remote.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority);
    const auto answer = client.Get(target.isEmpty() ? "/" : target.toStdString());
    if (!answer) {
        qCWarning(lcVideo) << "lnfs: relay of" << remote << "failed:" << httplib::to_string(answer.error()).c_str();
        res.status = 502;
        return;
    }
    res.status = answer->status;
    const std::string type = answer->get_header_value("Content-Type");
    // Uses the remote Content-Type when given, otherwise one guessed from the URL's suffix.
    res.set_content(answer->body, type.empty() ? mimeTypeOf(remote.path()) : type.c_str());
}

// Created on first use and destroyed at program exit, which stops the server and joins its thread.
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
    // 16 random bytes give 32 hex characters between slashes.
    d->prefix = "/" + QByteArray(reinterpret_cast<const char*>(words), sizeof(words)).toHex().toStdString() + "/";
    auto handler = [this](const httplib::Request& req, httplib::Response& res) { d->serve(req, res); };
    // One handler for every GET path; serve does the routing.
    d->server.Get(".*", handler);
    d->server.set_keep_alive_timeout(30);
    // Only this server may listen on its port (cpp-httplib would allow SO_REUSEPORT).
    d->server.set_socket_options(
        [](socket_t sock) { LNPlatform::setExclusiveListenOptions(static_cast<std::uintptr_t>(sock)); });
    d->server.set_pre_routing_handler([](const httplib::Request& req, httplib::Response&) {
        qCDebug(lcVideo).nospace() << "lnfs: <- " << req.method.c_str() << " :" << req.remote_port
                                   << " range=" << req.get_header_value("Range").c_str()
                                   << " connection=" << req.get_header_value("Connection").c_str();
        // Unhandled lets routing go on to the handler; this hook only logs.
        return httplib::Server::HandlerResponse::Unhandled;
    });
    d->server.set_logger([](const httplib::Request& req, const httplib::Response& res) {
        qCDebug(lcVideo).nospace() << "lnfs: -> " << req.method.c_str() << " :" << req.remote_port << " "
                                   << res.status << " " << res.get_header_value("Content-Range").c_str()
                                   << " connection=" << res.get_header_value("Connection").c_str();
    });
    // On failure the port stays non-positive and no thread is started. isListening is then false,
    // and every publish, publishFolder and relay call returns an empty URL.
    d->port = d->server.bind_to_any_port("127.0.0.1");
    if (d->port <= 0) {
        qCWarning(lcVideo) << "lnfs: cannot listen on the loopback interface";
        return;
    }
    // listen_after_bind blocks this thread until stop is called.
    d->thread = std::thread([this] { d->server.listen_after_bind(); });
}

LnfsServer::~LnfsServer()
{
    // stop makes listen_after_bind return, so join cannot hang. When binding failed there is no
    // thread, and join is skipped.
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

// The provider is copied under the lock and called without it, so a slow provider does not hold up
// the server threads' lookups.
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
    return loopbackUrl(QString::number(id) + QLatin1Char('/') + QFileInfo(file).fileName());
}

QUrl LnfsServer::publishFolder(const QString& name, const QString& dir)
{
    // The name must be one path part to match serveFolderFile's split. Registering a name again
    // replaces its directory.
    if (!isListening() || name.isEmpty() || name.contains(QLatin1Char('/')) || !QFileInfo(dir).isDir())
        return QUrl();
    {
        std::lock_guard<std::mutex> lock(d->mutex);
        d->folders.insert(name, QFileInfo(dir).absoluteFilePath());
    }
    return loopbackUrl(QStringLiteral("f/") + name + QLatin1Char('/'));
}

QUrl LnfsServer::relay(const QUrl& remote)
{
    // httplib speaks TLS only when built with it; the video hosts are plain http.
    if (!isListening() || remote.scheme().toLower() != QLatin1String("http") || remote.host().isEmpty())
        return QUrl();
    quint64 id = 0;
    {
        std::lock_guard<std::mutex> lock(d->mutex);
        // Ids are reused only for an identical QUrl.
        id = d->relayIds.value(remote);
        if (!id) {
            id = d->nextId++;
            d->relayIds.insert(remote, id);
            d->relays.insert(id, remote);
        }
    }
    // The trailing file name is not read by serveRelay, which uses only the id.
    return loopbackUrl(QStringLiteral("r/%1/%2").arg(id).arg(QFileInfo(remote.path()).fileName()));
}

QUrl LnfsServer::loopbackUrl(const QString& rest) const
{
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(d->port);
    url.setPath(QString::fromStdString(d->prefix) + rest);
    return url;
}

// lnfs: URLs become published cache files, which is empty if refused. lnpb: URLs become plain
// http, and any other URL is returned unchanged.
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

// The root gets a trailing '/', so "/cache2/x" is not inside "/cache" and the root itself is not
// inside. The comparison ignores case on Windows.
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
