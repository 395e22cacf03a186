#include "LocalServer/HttpsListener.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Log.h"
#include "LocalServer/Certificate.h"

#include <fmt/format.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <condition_variable>
#include <fcntl.h>
#include <filesystem>
#include <list>
#include <mutex>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace LocalServer
{
namespace
{
constexpr const char* LOOPBACK = "127.0.0.1";
constexpr size_t MAX_CONNECTIONS = 256;
constexpr size_t MAX_BODY_BYTES = 1 << 20;
constexpr time_t KEEP_ALIVE_SECONDS = 2;  // Long enough for a chain of requests, one after another.
constexpr int SERVICE_UNAVAILABLE = 503;

/// Serves each connection on a thread of its own, so that one that sits idle until its read timeout holds up no other.
/// Beyond MAX_CONNECTIONS at once, the next waits for one to end. Where the system gives no thread, the connection is
/// served on the listening thread, and the next waits for it.
class ThreadPerConnection final : public httplib::TaskQueue
{
public:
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
                (*task)();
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
            (*task)();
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

    std::mutex _mutex;
    std::condition_variable _ended;
    std::list<std::thread> _threads;
    std::vector<std::thread::id> _finished;
};

/// Once the listening socket is closed, the only connected sockets on the port are the ones it accepted. Shut for
/// reading, one that waits for its next request sees the end of the stream and ends, so that stopping need not wait out
/// the keep-alive time. Those in `answering` are left alone: a socket shut for reading counts as closed, and an answer
/// is not written to it. Where the process's files cannot be listed, stopping waits for them as before.
void EndIdleConnections(int port, const std::set<int>& answering)
{
    // Stepped with an error code, as this runs in a destructor and must not throw.
    std::error_code error;
    for (std::filesystem::directory_iterator entry("/proc/self/fd", error), end; !error && entry != end;
         entry.increment(error))
    {
        const int number = std::stoi(entry->path().filename().string());
        if (answering.contains(number))
            continue;
        // A copy of our own, so that the number cannot come to stand for another file while it is looked at.
        const int copy = fcntl(number, F_DUPFD_CLOEXEC, 0);
        if (copy < 0)
            continue;
        sockaddr_in local{}, peer{};
        socklen_t localSize = sizeof local, peerSize = sizeof peer;
        if (getsockname(copy, reinterpret_cast<sockaddr*>(&local), &localSize) == 0 && local.sin_family == AF_INET &&
            ntohs(local.sin_port) == port && local.sin_addr.s_addr == htonl(INADDR_LOOPBACK) &&
            getpeername(copy, reinterpret_cast<sockaddr*>(&peer), &peerSize) == 0)
            shutdown(copy, SHUT_RD);
        close(copy);
    }
}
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
    _server->set_keep_alive_timeout(KEEP_ALIVE_SECONDS);
    _server->Post(".*", [this, handler = std::move(handler)](const httplib::Request& in, httplib::Response& out) {
        if (!BeginAnswer(SSL_get_fd(in.ssl)))
        {
            out.status = SERVICE_UNAVAILABLE;
            return;
        }
        const Response response = handler({_url, in.path, in.get_header_value("Cookie"), in.body});
        out.status = response.Status;
        out.set_content(response.Body, "application/octet-stream");
    });
    // The library logs an answer once it has been written, or could not be.
    _server->set_logger([this](const httplib::Request& in, const httplib::Response&) {
        const std::lock_guard lock(_mutex);
        _answering.erase(SSL_get_fd(in.ssl));
    });

    _port = _server->bind_to_any_port(LOOPBACK);
    if (_port < 0)
        throw Engine::Error("The local server cannot listen on {}", LOOPBACK);
    _url = fmt::format("https://{}:{}", LOOPBACK, _port);

    _thread = std::thread([this] { _server->listen_after_bind(); });
    while (!_server->is_running())  // Until then, stop() would be ignored.
        std::this_thread::yield();
}

HttpsListener::~HttpsListener()
{
    _server->stop();
    {
        // Held while the connections are shut, so that none begins or ends an answer meanwhile.
        const std::lock_guard lock(_mutex);
        _stopping = true;
        EndIdleConnections(_port, _answering);
    }
    _thread.join();
}

bool HttpsListener::BeginAnswer(int connection)
{
    const std::lock_guard lock(_mutex);
    if (!_stopping)
        _answering.insert(connection);
    return !_stopping;
}
}
