#include "LocalServer/HttpsListener.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Log.h"

#include <fmt/format.h>
#include <httplib.h>

#include <condition_variable>
#include <list>
#include <mutex>
#include <openssl/ssl.h>
#include <sys/socket.h>

namespace LocalServer
{
namespace
{
using namespace std::chrono_literals;

constexpr const char* LOOPBACK = "127.0.0.1";
constexpr size_t MAX_CONNECTIONS = 256;
constexpr size_t MAX_BODY_BYTES = 1 << 20;
constexpr time_t KEEP_ALIVE_SECONDS = 2;  // Long enough for a chain of requests, one after another.
constexpr Connections::Limits LIMITS{
    .Handshake = 2s,
    .Request = 5s,
    .RequestBytes = MAX_BODY_BYTES + (64 << 10),  // The body, and room for the request line and headers.
};
constexpr int BAD_REQUEST = 400;
constexpr int METHOD_NOT_ALLOWED = 405;
constexpr int PAYLOAD_TOO_LARGE = 413;
constexpr int UNSUPPORTED_MEDIA_TYPE = 415;
constexpr int RANGE_NOT_SATISFIABLE = 416;
constexpr int SERVICE_UNAVAILABLE = 503;

/// Serves each connection on a thread of its own, so that one that sits idle until its read timeout holds up no other.
/// Beyond MAX_CONNECTIONS at once, the next waits for one to end. Where the system gives no thread, the connection is
/// served on the listening thread, and the next waits for it.
class ThreadPerConnection final : public httplib::TaskQueue
{
public:
    explicit ThreadPerConnection(Connections& connections) : _connections(connections) {}

    void enqueue(std::function<void()> serve) override
    {
        std::unique_lock lock(_mutex);
        _ended.wait(lock, [this] { return _threads.size() - _finished.size() < MAX_CONNECTIONS; });
        JoinFinished();
        // Shared, so that it is still at hand when no thread takes it.
        const auto task = std::make_shared<std::function<void()>>(std::move(serve));
        try
        {
            _threads.emplace_back([this, task] {
                _connections.Serve(*task);
                *task = nullptr;
                const std::lock_guard lock(_mutex);
                _finished.push_back(std::this_thread::get_id());
                _ended.notify_all();
            });
        }
        catch (const std::system_error& error)
        {
            lock.unlock();
            Engine::Log::Warning("[LocalServer] A connection is served on the listening thread: {}", error.what());
            _connections.Serve(*task);
        }
    }

    void shutdown() override
    {
        std::unique_lock lock(_mutex);
        _ended.wait(lock, [this] { return _finished.size() == _threads.size(); });
        JoinFinished();
    }

private:
    /// With the lock held. A finished thread touches nothing of this once it has let the lock go.
    void JoinFinished()
    {
        for (const std::thread::id id : std::exchange(_finished, {}))
        {
            const auto found = std::ranges::find(_threads, id, &std::thread::get_id);
            found->join();
            _threads.erase(found);
        }
    }

    Connections& _connections;
    std::mutex _mutex;
    std::condition_variable _ended;
    std::list<std::thread> _threads;
    std::vector<std::thread::id> _finished;
};

/// Presents `certificate`, lets in only a client that shows the pass, and tells the connections of their handshakes
/// and of every record that arrives.
bool SetUpTls(SSL_CTX& context, const Certificate& certificate)
{
    if (SSL_CTX_use_certificate(&context, certificate.Handle()) != 1 ||
        SSL_CTX_use_PrivateKey(&context, certificate.Key()) != 1 ||
        X509_STORE_add_cert(SSL_CTX_get_cert_store(&context), HttpsListener::ClientPass().Handle()) != 1)
        return false;
    SSL_CTX_set_verify(&context, SSL_VERIFY_PEER | SSL_VERIFY_FAIL_IF_NO_PEER_CERT, nullptr);
    // Without it, a client that resumes its session fails its handshake.
    static constexpr unsigned char SESSION_CONTEXT[] = "Skarvel";
    if (SSL_CTX_set_session_id_context(&context, SESSION_CONTEXT, sizeof SESSION_CONTEXT - 1) != 1)
        return false;

    SSL_CTX_set_info_callback(&context, [](const SSL* ssl, int where, int) {
        if (where & SSL_CB_HANDSHAKE_START)
            Connections::OnHandshakeStart(SSL_get_fd(ssl));
        if (where & SSL_CB_HANDSHAKE_DONE)
            Connections::OnHandshakeDone();
    });
    SSL_CTX_set_msg_callback(&context, [](int sent, int, int type, const void* bytes, size_t length, SSL*, void*) {
        // A record's header ends with the length of what follows it.
        if (!sent && type == SSL3_RT_HEADER && length == SSL3_RT_HEADER_LENGTH)
        {
            const auto* header = static_cast<const unsigned char*>(bytes);
            Connections::OnReceived(length + (size_t{header[3]} << 8 | header[4]));
        }
    });
    return true;
}

struct Body
{
    std::string Bytes;
    int Refusal = 0;  ///< Why there is none: its status.
};

/// The body, unless it is cut short or longer than MAX_BODY_BYTES, however it is framed; no more of it is read than
/// that.
Body ReadBody(const httplib::Request& in, const httplib::ContentReader& read)
{
    if (in.has_header("Content-Length") && in.get_header_value<uint64_t>("Content-Length") > MAX_BODY_BYTES)
        return {.Refusal = PAYLOAD_TOO_LARGE};
    Body body;
    bool tooLarge = false;
    const bool whole = read([&](const char* bytes, size_t size) {
        tooLarge = size > MAX_BODY_BYTES - body.Bytes.size();
        if (!tooLarge)
            body.Bytes.append(bytes, size);
        return !tooLarge;
    });
    if (!whole)
        body.Refusal = tooLarge ? PAYLOAD_TOO_LARGE : BAD_REQUEST;
    return body;
}
}

/// The library's server, with its listening socket at hand.
class TlsServer final : public httplib::SSLServer
{
public:
    using SSLServer::SSLServer;

    /// The library's own backlog is far smaller than the connections that it serves at once.
    void SetBacklog(int connections)
    {
        if (::listen(svr_sock_, connections) != 0)
            throw Engine::Error("The local server cannot listen on {}", LOOPBACK);
    }
};

HttpsListener::HttpsListener(std::function<Response(const Request&)> handler) : _connections(LIMITS)
{
    const Certificate certificate = Certificate::ForServer(LOOPBACK);
    _certificatePem = certificate.Pem();

    _server = std::make_unique<TlsServer>([&certificate](SSL_CTX& context) { return SetUpTls(context, certificate); });
    if (!_server->is_valid())
        throw Engine::Error("The local server cannot set up its TLS");
    _server->new_task_queue = [this] { return new ThreadPerConnection(_connections); };
    _server->set_tcp_nodelay(true);
    _server->set_payload_max_length(MAX_BODY_BYTES);
    _server->set_socket_options([](socket_t) {});  // The default would let another process share the port.
    _server->set_keep_alive_timeout(KEEP_ALIVE_SECONDS);
    // Before any body is read. The library reads the body of any other method whole, with no cap once it is unpacked,
    // and a form's parts only into receivers that are never given.
    _server->set_pre_routing_handler([](const httplib::Request& in, httplib::Response& out) {
        if (in.method != "POST")
            out.status = METHOD_NOT_ALLOWED;
        else if (in.is_multipart_form_data())
            out.status = UNSUPPORTED_MEDIA_TYPE;
        else
            return httplib::Server::HandlerResponse::Unhandled;
        return httplib::Server::HandlerResponse::Handled;
    });
    _server->Post(".*", [this, handler = std::move(handler)](const httplib::Request& in, httplib::Response& out,
                                                             const httplib::ContentReader& read) {
        // The game never asks for a part of an answer, and many parts could make an answer far larger than itself.
        if (!in.ranges.empty())
        {
            out.status = RANGE_NOT_SATISFIABLE;
            return;
        }
        const Body body = ReadBody(in, read);
        if (body.Refusal)
        {
            out.status = body.Refusal;
            return;
        }
        // Once stopping has begun, or a limit has ended the connection, its socket has been shut: nothing is handled,
        // and the client sees the connection close. The status says the same where the socket could not be shut.
        if (!Connections::BeginAnswer())
        {
            out.status = SERVICE_UNAVAILABLE;
            return;
        }
        const Response response = handler({_url, in.path, in.get_header_value("Cookie"), body.Bytes});
        out.status = response.Status;
        out.set_content(response.Body, "application/octet-stream");
    });
    // The library logs every answer that it writes, or tries to, its own refusals included.
    _server->set_logger([](const httplib::Request&, const httplib::Response&) { Connections::OnAnswerWritten(); });

    const int port = _server->bind_to_any_port(LOOPBACK);
    if (port < 0)
        throw Engine::Error("The local server cannot listen on {}", LOOPBACK);
    _server->SetBacklog(MAX_CONNECTIONS);
    _url = fmt::format("https://{}:{}", LOOPBACK, port);

    _thread = std::thread([this] { _server->listen_after_bind(); });
    while (!_server->is_running())  // Until then, stop() would be ignored.
        std::this_thread::yield();
}

HttpsListener::~HttpsListener()
{
    _server->stop();
    _connections.Stop();
    _thread.join();
}

const Certificate& HttpsListener::ClientPass()
{
    static const Certificate pass = Certificate::ForClient();
    return pass;
}
}
