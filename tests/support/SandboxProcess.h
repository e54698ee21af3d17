#pragma once
// Test fixture: starts build/bin/xw-sandbox on free ports (port 0) with a fresh
// data folder and learns its ports from the lines it prints.
//
//   xw_add_test(tst_mine SOURCES tst_mine.cpp LIBS xw_sandbox_fixture)
//   #include "tests/support/SandboxProcess.h"
//   SandboxProcess sandbox;
//   QVERIFY2(sandbox.start(), qPrintable(sandbox.errorString()));
//   sandbox.apiBaseUrl();   // "http://127.0.0.1:P/"  (the client's base URL)
//   sandbox.mediaHost();    // "127.0.0.1:M"          (a video host "url")
//   QString token = sandbox.login();                  // the demo teacher
//   sandbox.setFault("class/list", "status500");      // until clearFaults()
//
// The sandbox stops when the object is destroyed. Linking xw_sandbox_fixture
// also makes the test depend on the xw-sandbox target.

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHttpMultiPart>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

class SandboxProcess
{
public:
    static constexpr const char* kDemoTeacherPhone = "13800138000"; // offschool_cache 1
    static constexpr const char* kSecondTeacherPhone = "13800138001"; // offschool_cache 0
    static constexpr const char* kDemoPassword = "demo1234";
    static constexpr const char* kDemoSmsCode = "123456";
    static constexpr const char* kFirstStudentPhone = "13900000001"; // up to 13900000036

    SandboxProcess() = default;
    ~SandboxProcess() { stop(); }
    SandboxProcess(const SandboxProcess&) = delete;
    SandboxProcess& operator=(const SandboxProcess&) = delete;

    static QString executable()
    {
#ifdef XW_BIN_DIR
        return QStringLiteral(XW_BIN_DIR "/xw-sandbox");
#else
        return QCoreApplication::applicationDirPath() + QStringLiteral("/xw-sandbox");
#endif
    }

    // Starts the sandbox with extra arguments (e.g. {"--update", "forced"} or
    // {"--md5", "omit"}) and waits until both sockets are announced. The first
    // start of a build generates the sample media (a few seconds).
    bool start(const QStringList& extraArguments = {}, int timeoutMs = 180000)
    {
        stop();
        m_output.clear();
        m_error.clear();
        m_apiPort = m_mediaPort = 0;
        if (!m_dataDir.isValid()) {
            m_error = QStringLiteral("no temporary folder");
            return false;
        }
        m_process.setProgram(executable());
        m_process.setArguments(
            QStringList { QStringLiteral("--api-port"), QStringLiteral("0"), QStringLiteral("--media-port"),
                QStringLiteral("0"), QStringLiteral("--data"), m_dataDir.path() }
            + extraArguments);
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.start();
        if (!m_process.waitForStarted(30000)) {
            m_error = QStringLiteral("cannot start %1: %2").arg(executable(), m_process.errorString());
            return false;
        }
        static const QRegularExpression line(
            QStringLiteral("xw-sandbox (api|media) listening on http://127\\.0\\.0\\.1:(\\d+)/"));
        QElapsedTimer clock;
        clock.start();
        while (m_apiPort == 0 || m_mediaPort == 0) {
            if (clock.elapsed() > timeoutMs) {
                m_error = QStringLiteral("xw-sandbox did not announce its ports: %1").arg(QString::fromUtf8(m_output));
                return false;
            }
            if (!m_process.waitForReadyRead(1000) && m_process.state() != QProcess::Running) {
                readOutput();
                m_error = QStringLiteral("xw-sandbox ended: %1 %2")
                              .arg(QString::fromUtf8(m_output), QString::fromUtf8(m_process.readAllStandardError()));
                return false;
            }
            readOutput();
            auto it = line.globalMatch(QString::fromUtf8(m_output));
            while (it.hasNext()) {
                const auto m = it.next();
                (m.captured(1) == QLatin1String("api") ? m_apiPort : m_mediaPort) = m.captured(2).toInt();
            }
        }
        // Keep collecting the request log while the test runs.
        QObject::connect(&m_process, &QProcess::readyReadStandardOutput, &m_process, [this] { readOutput(); });
        return true;
    }

    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        QObject::disconnect(&m_process, nullptr, nullptr, nullptr);
        m_process.terminate();
        if (!m_process.waitForFinished(10000)) {
            m_process.kill();
            m_process.waitForFinished(10000);
        }
        readOutput();
    }

    // The sandbox's process id (a test may stop and continue it to make it hang).
    qint64 processId() const { return m_process.processId(); }

    bool isRunning() const
    {
        return m_process.state() == QProcess::Running;
    }
    QString errorString() const
    {
        return m_error;
    }
    int apiPort() const
    {
        return m_apiPort;
    }
    int mediaPort() const
    {
        return m_mediaPort;
    }
    QString apiBaseUrl() const
    {
        return QStringLiteral("http://127.0.0.1:%1/").arg(m_apiPort);
    }
    QString mediaHost() const
    {
        return QStringLiteral("127.0.0.1:%1").arg(m_mediaPort);
    }
    QString mediaBaseUrl() const
    {
        return QStringLiteral("http://127.0.0.1:%1/").arg(m_mediaPort);
    }
    QString dataDir() const
    {
        return m_dataDir.path();
    }
    // Everything the sandbox printed so far (one line per request).
    QByteArray output()
    {
        readOutput();
        return m_output;
    }

    // The "sign" field of the account calls: MD5 over the key text followed by
    // every other field (key then value) in ascending key order, upper-case hex.
    static QString sign(const QMap<QString, QString>& fields)
    {
        QString text = QStringLiteral("Tk4wQbNs#7h%vdR2");
        for (auto it = fields.constBegin(); it != fields.constEnd(); ++it)
            if (it.key() != QLatin1String("sign"))
                text += it.key() + it.value();
        return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex().toUpper());
    }

    struct Reply
    {
        int httpStatus = 0;
        QNetworkReply::NetworkError error = QNetworkReply::NoError;
        QByteArray body;
        QJsonObject json; // the envelope, empty when the body is not a JSON object
    };

    // Posts the fields as multipart/form-data to path ("pc/v1/class/list",
    // "__admin/fault", ...) on the API port and waits for the reply.
    Reply post(const QString& path, const QMap<QString, QString>& fields, int timeoutMs = 60000)
    {
        auto* multi = new QHttpMultiPart(QHttpMultiPart::FormDataType);
        for (auto it = fields.constBegin(); it != fields.constEnd(); ++it) {
            QHttpPart part;
            part.setHeader(
                QNetworkRequest::ContentDispositionHeader, QStringLiteral("form-data; name=\"%1\"").arg(it.key()));
            part.setBody(it.value().toUtf8());
            multi->append(part);
        }
        QNetworkRequest request(QUrl(apiBaseUrl() + path));
        QNetworkReply* reply = m_nam.post(request, multi);
        multi->setParent(reply);
        return finish(reply, timeoutMs);
    }

    // A plain GET or HEAD on the video host (path starts with "/").
    Reply media(
        const QByteArray& verb, const QString& path, const QByteArray& range = QByteArray(), int timeoutMs = 60000)
    {
        QNetworkRequest request(QUrl(mediaBaseUrl() + path.mid(path.startsWith(QLatin1Char('/')) ? 1 : 0)));
        if (!range.isEmpty())
            request.setRawHeader("Range", range);
        QNetworkReply* reply = verb == "HEAD" ? m_nam.head(request)
            : verb == "GET"                   ? m_nam.get(request)
                                              : m_nam.sendCustomRequest(request, verb);
        Reply r = finish(reply, timeoutMs, &m_lastHeaders);
        return r;
    }
    // Headers of the last media() reply.
    QList<QNetworkReply::RawHeaderPair> lastHeaders() const
    {
        return m_lastHeaders;
    }
    QByteArray lastHeader(const QByteArray& name) const
    {
        for (const auto& h : m_lastHeaders)
            if (h.first.compare(name, Qt::CaseInsensitive) == 0)
                return h.second;
        return QByteArray();
    }

    // Signs in (the demo teacher by default) and returns the token, empty on failure.
    QString login(const QString& phone = QString::fromLatin1(kDemoTeacherPhone),
        const QString& password = QString::fromLatin1(kDemoPassword))
    {
        QMap<QString, QString> f { { QStringLiteral("username"), phone }, { QStringLiteral("password"), password },
            { QStringLiteral("app_version"), QStringLiteral("2.0.7") },
            { QStringLiteral("platform"), QStringLiteral("2") }, { QStringLiteral("type"), QStringLiteral("1") } };
        f.insert(QStringLiteral("sign"), sign(f));
        const Reply r = post(QStringLiteral("api/v1/user/login"), f);
        return r.json.value(QStringLiteral("data")).toObject().value(QStringLiteral("login_token")).toString();
    }

    // Faults: mode is delay (with ms), status500, notjson, truncated, drop or code401;
    // endpoint is the path after the version prefix ("user/login") or "*".
    bool setFault(const QString& endpoint, const QString& mode, int ms = 0)
    {
        return admin(QStringLiteral("fault"),
            { { QStringLiteral("endpoint"), endpoint }, { QStringLiteral("mode"), mode },
                { QStringLiteral("ms"), QString::number(ms) } });
    }
    bool clearFaults(const QString& endpoint = QString())
    {
        return admin(QStringLiteral("fault/clear"), { { QStringLiteral("endpoint"), endpoint } });
    }
    // none (207), optional or forced (208)
    bool setUpdateMode(const QString& mode)
    {
        return admin(QStringLiteral("update"), { { QStringLiteral("mode"), mode } });
    }
    // normal, omit or wrong Content-Md5 on the video host
    bool setMd5Mode(const QString& mode)
    {
        return admin(QStringLiteral("md5"), { { QStringLiteral("mode"), mode } });
    }

private:
    bool admin(const QString& name, const QMap<QString, QString>& fields)
    {
        const Reply r = post(QStringLiteral("__admin/") + name, fields);
        return r.json.value(QStringLiteral("code")).toInt() == 200;
    }

    Reply finish(QNetworkReply* reply, int timeoutMs, QList<QNetworkReply::RawHeaderPair>* headers = nullptr)
    {
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        QTimer guard; // only against a hang; tests do not depend on it
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, reply, &QNetworkReply::abort);
        guard.start(timeoutMs);
        if (!reply->isFinished())
            loop.exec();
        Reply r;
        r.httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        r.error = reply->error();
        r.body = reply->readAll();
        r.json = QJsonDocument::fromJson(r.body).object();
        if (headers)
            *headers = reply->rawHeaderPairs();
        reply->deleteLater();
        return r;
    }

    void readOutput()
    {
        m_output += m_process.readAllStandardOutput();
    }

    QTemporaryDir m_dataDir;
    QProcess m_process;
    QNetworkAccessManager m_nam;
    QByteArray m_output;
    QString m_error;
    int m_apiPort = 0;
    int m_mediaPort = 0;
    QList<QNetworkReply::RawHeaderPair> m_lastHeaders;
};
