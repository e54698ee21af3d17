#pragma once

#include <QString>
#include <atomic>
#include <memory>

namespace httplib {
class Server;
}
class SandboxMediaLibrary;

// The video host on loopback: GET and HEAD of the media paths the client
// builds, with Content-Length, byte ranges and the Content-Md5 header.
class SandboxMediaServer
{
public:
    enum Md5Mode { Md5Normal, Md5Omit, Md5Wrong };

    explicit SandboxMediaServer(const SandboxMediaLibrary& library);
    ~SandboxMediaServer();

    bool setMd5Mode(const QString& mode); // normal | omit | wrong
    int bind(int port);
    void listen();
    void stop();

private:
    const SandboxMediaLibrary& m_library;
    std::atomic<int> m_md5Mode { Md5Normal };
    std::unique_ptr<httplib::Server> m_server;
};
