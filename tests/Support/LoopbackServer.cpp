/*
 * Serves HTTP or HTTPS on the loopback address from a thread of its own. Each GET or POST becomes
 * a Request, which Answer records and passes to the handler for its path; the Response then goes
 * out whole or through SetPaced. One mutex guards the handlers and the record, since tests use
 * them while the server is running.
 */
#include "Support/LoopbackServer.h"

#include "LocalServer/Certificate.h"

#include <fmt/format.h>
#include <httplib.h>

namespace Testing
{
namespace
{
constexpr const char* LOOPBACK = "127.0.0.1";
constexpr size_t LARGE_PIECE = 1 << 16;

std::unique_ptr<httplib::Server> MakeServer(LoopbackServer::Scheme scheme, std::string& certificatePem)
{
    if (scheme == LoopbackServer::Scheme::Http)
        return std::make_unique<httplib::Server>();
    const auto certificate = LocalServer::Certificate::ForServer(LOOPBACK);
    certificatePem = certificate.Pem();
    return std::make_unique<httplib::SSLServer>(certificate.Handle(), certificate.Key());
}

/// Sends the body in pieces, without a length.
void SetPaced(httplib::Response& out, std::string body, std::chrono::milliseconds pace)
{
    // With a pace of zero, 100000 bytes go out as 65536 and then 34464. With 10 ms, each single
    // byte is preceded by a sleep of 10 ms.
    const size_t piece = pace.count() > 0 ? 1 : LARGE_PIECE;
    const auto provide = [body = std::move(body), pace, piece](size_t offset, httplib::DataSink& sink) {
        if (offset >= body.size())
        {
            sink.done();
            return true;
        }
        std::this_thread::sleep_for(pace);
        return sink.write(body.data() + offset, std::min(piece, body.size() - offset));
    };
    out.set_chunked_content_provider("application/octet-stream", provide);
}
}

// MakeServer fills _certificatePem, which must therefore stay declared before _server: members are
// built in the order of their declaration.
LoopbackServer::LoopbackServer(Scheme scheme)
    : _scheme(scheme == Scheme::Http ? "http" : "https"), _server(MakeServer(scheme, _certificatePem))
{
    const auto handle = [this](const httplib::Request& in, httplib::Response& out) {
        Request request{in.method, in.path, in.target, {}, in.body, in.remote_port};
        for (const auto& [name, value] : in.headers)
            request.Headers.AddLine(name + ":" + value);

        Response response = Answer(request);
        out.status = response.Status;
        out.headers.insert(response.Headers.begin(), response.Headers.end());
        if (response.Pace)
            SetPaced(out, std::move(response.Body), *response.Pace);
        else
            out.body = std::move(response.Body);
    };
    _server->Get(".*", handle).Post(".*", handle).set_tcp_nodelay(true);
    _server->set_keep_alive_timeout(1);  // Stopping waits for idle connections.
    _port = _server->bind_to_any_port(LOOPBACK);
    _thread = std::jthread([this] { _server->listen_after_bind(); });
    // A request or a stop() straight after construction must find the server running.
    while (!_server->is_running())
        std::this_thread::yield();
}

LoopbackServer::~LoopbackServer()
{
    // This makes the listening call return. _thread is declared last, so it is joined before
    // _server is destroyed.
    _server->stop();
}

void LoopbackServer::On(const std::string& path, Handler handler)
{
    const std::lock_guard lock(_mutex);
    _handlers[path] = std::move(handler);
}

void LoopbackServer::On(const std::string& path, Response response)
{
    On(path, [response = std::move(response)](const Request&) { return response; });
}

std::string LoopbackServer::Url(std::string_view path, std::string_view host) const
{
    return fmt::format("{}://{}:{}{}", _scheme, host, _port, path);
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const
{
    const std::lock_guard lock(_mutex);
    return _requests;
}

LoopbackServer::Response LoopbackServer::Answer(const Request& request)
{
    // The lock is held while the handler runs, which keeps the calls one at a time; being
    // recursive, it still lets a handler call Requests. A paced body is sent after the lock is
    // released, so it holds up no other answer.
    const std::lock_guard lock(_mutex);
    _requests.push_back(request);
    const auto found = _handlers.find(request.Path);
    return found == _handlers.end() ? Response{404} : found->second(request);
}
}
