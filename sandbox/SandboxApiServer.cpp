#include "sandbox/SandboxApiServer.h"

#include "sandbox/SandboxAccounts.h"
#include "sandbox/SandboxFaults.h"
#include "sandbox/SandboxLog.h"
#include "sandbox/SandboxSocket.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QUrlQuery>
#include <httplib.h>
#include <thread>

namespace {

const char* const kJsonType = "application/json; charset=utf-8";

// Builds the field part of a log line: key=value pairs in the QMap's sorted key order, separated
// by spaces.
QString describeFields(const QMap<QString, QString>& fields)
{
    QStringList parts;
    for (auto it = fields.constBegin(); it != fields.constEnd(); ++it) {
        // Passwords never reach the log.
        if (it.key() == QLatin1String("password") || it.key() == QLatin1String("newpassword"))
            continue;
        QString value = it.value();
        // Long values are cut to their first 60 characters plus an ellipsis, so a 100-character
        // value logs as 61 characters.
        if (value.size() > 60)
            value = value.left(60) + QStringLiteral("…");
        parts << it.key() + QLatin1Char('=') + value;
    }
    return parts.join(QLatin1Char(' '));
}

} // namespace

SandboxApiServer::SandboxApiServer(SandboxAccounts& accounts, SandboxFaults& faults)
    : m_accounts(accounts)
    , m_faults(faults)
    , m_server(new httplib::Server)
{
    // Idle keep-alive connections hold a worker each: a client with a few
    // connections per host plus a video player would otherwise queue behind them.
    m_server->new_task_queue = [] { return new httplib::ThreadPool(32); };
    // The keep-alive timeout is in seconds, so an idle connection frees its worker after 3 s.
    m_server->set_keep_alive_timeout(3);
    m_server->set_tcp_nodelay(true); // replies go out in pieces; no waiting for delayed ACKs
    // With a content reader the handler sees bodies the library would refuse
    // before routing, such as a multipart body with no parts (calls without fields).
    m_server->Post(R"(/(pc/v1|pc/v2|api/v1)/(.+))",
        [this](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& reader) {
            // The content-reader overload means the library does not parse the body; formFields()
            // reads it, so handleApi() always gets the merged query and body fields.
            handleApi(req, res, formFields(req, res, reader));
        });
    m_server->Post(R"(/__admin/(.+))",
        [this](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& reader) {
            handleAdmin(req, res, formFields(req, res, reader));
        });
    // Only fills in a 404 whose body is still empty, meaning one the library raised for a path or
    // method no route matched. The 404 that handleApi() sets for an unknown endpoint already
    // carries its envelope and is left untouched.
    m_server->set_error_handler([](const httplib::Request& req, httplib::Response& res) {
        if (res.status == 404 && res.body.empty()) {
            SandboxReply reply = SandboxReply::fail(404, QStringLiteral("接口不存在"));
            res.set_content(envelope(reply).toStdString(), kJsonType);
            SandboxLog::line(QStringLiteral("%1 %2 -> HTTP 404")
                                 .arg(QString::fromStdString(req.method), QString::fromStdString(req.path)));
        }
    });
}

SandboxApiServer::~SandboxApiServer() = default;

// The key is the plain concatenation, so the prefix must end in '/' to match handleApi(): "pc/v1/"
// plus "user/login" gives "pc/v1/user/login". Registering the same key again replaces the earlier
// route.
void SandboxApiServer::addRoute(const QString& prefix, const QString& endpoint, Auth auth, Handler handler)
{
    m_routes.insert(prefix + endpoint, Route { auth, std::move(handler) });
}

void SandboxApiServer::addAdmin(const QString& name, AdminHandler handler)
{
    m_admin.insert(name, std::move(handler));
}

// Port 0 lets the library pick a free port and returns it; any other port is returned unchanged on
// success and -1 on failure.
int SandboxApiServer::bind(int port)
{
    SandboxSocket::listenExclusively(*m_server);
    if (port == 0)
        return m_server->bind_to_any_port("127.0.0.1");
    return m_server->bind_to_port("127.0.0.1", port) ? port : -1;
}

void SandboxApiServer::listen()
{
    m_server->listen_after_bind();
}

void SandboxApiServer::stop()
{
    m_server->stop();
}

// Query parameters go in first and body fields after, so with QMap::insert a body field overrides
// a query parameter of the same name. A repeated body field keeps its last value.
QMap<QString, QString> SandboxApiServer::formFields(
    const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& reader)
{
    QMap<QString, QString> fields;
    for (const auto& p : req.params)
        fields.insert(QString::fromStdString(p.first), QString::fromStdString(p.second));
    if (req.is_multipart_form_data()) {
        std::vector<std::pair<std::string, std::string>> parts;
        // The header callback opens a new part and the data callback appends bytes to the most
        // recent part, so a part's value may arrive in several chunks.
        const bool complete = reader(
            [&parts](const httplib::MultipartFormData& header) {
                parts.emplace_back(header.name, std::string());
                return true;
            },
            [&parts](const char* data, size_t length) {
                if (!parts.empty())
                    parts.back().second.append(data, length);
                return true;
            });
        // A reader that fails before any part header has been seen is treated as a form without
        // fields.
        if (!complete && parts.empty())
            res.status = -1; // an empty form: no fields, not an error
        for (const auto& part : parts)
            fields.insert(QString::fromStdString(part.first), QString::fromStdString(part.second));
    } else {
        std::string body;
        // Any other body is read whole and parsed as url-encoded pairs with full percent-decoding.
        reader([&body](const char* data, size_t length) {
            body.append(data, length);
            return true;
        });
        const QUrlQuery query(QString::fromStdString(body));
        for (const auto& item : query.queryItems(QUrl::FullyDecoded))
            fields.insert(item.first, item.second);
    }
    return fields;
}

QByteArray SandboxApiServer::envelope(const SandboxReply& reply)
{
    QJsonObject o;
    o.insert(QStringLiteral("code"), reply.code);
    o.insert(QStringLiteral("msg"), reply.msg);
    // A handler can pin the envelope time by setting reply.time above 0. Otherwise the current
    // Unix time in seconds is used.
    o.insert(QStringLiteral("time"), reply.time > 0 ? reply.time : QDateTime::currentSecsSinceEpoch());
    o.insert(QStringLiteral("data"), reply.data);
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

void SandboxApiServer::handleApi(
    const httplib::Request& req, httplib::Response& res, const QMap<QString, QString>& fields)
{
    // Capture 1 is the version group from the route pattern and capture 2 the rest. For POST
    // /pc/v2/class/list the prefix is "pc/v2/" and the endpoint is "class/list".
    const QString prefix = QString::fromStdString(req.matches[1].str()) + QLatin1Char('/');
    const QString endpoint = QString::fromStdString(req.matches[2].str());
    SandboxCall call;
    call.endpoint = endpoint;
    call.fields = fields;
    const QString logHead = QStringLiteral("POST /%1%2 %3").arg(prefix, endpoint, describeFields(call.fields));

    // Faults are keyed by endpoint alone, so one fault applies under every prefix. A delay sleeps
    // on the worker thread before any lookup, so it slows unknown endpoints too.
    const SandboxFaults::Fault fault = m_faults.lookup(endpoint);
    if (fault.mode == SandboxFaults::Delay)
        std::this_thread::sleep_for(std::chrono::milliseconds(fault.delayMs));

    SandboxReply reply;
    auto route = m_routes.constFind(prefix + endpoint);
    if (route == m_routes.constEnd()) {
        res.status = 404;
        reply = SandboxReply::fail(404, QStringLiteral("接口不存在"));
    } else if (fault.mode == SandboxFaults::Code401) {
        reply = SandboxReply::fail(401, QStringLiteral("登录已失效，请重新登录"));
    } else {
        const Auth auth = route->auth;
        bool allowed = true;
        // The sign check runs first; the token is only resolved when the sign passed. A failed
        // check leaves the handler uncalled.
        if ((auth == Auth::Sign || auth == Auth::SignAndToken) && !SandboxAccounts::signMatches(call.fields)) {
            reply = SandboxReply::fail(403, QStringLiteral("签名校验失败"));
            allowed = false;
        }
        if (allowed && (auth == Auth::Token || auth == Auth::SignAndToken)) {
            call.uid = m_accounts.uidForToken(call.field("token"));
            if (call.uid <= 0) {
                reply = SandboxReply::fail(401, QStringLiteral("登录已失效，请重新登录"));
                allowed = false;
            }
        }
        // For the four response-mangling faults the handler is skipped, so the call changes no
        // stored data; the auth checks above still decide the envelope.
        if (allowed && fault.mode != SandboxFaults::Status500 && fault.mode != SandboxFaults::NotJson
            && fault.mode != SandboxFaults::Truncated && fault.mode != SandboxFaults::Drop)
            reply = route->handler(call);
    }

    // The envelope is built even for faults, because Truncated sends part of it and Drop announces
    // its length.
    const QByteArray body = envelope(reply);
    switch (fault.mode) {
    case SandboxFaults::Status500:
        res.status = 500;
        res.set_content("Internal Server Error", "text/plain");
        SandboxLog::line(logHead + QStringLiteral(" -> fault status500"));
        return;
    case SandboxFaults::NotJson:
        res.set_content("<html><body><h1>502 Bad Gateway</h1></body></html>", "text/html");
        SandboxLog::line(logHead + QStringLiteral(" -> fault notjson"));
        return;
    case SandboxFaults::Truncated:
        // Sends the first half of the bytes: an 80-byte envelope goes out as its first 40 bytes,
        // which leaves the JSON unparseable.
        res.set_content(body.left(body.size() / 2).toStdString(), kJsonType);
        SandboxLog::line(logHead + QStringLiteral(" -> fault truncated"));
        return;
    case SandboxFaults::Drop:
        // The headers promise the whole envelope; the provider gives up before
        // the first byte, so the server closes the connection.
        res.set_content_provider(
            size_t(body.size()), kJsonType, [](size_t, size_t, httplib::DataSink&) { return false; });
        SandboxLog::line(logHead + QStringLiteral(" -> fault drop"));
        return;
    default:
        break;
    }
    res.set_content(body.toStdString(), kJsonType);
    SandboxLog::line(logHead + QStringLiteral(" -> %1 %2").arg(reply.code).arg(reply.msg));
}

// Admin paths use HTTP status as well as the envelope code. An unknown name gets 404, and any
// reply whose code is not 200 gets 400.
void SandboxApiServer::handleAdmin(
    const httplib::Request& req, httplib::Response& res, const QMap<QString, QString>& fields)
{
    const QString name = QString::fromStdString(req.matches[1].str());
    SandboxReply reply;
    auto it = m_admin.constFind(name);
    if (it == m_admin.constEnd()) {
        res.status = 404;
        reply = SandboxReply::fail(404, QStringLiteral("unknown admin path"));
    } else {
        reply = (*it)(fields);
        if (reply.code != 200)
            res.status = 400;
    }
    res.set_content(envelope(reply).toStdString(), kJsonType);
    SandboxLog::line(QStringLiteral("POST /__admin/%1 %2 -> %3 %4")
                         .arg(name, describeFields(fields))
                         .arg(reply.code)
                         .arg(reply.msg));
}
