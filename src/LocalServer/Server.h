#pragma once

#include "LocalServer/HttpsListener.h"
#include "LocalServer/Service.h"

namespace LocalServer
{
/// The balance server and the game server, on one free loopback port for as long as this object lives.
class Server
{
public:
    /// Throws when the tables cannot be read, or the database is damaged or cannot be written.
    explicit Server(Options options)
        : _service(std::move(options)), _listener([this](const Request& request) { return _service.Handle(request); })
    {
    }

    const std::string& Url() const { return _listener.Url(); }
    /// What the client must trust, as PEM text.
    const std::string& CertificatePem() const { return _listener.CertificatePem(); }

private:
    Service _service;
    HttpsListener _listener;
};
}
