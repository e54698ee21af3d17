// The sandbox's form reader on multipart bodies: the input's first line is
// the boundary, the rest the body of a POST that cpp-httplib parses and
// SandboxApiServer::formFields reads.
#include "FuzzHttpServer.h"
#include "FuzzSupport.h"
#include "sandbox/SandboxApiServer.h"

namespace {

FuzzHttpServer* g_server = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSupport::init();
    g_server = new FuzzHttpServer;
    g_server->Post(
        ".*", [](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& reader) {
            SandboxApiServer::formFields(req, res, reader);
        });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t eol = input.find('\n');
    const std::string boundary = input.substr(0, std::min<size_t>(eol == std::string::npos ? 0 : eol, 70));
    const std::string body = eol == std::string::npos ? input : input.substr(eol + 1);
    const std::string request = "POST /api/v1/user/login HTTP/1.1\r\nHost: x\r\n"
                                "Content-Type: multipart/form-data; boundary="
        + boundary + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    g_server->handle(request.data(), request.size());
    return 0;
}
