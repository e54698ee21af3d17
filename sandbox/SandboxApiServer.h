#pragma once

#include "sandbox/SandboxReply.h"

#include <QHash>
#include <functional>
#include <memory>

namespace httplib {
class Server;
struct Request;
struct Response;
class ContentReader;
}
class SandboxAccounts;
class SandboxFaults;

// The platform API on loopback: multipart/form-data POSTs under "pc/v1/",
// "pc/v2/" and "api/v1/", each answered with the envelope {"code", "msg",
// "time", "data"}. Also the admin paths under "/__admin/" that tests use.
class SandboxApiServer
{
public:
    enum class Auth {
        None, // no token needed (version check, host list, ...)
        Token, // a known "token"
        Sign, // account call: the "sign" field must match
        SignAndToken, // password change
    };
    using Handler = std::function<SandboxReply(const SandboxCall&)>;
    using AdminHandler = std::function<SandboxReply(const QMap<QString, QString>&)>;

    SandboxApiServer(SandboxAccounts& accounts, SandboxFaults& faults);
    ~SandboxApiServer();

    void addRoute(const QString& prefix, const QString& endpoint, Auth auth, Handler handler);
    void addAdmin(const QString& name, AdminHandler handler);

    int bind(int port); // -1 on failure; the bound port otherwise
    void listen(); // blocks until stop()
    void stop();

    // The fields of a request: query, multipart/form-data or url-encoded body.
    static QMap<QString, QString> formFields(
        const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& reader);

private:
    struct Route
    {
        Auth auth;
        Handler handler;
    };
    void handleApi(const httplib::Request& req, httplib::Response& res, const QMap<QString, QString>& fields);
    void handleAdmin(const httplib::Request& req, httplib::Response& res, const QMap<QString, QString>& fields);
    static QByteArray envelope(const SandboxReply& reply);

    SandboxAccounts& m_accounts;
    SandboxFaults& m_faults;
    QHash<QString, Route> m_routes; // key: prefix + endpoint
    QHash<QString, AdminHandler> m_admin;
    std::unique_ptr<httplib::Server> m_server;
};
