#pragma once
// A tiny video host for the tests: serves generated files over loopback on a
// port the system picks, with HEAD, GET, byte ranges and a Content-Md5 header
// that can be left out, changed or made overlong, and a body that can be held
// back after its first MiB so a download can be caught mid-way.

#include <QByteArray>
#include <QLoggingCategory>
#include <QMap>
#include <QRandomGenerator>
#include <QString>
#include <atomic>
#include <httplib.h>
#include <mutex>
#include <thread>

class VideoTestHost
{
public:
    VideoTestHost()
    {
        m_server.Get(".*", [this](const httplib::Request& req, httplib::Response& res) { serve(req, res); });
        // Request log (QT_LOGGING_RULES="xw.test.host.debug=true"): connections by client port.
        m_server.set_logger([](const httplib::Request& req, const httplib::Response& res) {
            static const QLoggingCategory lc("xw.test.host", QtWarningMsg);
            qCDebug(lc).nospace() << "host: " << req.method.c_str() << " " << req.path.c_str() << " :"
                                  << req.remote_port << " range=" << req.get_header_value("Range").c_str() << " -> "
                                  << res.status;
        });
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
    }
    ~VideoTestHost()
    {
        m_release = true;
        m_server.stop();
        m_thread.join();
    }
    int port() const { return m_port; }
    // `size` bytes of a fixed pseudo-random pattern: a "video" to serve.
    static QByteArray patternBytes(int size, quint32 seed)
    {
        QByteArray b(size, Qt::Uninitialized);
        QRandomGenerator gen(seed);
        for (int i = 0; i < size; ++i)
            b[i] = char(gen.bounded(256));
        return b;
    }
    QString lnpb(const QString& path) const { return QStringLiteral("lnpb://127.0.0.1:%1%2").arg(m_port).arg(path); }

    void addFile(const QString& path, const QByteArray& bytes, const QString& md5)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_files[path] = { bytes, md5 };
    }
    void setMd5(const QString& path, const QString& md5)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_files[path].md5 = md5;
    }
    // Bodies stop after their first MiB until release().
    void holdBodies(bool hold) { m_hold = hold, m_release = false, m_drop = false; }
    void release() { m_release = true; }
    // Held bodies end at once with the connection closed: a failed transfer.
    void dropHeldBodies() { m_drop = true; }
    // Each 64 KiB of a body waits this long first, so a download takes a while.
    void setPaceMicros(int micros) { m_paceMicros = micros; }
    // The size a header request reports for `path` (a video too big to cache).
    void setAdvertisedSize(const QString& path, qint64 size)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_files[path].advertisedSize = size;
    }
    std::atomic<int> heads { 0 };
    std::atomic<int> gets { 0 };
    std::atomic<int> rangedGets { 0 }; // GETs with a Range header
    std::atomic<qint64> sent { 0 }; // body bytes handed to the connections

private:
    struct File
    {
        QByteArray bytes;
        QString md5;
        qint64 advertisedSize = -1;
    };
    void serve(const httplib::Request& req, httplib::Response& res)
    {
        File f;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            const QString path = QString::fromStdString(req.path);
            if (!m_files.contains(path)) {
                res.status = 404;
                return;
            }
            f = m_files.value(path);
        }
        (req.method == "HEAD" ? heads : gets)++;
        if (req.method != "HEAD" && req.has_header("Range"))
            rangedGets++;
        if (!f.md5.isEmpty())
            res.set_header("Content-Md5", f.md5.toStdString());
        res.set_header("Accept-Ranges", "bytes");
        auto bytes = std::make_shared<QByteArray>(f.bytes);
        const bool hold = m_hold;
        const size_t size
            = req.method == "HEAD" && f.advertisedSize >= 0 ? size_t(f.advertisedSize) : size_t(bytes->size());
        res.set_content_provider(size, "video/mp4",
            [this, bytes, hold](size_t offset, size_t length, httplib::DataSink& sink) {
                if (hold && offset >= 1024 * 1024) {
                    for (int i = 0; i < 1000 && !m_release && !m_drop; ++i)
                        std::this_thread::sleep_for(std::chrono::milliseconds(10));
                    if (!m_release)
                        return false;
                }
                if (m_paceMicros > 0)
                    std::this_thread::sleep_for(std::chrono::microseconds(m_paceMicros.load()));
                const size_t n = std::min<size_t>(length, 64 * 1024);
                sent += qint64(n);
                return sink.write(bytes->constData() + offset, n);
            });
    }

    httplib::Server m_server;
    std::thread m_thread;
    int m_port = 0;
    std::mutex m_mutex;
    QMap<QString, File> m_files;
    std::atomic<bool> m_hold { false };
    std::atomic<bool> m_release { false };
    std::atomic<bool> m_drop { false };
    std::atomic<int> m_paceMicros { 0 };
};
