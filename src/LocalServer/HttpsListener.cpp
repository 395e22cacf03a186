#include "LocalServer/HttpsListener.h"

#include "Engine/Core/Error.h"
#include "LocalServer/Certificate.h"

#include <fmt/format.h>
#include <httplib.h>

namespace LocalServer
{
namespace
{
constexpr const char* LOOPBACK = "127.0.0.1";
constexpr size_t THREAD_COUNT = 4;
constexpr size_t MAX_BODY_BYTES = 1 << 20;
}

HttpsListener::HttpsListener(std::function<Response(const Request&)> handler)
{
    const Certificate certificate(LOOPBACK);
    _certificatePem = certificate.Pem();

    _server = std::make_unique<httplib::SSLServer>(certificate.Handle(), certificate.Key());
    _server->new_task_queue = [] { return new httplib::ThreadPool(THREAD_COUNT); };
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
