/*
 * Collects the bytes of each socket until a request's head and declared body are complete, records
 * the request, asks the handler for a response and acts on that response's mode. All of it runs
 * from socket signals, so nothing moves unless the test spins the event loop. Held sockets wait in
 * a list until release() answers them, oldest first. Any answer written in full also closes its
 * connection.
 */
#pragma once

// A small HTTP/1.1 server on 127.0.0.1 for the account client's tests: it
// records every request and answers as the test says, including not at all
// and stalling half-way through the body.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include <functional>

namespace kalimor::test {

struct HttpRequest {
    QByteArray method;
    QByteArray path;
    QHash<QByteArray, QByteArray> headers; // names in lower case
    QByteArray body;
};

struct HttpResponse {
    // The mode is looked at when the handler returns. Status, headers and body count only for
    // complete, while stallInBody sends a fixed text. release() ignores the mode and writes its
    // response in full.
    enum class Mode { complete, neverAnswer, stallInBody, hold };
    int status = 200;
    QByteArray reason = "OK";
    QList<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;
    Mode mode = Mode::complete;

    static HttpResponse json(int status, const QByteArray& body)
    {
        HttpResponse r;
        r.status = status;
        r.reason = "Status";
        r.headers = {{"Content-Type", "application/json"}};
        r.body = body;
        return r;
    }
    static HttpResponse of(Mode mode)
    {
        HttpResponse r;
        r.mode = mode;
        return r;
    }
};

class LoopbackHttpServer : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    explicit LoopbackHttpServer(Handler handler = {}) : handler_(std::move(handler))
    {
        // Port 0 lets the system pick a free port, so parallel test runs do not collide. port()
        // and baseUrl() depend on this call having been made.
        server_.listen(QHostAddress::LocalHost, 0);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            // One signal may stand for several waiting connections, so the loop drains them all.
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onData(socket); });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    void setHandler(Handler handler) { handler_ = std::move(handler); }
    quint16 port() const { return server_.serverPort(); }
    QString baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(port()); }

    const QList<HttpRequest>& requests() const { return requests_; }

    // Answers the oldest request that was held (Mode::hold).
    void release(const HttpResponse& response)
    {
        if (held_.isEmpty())
            return;
        // The entry is used up even if the client has hung up meanwhile. The pointer is then null
        // and nothing is written.
        QPointer<QTcpSocket> socket = held_.takeFirst();
        if (socket)
            write(socket, response);
    }
    qsizetype heldCount() const { return held_.size(); }

Q_SIGNALS:
    void requestReceived();

private:
    void onData(QTcpSocket* socket)
    {
        // A request may arrive in several pieces. The buffer keeps them between calls, and the
        // early returns below wait for more.
        QByteArray& buffer = buffers_[socket];
        buffer += socket->readAll();
        const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
        if (headEnd < 0)
            return;
        HttpRequest request;
        const QList<QByteArray> lines = buffer.left(headEnd).split('\n');
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        request.method = first.value(0);
        request.path = first.value(1);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            // Only the first colon separates, so a value such as a host with a port keeps its own.
            // Trimming removes the carriage return left by splitting at the line feed.
            const qsizetype colon = lines[i].indexOf(':');
            if (colon > 0)
                request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
        }
        const qsizetype length = request.headers.value("content-length", "0").toLongLong();
        // The 4 is the blank line's own length. With headEnd 100 and a length of 20, the request
        // is complete at 124 bytes.
        if (buffer.size() < headEnd + 4 + length)
            return;
        request.body = buffer.mid(headEnd + 4, length);
        buffer.remove(0, headEnd + 4 + length);
        // Recorded before the handler runs, so the handler and listeners of requestReceived
        // already find it in requests().
        requests_.append(request);
        const HttpResponse response = handler_ ? handler_(request) : HttpResponse::json(200, "{}");
        Q_EMIT requestReceived();
        switch (response.mode) {
        case HttpResponse::Mode::neverAnswer:
            return;
        case HttpResponse::Mode::hold:
            held_.append(socket);
            return;
        case HttpResponse::Mode::stallInBody: {
            // The head promises 1000 bytes, 13 follow and the socket stays open, which leaves the
            // client waiting in mid-body.
            QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 1000\r\n\r\n";
            socket->write(head + "{\"token\":\"par");
            return;
        }
        case HttpResponse::Mode::complete:
            write(socket, response);
            return;
        }
    }

    static void write(QTcpSocket* socket, const HttpResponse& r)
    {
        QByteArray out = "HTTP/1.1 " + QByteArray::number(r.status) + ' ' + r.reason + "\r\n";
        for (const auto& [name, value] : r.headers)
            out += name + ": " + value + "\r\n";
        // The length is computed here, so a response should not list it among its own headers.
        out += "Content-Length: " + QByteArray::number(r.body.size()) + "\r\nConnection: close\r\n\r\n" + r.body;
        socket->write(out);
        // Qt sends what is still buffered before it closes the connection.
        socket->disconnectFromHost();
    }

    QTcpServer server_;
    Handler handler_;
    QList<HttpRequest> requests_;
    QHash<QTcpSocket*, QByteArray> buffers_;
    QList<QPointer<QTcpSocket>> held_;
};

} // namespace kalimor::test
