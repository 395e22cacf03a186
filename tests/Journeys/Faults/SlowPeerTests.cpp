#include "Frameworks/Velkor/FSM/FSMManager.h"
#include "Game/State/StateBattle.h"
#include "Game/UI/LoadingUI.h"
#include "Support/Journey.h"
#include "Support/RawPeer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <thread>

namespace Testing
{
namespace
{
using namespace std::chrono_literals;

/// Peers that each drip a TLS hello to a port, a byte at a time, and connect again whenever they are ended; as many as
/// `count`, all on one thread, until they go.
class Drippers
{
public:
    Drippers(int port, int count) : _port(port), _peers(static_cast<size_t>(count), -1)
    {
        _thread = std::jthread([this](const std::stop_token& stop) {
            const std::string hello = ClientHello();
            std::vector<size_t> sent(_peers.size());
            while (!stop.stop_requested())
            {
                for (size_t peer = 0; peer < _peers.size(); ++peer)
                    Drip(_peers[peer], sent[peer], hello);
                std::this_thread::sleep_for(PACE);
            }
        });
    }

    ~Drippers()
    {
        _thread.request_stop();
        _thread.join();
        for (const int peer : _peers)
            close(peer);
    }

    Drippers(const Drippers&) = delete;
    Drippers& operator=(const Drippers&) = delete;

    /// Until the listener holds so many of them, accepted or waiting to be. With a short backlog, those that do not fit
    /// try again a few seconds later.
    void AwaitHeld(int count) const
    {
        for (auto waited = 0ms; Held() < count; waited += PACE)
        {
            ASSERT_LT(waited, 30s) << Held() << " of " << count << " held";
            std::this_thread::sleep_for(PACE);
        }
    }

private:
    /// Well within a read's timeout, so that only a limit on the whole handshake ends a peer.
    static constexpr auto PACE = 500ms;

    void Drip(int& peer, size_t& sent, const std::string& hello) const
    {
        if (peer < 0)
        {
            peer = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(_port)), .sin_addr = {}};
            inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
            connect(peer, reinterpret_cast<const sockaddr*>(&address), sizeof address);
            sent = 0;
            return;
        }
        char ignored;
        const bool ended = recv(peer, &ignored, 1, MSG_DONTWAIT) == 0 ||
                           (send(peer, &hello[sent % hello.size()], 1, MSG_NOSIGNAL) < 0 && errno != EAGAIN);
        if (ended)
        {
            close(peer);
            peer = -1;
        }
        else
            ++sent;
    }

    /// The connections on the listener's side, as the system lists them.
    [[nodiscard]] int Held() const
    {
        std::ifstream table("/proc/net/tcp");
        const std::string port = fmt::format(":{:04X}", _port);
        constexpr std::string_view ESTABLISHED = "01";
        int held = 0;
        for (std::string line; std::getline(table, line);)
        {
            std::istringstream fields(line);
            std::string slot, local, remote, state;
            fields >> slot >> local >> remote >> state;
            held += local.ends_with(port) && state == ESTABLISHED;
        }
        return held;
    }

    const int _port;
    std::vector<int> _peers;
    std::jthread _thread;
};

using SlowPeers = Journey;

/// More peers than the listener serves at once each drip a handshake, a byte at a time, for as long as they may; the
/// game still logs in and reaches its first battle.
TEST_F(SlowPeers, HoldNoNewPlayerFromTheFirstBattle)
{
    constexpr int SERVED_AT_ONCE = 256;
    const Drippers drippers(PortOf(Server().Url()), 300);
    drippers.AwaitHeld(SERVED_AT_ONCE);

    Start();
    WaitFor<LoadingUI>();
    WaitForClosed<LoadingUI>();
    Settle();
    Step();
    EXPECT_TRUE(FSMManager::Instance().IsCurrent<StateBattle>());
    // None was retried: each got in well within the client's time to connect.
    EXPECT_THAT(Server().Received("SERVER"), testing::SizeIs(1));
    EXPECT_THAT(Server().Received("LOGIN"), testing::SizeIs(1));
}
}
}
