#include "sandbox/SandboxSocket.h"

#include <httplib.h>
#include <sys/socket.h>

void SandboxSocket::listenExclusively(httplib::Server& server)
{
    server.set_socket_options([](socket_t sock) {
        int yes = 1;
        // A port left in TIME_WAIT by an earlier run may be bound again.
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
}
