#pragma once

#include "Engine/Net/HttpTransfer.h"

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace httplib
{
class Server;
}

namespace Testing
{
/// An HTTP server on a free port, which records its requests and gives the answers that a test sets.
class LoopbackServer
{
public:
    enum class Scheme
    {
        Http,
        Https,  ///< With a certificate of its own, for 127.0.0.1.
    };

    struct Request
    {
        std::string Method;
        std::string Path;
        std::string Target;  ///< The path and the query, as they were sent.
        Engine::HttpHeaders Headers;
        std::string Body;
        int ClientPort = 0;
    };

    struct Response
    {
        int Status = 200;
        std::string Body;
        std::vector<Engine::HttpHeaders::Field> Headers;
        /// When set, the body goes out without a length: a byte at a time, this far apart, or in large pieces at once.
        std::optional<std::chrono::milliseconds> Pace = {};
    };

    /// Runs on one of the server's threads, one call at a time.
    using Handler = std::function<Response(const Request&)>;

    explicit LoopbackServer(Scheme scheme = Scheme::Http);
    ~LoopbackServer();

    /// A path with no answer gets 404.
    void On(const std::string& path, Handler handler);
    void On(const std::string& path, Response response);

    /// "localhost" reaches the same server under another name.
    [[nodiscard]] std::string Url(std::string_view path = "", std::string_view host = "127.0.0.1") const;
    /// Empty over plain HTTP.
    [[nodiscard]] const std::string& CertificatePem() const { return _certificatePem; }

    [[nodiscard]] std::vector<Request> Requests() const;

private:
    Response Answer(const Request& request);

    mutable std::recursive_mutex _mutex;
    std::map<std::string, Handler> _handlers;
    std::vector<Request> _requests;
    std::string _scheme;
    std::string _certificatePem;
    std::unique_ptr<httplib::Server> _server;
    int _port;
    std::jthread _thread;
};
}
