#include "Support/LoopbackServer.h"

#include <fmt/format.h>
#include <httplib.h>

namespace Testing
{
LoopbackServer::LoopbackServer() : _server(std::make_unique<httplib::Server>())
{
    const auto handle = [this](const httplib::Request& in, httplib::Response& out) {
        Request request{in.method, in.path, in.target, {}, in.body, in.remote_port};
        for (const auto& [name, value] : in.headers)
            request.Headers.AddLine(name + ":" + value);

        const Response response = Answer(request);
        out.status = response.Status;
        out.body = response.Body;
        out.headers.insert(response.Headers.begin(), response.Headers.end());
    };
    _server->Get(".*", handle).Post(".*", handle).set_tcp_nodelay(true);
    _server->set_keep_alive_timeout(1);  // Stopping waits for idle connections.
    _port = _server->bind_to_any_port("127.0.0.1");
    _thread = std::jthread([this] { _server->listen_after_bind(); });
    while (!_server->is_running())
        std::this_thread::yield();
}

LoopbackServer::~LoopbackServer()
{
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
    return fmt::format("http://{}:{}{}", host, _port, path);
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const
{
    const std::lock_guard lock(_mutex);
    return _requests;
}

LoopbackServer::Response LoopbackServer::Answer(const Request& request)
{
    const std::lock_guard lock(_mutex);
    _requests.push_back(request);
    const auto found = _handlers.find(request.Path);
    return found == _handlers.end() ? Response{404} : found->second(request);
}
}
