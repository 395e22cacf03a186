#pragma once

#include <openssl/ssl.h>

#include <memory>
#include <string>
#include <string_view>

namespace LocalServer
{
class Certificate;
}

namespace Testing
{
/// A TCP connection to a loopback port, which sends whatever bytes it is given. It is closed when it goes. No read
/// waits longer than a test may.
class RawConnection
{
public:
    explicit RawConnection(int port);
    ~RawConnection();
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    [[nodiscard]] int Socket() const { return _socket; }

    /// Whether it all went: not once the other side has closed.
    bool Send(std::string_view bytes) const;
    /// All that arrives until the other side closes.
    [[nodiscard]] std::string Receive() const;
    /// Sends nothing more, and then receives.
    [[nodiscard]] std::string Finish() const;

private:
    int _socket;
};

/// A TLS client that sends bytes no proper client would, and reads what comes back.
class TlsPeer
{
public:
    /// Connects and shakes hands, showing `pass` if there is one. Under TLS 1.3 a client learns that the server has
    /// refused it only when it reads.
    TlsPeer(int port, const LocalServer::Certificate* pass);

    /// Whether it all went, in records of the size that it is sent in.
    bool Send(std::string_view bytes);
    enum class Ending
    {
        Tls,        ///< The TLS close, after which the server may still answer.
        TlsAndTcp,  ///< As a client that closes its socket, whom no answer could reach.
    };

    /// All that arrives until the server closes: its answers, if any.
    [[nodiscard]] std::string Receive();
    /// Ends sending, then receives.
    [[nodiscard]] std::string Finish(Ending ending = Ending::Tls);

private:
    RawConnection _connection;
    std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> _context;
    std::unique_ptr<SSL, decltype(&SSL_free)> _ssl;
};

/// What a TLS client sends first.
[[nodiscard]] std::string ClientHello();

/// The port of a URL such as "https://127.0.0.1:4430".
[[nodiscard]] int PortOf(std::string_view url);
}
