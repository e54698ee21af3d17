#pragma once
// cpp-httplib's request handling over an in-memory stream: the request line,
// the headers, the Range header and the body are parsed exactly as for a
// socket, then the registered handler runs.
#include <cstring>
#include <httplib.h>

class FuzzHttpServer : public httplib::Server
{
public:
    void handle(const char* data, size_t size)
    {
        Stream stream(data, size);
        bool closed = false;
        process_request(stream, true, closed, nullptr);
    }

private:
    class Stream : public httplib::Stream
    {
    public:
        Stream(const char* data, size_t size)
            : m_data(data)
            , m_left(size)
        { }
        bool is_readable() const override { return true; }
        bool is_writable() const override { return true; }
        ssize_t read(char* ptr, size_t size) override
        {
            const size_t n = size < m_left ? size : m_left;
            std::memcpy(ptr, m_data, n);
            m_data += n;
            m_left -= n;
            return ssize_t(n);
        }
        ssize_t write(const char*, size_t size) override { return ssize_t(size); }
        void get_remote_ip_and_port(std::string& ip, int& port) const override
        {
            ip = "127.0.0.1";
            port = 40000;
        }
        void get_local_ip_and_port(std::string& ip, int& port) const override
        {
            ip = "127.0.0.1";
            port = 8080;
        }
        socket_t socket() const override { return 0; }

    private:
        const char* m_data;
        size_t m_left;
    };
};
