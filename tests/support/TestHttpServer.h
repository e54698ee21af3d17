/*
 * A small HTTP server that runs inside the test process and accepts connections on 127.0.0.1. Each
 * socket's bytes are buffered until a whole request is present. That means the header block up to
 * the blank line, plus as many body bytes as Content-Length gives. The request is then parsed into
 * a TestHttpRequest and appended to `requests`, answered with the next queued TestHttpReply or
 * with `defaultReply`, and announced by `requestReceived`. Replies must be scripted before the
 * client sends, because each request takes its reply as soon as it is complete.
 */
#pragma once
// A tiny HTTP/1.1 server for tests, in the test process, on 127.0.0.1 and a
// port of the system's choosing. It records every raw request and answers each
// with the next scripted reply (or the default one).
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QPointer>
#include <QQueue>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>

struct TestHttpPart
{
    QByteArray disposition; // the part's Content-Disposition value
    QByteArray name;
    QByteArray body;
};

struct TestHttpRequest
{
    QByteArray method;
    QByteArray target;
    QList<QPair<QByteArray, QByteArray>> headers; // as sent, in order
    QByteArray body;
    QByteArray raw;

    // Header names are compared case-insensitively, as HTTP requires.
    bool hasHeader(const QByteArray& name) const
    {
        for (const auto& h : headers)
            if (h.first.compare(name, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    }
    // Returns the first matching header's value. An absent header and an empty value both give an
    // empty array, so use hasHeader to tell them apart.
    QByteArray header(const QByteArray& name) const
    {
        for (const auto& h : headers)
            if (h.first.compare(name, Qt::CaseInsensitive) == 0)
                return h.second;
        return QByteArray();
    }
    // The parts of a multipart/form-data body, in wire order.
    QList<TestHttpPart> parts() const
    {
        QList<TestHttpPart> result;
        const QByteArray type = header("Content-Type");
        const int at = type.indexOf("boundary=");
        if (at < 0)
            return result;
        // Everything after "boundary=" is taken as the boundary. A quoted form such as "abc" loses
        // its first and last characters, leaving abc.
        QByteArray boundary = type.mid(at + 9);
        if (boundary.startsWith('"'))
            boundary = boundary.mid(1, boundary.size() - 2);
        // With boundary abc the delimiter is "--abc". Each pass reads from one delimiter to the
        // next, and a delimiter followed by "--" is the closing one.
        const QByteArray delimiter = "--" + boundary;
        int pos = body.indexOf(delimiter);
        while (pos >= 0) {
            pos += delimiter.size();
            if (body.mid(pos, 2) == "--")
                break;
            const int next = body.indexOf(delimiter, pos);
            // A part with no delimiter after it is not returned.
            if (next < 0)
                break;
            QByteArray chunk = body.mid(pos, next - pos);
            // Strips the line break after the opening delimiter and the one before the next
            // delimiter. This way a part's body keeps only its own bytes.
            if (chunk.startsWith("\r\n"))
                chunk = chunk.mid(2);
            if (chunk.endsWith("\r\n"))
                chunk.chop(2);
            // The part's headers end at the first blank line. When there is none, the part gets an
            // empty body.
            const int split = chunk.indexOf("\r\n\r\n");
            TestHttpPart part;
            const QList<QByteArray> lines = chunk.left(split).split('\n');
            for (QByteArray line : lines) {
                line = line.trimmed();
                if (line.toLower().startsWith("content-disposition:"))
                    part.disposition = line.mid(line.indexOf(':') + 1).trimmed();
            }
            const QRegularExpression nameRe(QStringLiteral("name=\"([^\"]*)\""));
            const auto match = nameRe.match(QString::fromUtf8(part.disposition));
            // A part whose disposition has no name="..." keeps an empty name.
            if (match.hasMatch())
                part.name = match.captured(1).toUtf8();
            part.body = split < 0 ? QByteArray() : chunk.mid(split + 4);
            result.append(part);
            pos = next;
        }
        return result;
    }
    QList<QByteArray> partNames() const
    {
        QList<QByteArray> names;
        for (const auto& p : parts())
            names.append(p.name);
        return names;
    }
};

struct TestHttpReply
{
    int status = 200;
    QByteArray body;
    // When this is set empty, no Content-Type header is sent.
    QByteArray contentType = "application/json; charset=utf-8";
    QList<QPair<QByteArray, QByteArray>> extraHeaders;
    // Send the status line and headers announcing more than is ever sent,
    // then keep the connection open: the reply never finishes.
    bool hang = false;
    // As hang, but the server then closes the connection.
    bool drop = false;

    static TestHttpReply json(const QByteArray& body, int status = 200)
    {
        TestHttpReply r;
        r.body = body;
        r.status = status;
        return r;
    }
    static TestHttpReply never()
    {
        TestHttpReply r;
        r.hang = true;
        return r;
    }
    // `hang` is set as well, because respond looks at `drop` only inside the hang branch.
    static TestHttpReply dropped()
    {
        TestHttpReply r;
        r.hang = true;
        r.drop = true;
        return r;
    }
};

class TestHttpServer : public QTcpServer
{
    Q_OBJECT
public:
    explicit TestHttpServer(QObject* parent = nullptr)
        : QTcpServer(parent)
    {
        connect(this, &QTcpServer::newConnection, this, &TestHttpServer::acceptAll);
    }

    // Port 0 makes the system choose a free port. serverPort() and url() report that port
    // afterwards.
    bool start() { return listen(QHostAddress::LocalHost, 0); }
    QString url(const QString& path = QString()) const
    {
        return QStringLiteral("http://127.0.0.1:%1/%2").arg(serverPort()).arg(path);
    }

    // Replies, used in order; when none is left the default answers.
    void script(const TestHttpReply& reply) { m_queue.enqueue(reply); }
    TestHttpReply defaultReply = TestHttpReply::json("{\"code\":200,\"msg\":\"ok\"}");

    // Requests are stored in the order they became complete, across all connections.
    QList<TestHttpRequest> requests;

    // A URL on this machine that refuses connections: a port that was bound
    // and closed again.
    static QString refusedUrl()
    {
        // Binding port 0 and closing it again leaves a port that nothing is listening on.
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        const quint16 port = probe.serverPort();
        probe.close();
        return QStringLiteral("http://127.0.0.1:%1/refused").arg(port);
    }

signals:
    void requestReceived();

private:
    void acceptAll()
    {
        // Drains every pending connection. The socket deletes itself once it disconnects.
        while (QTcpSocket* socket = nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket]() { onReadyRead(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }

    void onReadyRead(QTcpSocket* socket)
    {
        QByteArray& buffer = m_buffers[socket];
        buffer += socket->readAll();
        // Loops so that several requests arriving in one read are each answered in turn.
        for (;;) {
            const int headerEnd = buffer.indexOf("\r\n\r\n");
            if (headerEnd < 0)
                return;
            TestHttpRequest req;
            const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
            // A request line such as "GET /a HTTP/1.1" yields the method "GET" and the target
            // "/a".
            const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
            req.method = requestLine.value(0);
            req.target = requestLine.value(1);
            // A request without Content-Length is treated as having no body.
            int contentLength = 0;
            for (int i = 1; i < lines.size(); ++i) {
                const QByteArray line = lines.at(i).trimmed();
                const int colon = line.indexOf(':');
                if (colon <= 0)
                    continue;
                const QByteArray name = line.left(colon).trimmed();
                const QByteArray value = line.mid(colon + 1).trimmed();
                req.headers.append({ name, value });
                if (name.compare("Content-Length", Qt::CaseInsensitive) == 0)
                    contentLength = value.toInt();
            }
            // Waits for the rest of the body. For example, a header block ending at 100 with
            // Content-Length 20 needs 124 buffered bytes.
            if (buffer.size() < headerEnd + 4 + contentLength)
                return;
            req.body = buffer.mid(headerEnd + 4, contentLength);
            req.raw = buffer.left(headerEnd + 4 + contentLength);
            // Drops the consumed bytes so the next request starts at the front of the buffer.
            buffer.remove(0, headerEnd + 4 + contentLength);
            requests.append(req);
            respond(socket, m_queue.isEmpty() ? defaultReply : m_queue.dequeue());
            emit requestReceived();
        }
    }

    void respond(QTcpSocket* socket, const TestHttpReply& reply)
    {
        // The reason phrase is always "Status", whatever the code.
        QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.status) + " Status\r\n";
        if (!reply.contentType.isEmpty())
            out += "Content-Type: " + reply.contentType + "\r\n";
        for (const auto& h : reply.extraHeaders)
            out += h.first + ": " + h.second + "\r\n";
        if (reply.hang) {
            // Announces 100000 bytes but writes only a fragment of JSON, so the client keeps
            // waiting for a body that never arrives.
            out += "Content-Length: 100000\r\n\r\n{\"code\":";
            socket->write(out);
            if (reply.drop)
                socket->disconnectFromHost();
            return;
        }
        out += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n\r\n" + reply.body;
        socket->write(out);
    }

    QQueue<TestHttpReply> m_queue;
    // Holds the unparsed bytes of each connection, keyed by its socket.
    QMap<QTcpSocket*, QByteArray> m_buffers;
};
