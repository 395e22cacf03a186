#include "LocalServer/Connections.h"

#include <gmock/gmock.h>

#include <functional>
#include <latch>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace LocalServer
{
namespace
{
using namespace std::chrono_literals;

/// Limits that no test outlasts.
constexpr Connections::Limits PATIENT{.Handshake = 60s, .Request = 60s, .RequestBytes = 100};

/// A connected pair of sockets: the one that a connection is served on, and its peer's.
class SocketPair
{
public:
    SocketPair()
    {
        int sockets[2];
        EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets), 0);
        Served = sockets[0];
        _peer = sockets[1];
        constexpr timeval PATIENCE{.tv_sec = 10, .tv_usec = 0};
        setsockopt(_peer, SOL_SOCKET, SO_RCVTIMEO, &PATIENCE, sizeof PATIENCE);
    }
    ~SocketPair()
    {
        close(Served);
        close(_peer);
    }
    SocketPair(const SocketPair&) = delete;
    SocketPair& operator=(const SocketPair&) = delete;

    /// Whether the peer reads the end of the stream, waiting for it or not.
    [[nodiscard]] bool PeerSeesTheEnd(bool wait = false) const
    {
        char byte;
        return recv(_peer, &byte, 1, wait ? 0 : MSG_DONTWAIT) == 0;
    }

    int Served;

private:
    int _peer;
};

/// Serves a connection on a thread of its own, as the listener does: `begin` runs inside, then the connection waits
/// for its release, and then `end` runs.
class Served
{
public:
    Served(
        Connections& connections, const std::function<void()>& begin, const std::function<void()>& end = [] {})
        : _thread([&connections, begin, end, this] {
              connections.Serve([&] {
                  begin();
                  _ready.count_down();
                  _released.wait();
                  end();
              });
          })
    {
        _ready.wait();
    }
    ~Served() { Release(); }
    Served(const Served&) = delete;
    Served& operator=(const Served&) = delete;

    /// Returns once `end` has run.
    void Release()
    {
        if (!_thread.joinable())
            return;
        _released.count_down();
        _thread.join();
    }

private:
    std::latch _ready{1}, _released{1};
    std::jthread _thread;
};

/// On the connection's thread: its handshake is done, and a request's first record has arrived.
void BeginRequest(const SocketPair& pair)
{
    Connections::OnHandshakeStart(pair.Served);
    Connections::OnHandshakeDone();
    Connections::OnReceived(10);
}

TEST(Connections, StoppingEndsEveryConnectionButOneBeingAnswered)
{
    Connections connections(PATIENT);
    const SocketPair idle, reading, answered;
    const Served servedIdle(connections, [&] {
        Connections::OnHandshakeStart(idle.Served);
        Connections::OnHandshakeDone();
    });
    const Served servedReading(connections, [&] { BeginRequest(reading); });
    Served answering(
        connections,
        [&] {
            BeginRequest(answered);
            EXPECT_TRUE(Connections::BeginAnswer());
        },
        [&] {
            EXPECT_FALSE(answered.PeerSeesTheEnd()) << "ended while its answer was written";
            Connections::OnAnswerWritten();
        });

    connections.Stop();
    EXPECT_TRUE(idle.PeerSeesTheEnd());
    EXPECT_TRUE(reading.PeerSeesTheEnd());
    answering.Release();
    EXPECT_TRUE(answered.PeerSeesTheEnd()) << "not ended once its answer was written";
}

TEST(Connections, ARequestReadBeforeStoppingIsNotHandledAfter)
{
    Connections connections(PATIENT);
    const SocketPair pair;
    Served serving(
        connections, [&] { BeginRequest(pair); }, [] { EXPECT_FALSE(Connections::BeginAnswer()); });
    connections.Stop();
    serving.Release();
    EXPECT_TRUE(pair.PeerSeesTheEnd());
}

/// A connection's socket number may come to stand for another socket once the library has closed it.
TEST(Connections, EndsNoSocketThatHasTakenTheNumberOfAnEndedOne)
{
    Connections connections(PATIENT);
    const SocketPair first, second;
    const Served served(connections, [&] {
        Connections::OnHandshakeStart(first.Served);
        ASSERT_EQ(dup2(second.Served, first.Served), first.Served);
    });
    connections.Stop();
    EXPECT_FALSE(second.PeerSeesTheEnd());
    EXPECT_EQ(send(second.Served, "x", 1, MSG_NOSIGNAL), 1);
}

TEST(Connections, EndsAConnectionPastAnyOfItsLimits)
{
    const struct
    {
        const char* Kind;
        Connections::Limits Limits;
        std::function<void()> Steps;
        bool AtOnce;
    } cases[] = {
        {"a handshake past its time", {.Handshake = 50ms, .Request = 10s, .RequestBytes = 100}, [] {}, false},
        {"a request past its time",
         {.Handshake = 10s, .Request = 50ms, .RequestBytes = 100},
         [] { Connections::OnHandshakeDone(), Connections::OnReceived(10); },
         false},
        {"a request past its bytes", PATIENT,
         [] { Connections::OnHandshakeDone(), Connections::OnReceived(60), Connections::OnReceived(60); }, true},
    };
    for (const auto& c : cases)
    {
        Connections connections(c.Limits);
        const SocketPair pair;
        const Served served(connections, [&] {
            Connections::OnHandshakeStart(pair.Served);
            c.Steps();
        });
        EXPECT_TRUE(pair.PeerSeesTheEnd(!c.AtOnce)) << c.Kind;
    }
}
}
}
