#include "LocalServer/HttpsListener.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <chrono>
#include <mutex>
#include <netinet/in.h>
#include <optional>
#include <sys/socket.h>
#include <unistd.h>

namespace LocalServer
{
namespace
{
using namespace std::chrono_literals;

/// A TCP connection that sends nothing, closed when it goes.
class IdleConnection
{
public:
    explicit IdleConnection(int port) : _socket(socket(AF_INET, SOCK_STREAM, 0))
    {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port)), .sin_addr = {}};
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        EXPECT_EQ(connect(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    }

    ~IdleConnection() { close(_socket); }
    IdleConnection(const IdleConnection&) = delete;
    IdleConnection& operator=(const IdleConnection&) = delete;

private:
    int _socket;
};

TEST(HttpsListener, AnswersARequestBesideManyIdleConnections)
{
    const HttpsListener listener([](const Request& request) { return Response{200, request.Path}; });
    const int port = std::stoi(listener.Url().substr(listener.Url().rfind(':') + 1));
    std::list<IdleConnection> idle;
    for (int i = 0; i < 32; ++i)
        idle.emplace_back(port);

    httplib::SSLClient client("127.0.0.1", port);
    client.enable_server_certificate_verification(false);
    client.set_read_timeout(10s);
    const auto start = std::chrono::steady_clock::now();
    const auto answer = client.Post("/op/C_GS_LOGIN", "", "application/octet-stream");

    // Well under the 5 s for which an idle connection may keep the thread that serves it.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    EXPECT_EQ(answer->body, "/op/C_GS_LOGIN");
}

TEST(HttpsListener, KeepsAConnectionForTheNextRequestYetStopsAtOnceWhileItIsIdle)
{
    // Each connection is served on a thread of its own, so the same thread means the same connection.
    std::mutex mutex;
    std::vector<std::thread::id> servedBy;
    std::optional<HttpsListener> listener(std::in_place, [&](const Request&) {
        const std::lock_guard lock(mutex);
        servedBy.push_back(std::this_thread::get_id());
        return Response{200};
    });
    const int port = std::stoi(listener->Url().substr(listener->Url().rfind(':') + 1));
    httplib::SSLClient client("127.0.0.1", port);
    client.enable_server_certificate_verification(false);
    client.set_keep_alive(true);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(client.Post("/op/C_GS_LOGIN", "", "application/octet-stream"));

    const auto start = std::chrono::steady_clock::now();
    listener.reset();

    // Well under the seconds for which the kept connection would otherwise wait for another request.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 500ms);
    ASSERT_EQ(servedBy.size(), 3);
    EXPECT_EQ(servedBy[1], servedBy[0]);
    EXPECT_EQ(servedBy[2], servedBy[0]);
}
}
}
