#pragma once

namespace httplib {
class Server;
}

// Listening sockets of the sandbox's servers.
class SandboxSocket
{
public:
    // Only one server may listen on a port: cpp-httplib's default options set
    // SO_REUSEPORT, with which a second sandbox on a served port would start
    // and silently take a share of its connections. Call before binding.
    static void listenExclusively(httplib::Server& server);
};
