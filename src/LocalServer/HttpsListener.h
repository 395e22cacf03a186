#pragma once

#include "LocalServer/Request.h"

#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>

namespace httplib
{
class SSLServer;
}

namespace LocalServer
{
/// Answers POSTs over HTTPS on a free loopback port, with a certificate of its own whose key never leaves memory. A
/// connection is kept for a while for the client's next request; stopping ends the idle ones at once, and waits for
/// the answer to a request being handled to be written. A request that comes once stopping has begun is answered 503
/// and not handled.
class HttpsListener
{
public:
    /// The handler runs on the listener's threads, several calls at once, and must not throw.
    explicit HttpsListener(std::function<Response(const Request&)> handler);
    ~HttpsListener();

    const std::string& Url() const { return _url; }
    const std::string& CertificatePem() const { return _certificatePem; }

private:
    /// False once stopping has begun: the connection may be shut by then, and its answer lost.
    bool BeginAnswer(int connection);

    std::string _url;
    std::string _certificatePem;
    int _port = 0;
    std::unique_ptr<httplib::SSLServer> _server;
    std::thread _thread;
    std::mutex _mutex;
    bool _stopping = false;
    /// The sockets of the requests being handled, until their answer has been written.
    std::set<int> _answering;
};
}
