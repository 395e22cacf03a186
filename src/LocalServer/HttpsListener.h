#pragma once

#include "LocalServer/Certificate.h"
#include "LocalServer/Connections.h"
#include "LocalServer/Request.h"

#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace LocalServer
{
class TlsServer;

/// Answers POSTs over HTTPS on a free loopback port, with a certificate of its own whose key never leaves memory. Only
/// a client that shows `ClientPass` gets in: any other peer is refused during the handshake, before a byte of its
/// request is read. A connection is kept for a while for the client's next request; stopping ends the idle ones at
/// once, and waits for the answer to a request being handled to be written. A request that has not begun to be handled
/// once stopping has begun is not handled: its connection is closed with no answer.
class HttpsListener
{
public:
    /// The handler runs on the listener's threads, several calls at once, and must not throw.
    explicit HttpsListener(std::function<Response(const Request&)> handler);
    ~HttpsListener();

    const std::string& Url() const { return _url; }
    const std::string& CertificatePem() const { return _certificatePem; }

    /// What a client of this process shows to be let in. It is made on first use and held only in memory, so that
    /// every listener of this run trusts it, and nothing else ever does.
    static const Certificate& ClientPass();

private:
    std::string _url;
    std::string _certificatePem;
    Connections _connections;
    std::unique_ptr<TlsServer> _server;
    std::thread _thread;
};
}
