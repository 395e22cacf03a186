#include "LocalServer/HttpsListener.h"

#include "Engine/Core/Error.h"
#include "LocalServer/Certificate.h"

#include <fmt/format.h>
#include <httplib.h>

#include <condition_variable>
#include <list>
#include <mutex>

namespace LocalServer
{
namespace
{
constexpr const char* LOOPBACK = "127.0.0.1";
constexpr size_t MAX_CONNECTIONS = 256;
constexpr size_t MAX_BODY_BYTES = 1 << 20;

/// Serves each connection on a thread of its own, so that one that sits idle until its read timeout holds up no other.
/// Beyond MAX_CONNECTIONS at once, the next waits for one to end.
class ThreadPerConnection final : public httplib::TaskQueue
{
public:
    void enqueue(std::function<void()> serve) override
    {
        std::unique_lock lock(_mutex);
        _ended.wait(lock, [this] { return _threads.size() - _finished.size() < MAX_CONNECTIONS; });
        JoinFinished();
        _threads.emplace_back([this, serve = std::move(serve)]() mutable {
            serve();
            serve = nullptr;
            const std::lock_guard lock(_mutex);
            _finished.push_back(std::this_thread::get_id());
            _ended.notify_all();
        });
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

    std::mutex _mutex;
    std::condition_variable _ended;
    std::list<std::thread> _threads;
    std::vector<std::thread::id> _finished;
};
}

HttpsListener::HttpsListener(std::function<Response(const Request&)> handler)
{
    const Certificate certificate(LOOPBACK);
    _certificatePem = certificate.Pem();

    _server = std::make_unique<httplib::SSLServer>(certificate.Handle(), certificate.Key());
    _server->new_task_queue = [] { return new ThreadPerConnection(); };
    _server->set_tcp_nodelay(true);
    _server->set_payload_max_length(MAX_BODY_BYTES);
    _server->set_socket_options([](socket_t) {});  // The default would let another process share the port.
    _server->set_keep_alive_max_count(1);          // An idle connection would hold up stop() for seconds.
    _server->Post(".*", [this, handler = std::move(handler)](const httplib::Request& in, httplib::Response& out) {
        const Response response = handler({_url, in.path, in.get_header_value("Cookie"), in.body});
        out.status = response.Status;
        out.set_content(response.Body, "application/octet-stream");
    });

    const int port = _server->bind_to_any_port(LOOPBACK);
    if (port < 0)
        throw Engine::Error("The local server cannot listen on {}", LOOPBACK);
    _url = fmt::format("https://{}:{}", LOOPBACK, port);

    _thread = std::thread([this] { _server->listen_after_bind(); });
    while (!_server->is_running())  // Until then, stop() would be ignored.
        std::this_thread::yield();
}

HttpsListener::~HttpsListener()
{
    _server->stop();
    _thread.join();
}
}
