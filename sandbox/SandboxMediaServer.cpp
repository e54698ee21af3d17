#include "sandbox/SandboxMediaServer.h"

#include "sandbox/SandboxLog.h"
#include "sandbox/SandboxSocket.h"
#include "sandbox/SandboxMediaLibrary.h"

#include <QCryptographicHash>
#include <QFile>
#include <httplib.h>

SandboxMediaServer::SandboxMediaServer(const SandboxMediaLibrary& library)
    : m_library(library)
    , m_server(new httplib::Server)
{
    // Idle keep-alive connections hold a worker each: a client with a few
    // connections per host plus a video player would otherwise queue behind them.
    m_server->new_task_queue = [] { return new httplib::ThreadPool(32); };
    m_server->set_keep_alive_timeout(3);
    m_server->set_tcp_nodelay(true); // replies go out in pieces; no waiting for delayed ACKs
    m_server->Get(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) {
        const QString path = QString::fromStdString(req.path);
        QString query;
        const auto q = req.target.find('?');
        if (q != std::string::npos)
            query = QString::fromStdString(req.target.substr(q + 1));
        const SandboxMediaLibrary::File* file = m_library.resolve(path, query);
        if (!file) {
            res.status = 404;
            res.set_content("Not Found", "text/plain");
            return;
        }
        // The library copies ranges as given, even past the end of the file:
        // clamp open or too long ends and refuse ranges that start beyond it.
        // (The request object is the server's own, non-const, per connection.)
        auto& ranges = const_cast<httplib::Ranges&>(req.ranges);
        const ssize_t size = ssize_t(file->size);
        for (auto& r : ranges) {
            const bool suffix = r.first == -1;
            if ((suffix && r.second <= 0) || (!suffix && (r.first >= size || (r.second != -1 && r.second < r.first)))) {
                ranges.clear();
                res.status = 416;
                res.set_header("Content-Range", "bytes */" + std::to_string(size));
                res.set_content("Range Not Satisfiable", "text/plain");
                return;
            }
            if (suffix && r.second > size)
                r.second = size;
            if (!suffix && r.second >= size)
                r.second = size - 1;
        }
        switch (m_md5Mode.load()) {
        case Md5Normal:
            res.set_header("Content-Md5", file->md5Base64.toStdString());
            break;
        case Md5Wrong:
            // A well-formed digest of other bytes: what a host sends after the file changed.
            res.set_header("Content-Md5",
                QCryptographicHash::hash(file->md5Base64 + "changed", QCryptographicHash::Md5)
                    .toBase64()
                    .toStdString());
            break;
        default:
            break;
        }
        res.set_header("Accept-Ranges", "bytes");
        const std::string fileName = file->path.toStdString();
        res.set_content_provider(size_t(file->size), file->contentType.toStdString(),
            [fileName](size_t offset, size_t length, httplib::DataSink& sink) {
                QFile f(QString::fromStdString(fileName));
                if (!f.open(QIODevice::ReadOnly) || !f.seek(qint64(offset)))
                    return false;
                QByteArray buffer;
                while (length > 0) {
                    buffer = f.read(qint64(qMin<size_t>(length, 256 * 1024)));
                    if (buffer.isEmpty())
                        return false;
                    if (!sink.write(buffer.constData(), size_t(buffer.size())))
                        return false;
                    length -= size_t(buffer.size());
                }
                return true;
            });
    });
    m_server->set_logger([](const httplib::Request& req, const httplib::Response& res) {
        QString line
            = QStringLiteral("%1 %2").arg(QString::fromStdString(req.method), QString::fromStdString(req.target));
        if (req.has_header("Range"))
            line += QStringLiteral(" range=") + QString::fromStdString(req.get_header_value("Range"));
        // The client port tells the connections apart (keep-alive reuse, closes).
        line += QStringLiteral(" from :%1").arg(req.remote_port);
        if (res.has_header("Connection"))
            line += QStringLiteral(" connection=") + QString::fromStdString(res.get_header_value("Connection"));
        SandboxLog::line(line + QStringLiteral(" -> HTTP %1").arg(res.status));
    });
}

SandboxMediaServer::~SandboxMediaServer() = default;

bool SandboxMediaServer::setMd5Mode(const QString& mode)
{
    if (mode == QLatin1String("normal"))
        m_md5Mode = Md5Normal;
    else if (mode == QLatin1String("omit"))
        m_md5Mode = Md5Omit;
    else if (mode == QLatin1String("wrong"))
        m_md5Mode = Md5Wrong;
    else
        return false;
    return true;
}

int SandboxMediaServer::bind(int port)
{
    SandboxSocket::listenExclusively(*m_server);
    if (port == 0)
        return m_server->bind_to_any_port("127.0.0.1");
    return m_server->bind_to_port("127.0.0.1", port) ? port : -1;
}

void SandboxMediaServer::listen()
{
    m_server->listen_after_bind();
}

void SandboxMediaServer::stop()
{
    m_server->stop();
}
