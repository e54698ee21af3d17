// The lnfs server's request handling: cpp-httplib parses the request line,
// the headers and the Range header from the input, then the server's target
// and range checks run as in LnfsServer.
#include "FuzzHttpServer.h"
#include "FuzzSupport.h"
#include "video/LnfsRequest.h"

namespace {

FuzzHttpServer* g_server = nullptr;
const std::string kPrefix = "/0123456789abcdef0123456789abcdef/";

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSupport::init();
    g_server = new FuzzHttpServer;
    g_server->Get(".*", [](const httplib::Request& req, httplib::Response& res) {
        quint64 id = 0;
        std::string name;
        if (!LnfsRequest::parseTarget(req.path, kPrefix, &id, &name)) {
            res.status = 404;
            return;
        }
        const qint64 size = qint64(id % 5000);
        auto& ranges = const_cast<httplib::Ranges&>(req.ranges);
        if (LnfsRequest::checkRanges(ranges, size) == LnfsRequest::Unsatisfiable) {
            ranges.clear();
            res.status = 416;
            return;
        }
        res.set_content(std::string(size_t(size), 'v'), "video/mp4");
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    g_server->handle(reinterpret_cast<const char*>(data), size);
    return 0;
}
