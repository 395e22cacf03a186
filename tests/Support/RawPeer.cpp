/*
 * Talks to a server on the loopback at the level of bytes, first over plain TCP and then over TLS
 * on top of such a connection. Sends report whether the bytes were taken, and receives collect
 * input until the stream ends. Finish closes the sending side before it reads, so that a server
 * waiting for more input sees the end.
 */
#include "Support/RawPeer.h"

#include "LocalServer/Certificate.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Testing
{
namespace
{
// Holds for each read, not for a whole Receive: a peer that sends a byte every 20 seconds keeps it
// going.
constexpr timeval PATIENCE{.tv_sec = 30, .tv_usec = 0};

std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> ClientContext()
{
    return {SSL_CTX_new(TLS_client_method()), SSL_CTX_free};
}
}

RawConnection::RawConnection(int port) : _socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
{
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port)), .sin_addr = {}};
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    setsockopt(_socket, SOL_SOCKET, SO_RCVTIMEO, &PATIENCE, sizeof PATIENCE);
    EXPECT_EQ(connect(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
}

RawConnection::~RawConnection()
{
    close(_socket);
}

bool RawConnection::Send(std::string_view bytes) const
{
    while (!bytes.empty())
    {
        // The kernel may take just part of the bytes, so the loop goes on with the rest.
        // MSG_NOSIGNAL turns a closed peer into an error result, where SIGPIPE would end the test
        // process.
        const ssize_t sent = send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        bytes.remove_prefix(static_cast<size_t>(sent));
    }
    return true;
}

std::string RawConnection::Receive() const
{
    std::string received;
    char bytes[4096];
    // Ends at 0, when the peer has closed, and likewise at an error or timeout. What had arrived
    // by then is returned.
    for (ssize_t length; (length = recv(_socket, bytes, sizeof bytes, 0)) > 0;)
        received.append(bytes, static_cast<size_t>(length));
    return received;
}

std::string RawConnection::Finish() const
{
    shutdown(_socket, SHUT_WR);
    return Receive();
}

// _connection is declared first and so destroyed last: the socket stays open until the SSL object
// that uses it is gone.
TlsPeer::TlsPeer(int port, const LocalServer::Certificate* pass)
    : _connection(port), _context(ClientContext()), _ssl(nullptr, SSL_free)
{
    if (pass)
    {
        SSL_CTX_use_certificate(_context.get(), pass->Handle());
        SSL_CTX_use_PrivateKey(_context.get(), pass->Key());
    }
    _ssl.reset(SSL_new(_context.get()));
    SSL_set_fd(_ssl.get(), _connection.Socket());
    EXPECT_EQ(SSL_connect(_ssl.get()), 1) << "the handshake failed";
}

bool TlsPeer::Send(std::string_view bytes)
{
    // SSL_write is not defined for zero bytes, so an empty send counts as done without a call.
    return bytes.empty() || SSL_write(_ssl.get(), bytes.data(), static_cast<int>(bytes.size())) > 0;
}

std::string TlsPeer::Finish(Ending ending)
{
    // Sends the TLS close without waiting for the peer's own, so answers can still be read.
    SSL_shutdown(_ssl.get());
    if (ending == Ending::TlsAndTcp)
        shutdown(_connection.Socket(), SHUT_WR);
    return Receive();
}

std::string TlsPeer::Receive()
{
    std::string received;
    char bytes[4096];
    for (int length; (length = SSL_read(_ssl.get(), bytes, sizeof bytes)) > 0;)
        received.append(bytes, static_cast<size_t>(length));
    return received;
}

std::string ClientHello()
{
    const auto context = ClientContext();
    const std::unique_ptr<SSL, decltype(&SSL_free)> ssl(SSL_new(context.get()), SSL_free);
    BIO* out = BIO_new(BIO_s_mem());
    // The SSL object takes over both memory BIOs and frees them, so the bytes must be copied
    // before it goes.
    SSL_set_bio(ssl.get(), BIO_new(BIO_s_mem()), out);
    // With no input to read, it stops right after writing its hello into out.
    SSL_connect(ssl.get());  // It waits for the server's answer.
    char* bytes = nullptr;
    const long length = BIO_get_mem_data(out, &bytes);
    return {bytes, static_cast<size_t>(length)};
}

int PortOf(std::string_view url)
{
    return std::stoi(std::string(url.substr(url.rfind(':') + 1)));
}
}
