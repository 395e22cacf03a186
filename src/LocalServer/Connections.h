#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <list>
#include <mutex>
#include <optional>
#include <sys/types.h>
#include <thread>

namespace LocalServer
{
/// What a listener knows of the connections that it serves, and for how long each may take. A connection is served on
/// one thread from its acceptance to its close, and tells what it does on that thread. It is ended when its handshake
/// or a request takes longer than its limit, or a request grows larger than its limit, and when the listener stops
/// unless an answer is being written on it.
class Connections
{
public:
    struct Limits
    {
        std::chrono::milliseconds Handshake;  ///< From the start of its serving to the end of the handshake.
        std::chrono::milliseconds Request;    ///< From a request's first record to the start of its handling.
        size_t RequestBytes;                  ///< What a request's records may carry in all.
    };

    explicit Connections(Limits limits);
    ~Connections();

    Connections(const Connections&) = delete;
    Connections& operator=(const Connections&) = delete;

    /// Serves one connection on the calling thread: `serve` handles it from its handshake to its close.
    void Serve(const std::function<void()>& serve);

    /// Ends every connection but those whose answer is being written, and each of those once it has been.
    void Stop();

    // What the connection served on the calling thread does; outside `Serve` these do nothing.
    static void OnHandshakeStart(int socket);
    static void OnHandshakeDone();
    static void OnReceived(size_t recordBytes);
    /// Whether the request that has been read may be handled: not once stopping has begun, nor once a limit has ended
    /// the connection, as its socket is then shut.
    [[nodiscard]] static bool BeginAnswer();
    /// After an answer. One to a request that was not handled ends the connection, as what follows it in the stream
    /// cannot be trusted to start a request.
    static void OnAnswerWritten();

private:
    using Clock = std::chrono::steady_clock;

    enum class Phase
    {
        Handshake,
        Idle,
        Request,
        Answer,
    };

    struct Connection
    {
        Connections& Owner;
        Phase At = Phase::Handshake;
        std::optional<Clock::time_point> Deadline;
        int Socket = -1;
        ino_t Inode = 0;  ///< Which socket `Socket` stood for, as its number may stand for another once it is closed.
        size_t RequestBytes = 0;
        bool Handled = false;
        bool Ended = false;
    };

    /// With the lock held.
    static void End(Connection& connection);
    void SetDeadline(Connection& connection, std::chrono::milliseconds limit);
    void Watch();

    /// The connection served on this thread, if any.
    static thread_local Connection* _current;

    const Limits _limits;
    std::mutex _mutex;
    std::condition_variable _deadlineSet;
    std::list<Connection> _connections;
    bool _stopping = false;
    bool _closing = false;
    std::thread _watcher;
};
}
