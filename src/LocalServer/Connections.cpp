#include "LocalServer/Connections.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace LocalServer
{
thread_local Connections::Connection* Connections::_current = nullptr;

Connections::Connections(Limits limits) : _limits(limits), _watcher([this] { Watch(); }) {}

Connections::~Connections()
{
    {
        const std::lock_guard lock(_mutex);
        _closing = true;
    }
    _deadlineSet.notify_all();
    _watcher.join();
}

void Connections::Serve(const std::function<void()>& serve)
{
    using Iterator = std::list<Connection>::iterator;
    Iterator connection;
    {
        const std::lock_guard lock(_mutex);
        connection = _connections.insert(_connections.end(), Connection{*this});
        connection->Ended = _stopping;
        SetDeadline(*connection, _limits.Handshake);
    }
    struct Scope
    {
        Connections& Owner;
        Iterator Served;
        ~Scope()
        {
            _current = nullptr;
            const std::lock_guard lock(Owner._mutex);
            Owner._connections.erase(Served);
        }
    } scope{*this, connection};
    _current = &*connection;
    serve();
}

void Connections::Stop()
{
    const std::lock_guard lock(_mutex);
    _stopping = true;
    for (Connection& connection : _connections)
        if (connection.At != Phase::Answer)
            End(connection);
}

void Connections::OnHandshakeStart(int socket)
{
    Connection* connection = _current;
    if (!connection)
        return;
    struct stat status
    {
    };
    const std::lock_guard lock(connection->Owner._mutex);
    if (fstat(socket, &status) == 0)
    {
        connection->Socket = socket;
        connection->Inode = status.st_ino;
    }
    // Ended before its socket was known: by stopping, or by its deadline.
    if (connection->Ended)
        End(*connection);
}

void Connections::OnHandshakeDone()
{
    Connection* connection = _current;
    if (!connection)
        return;
    const std::lock_guard lock(connection->Owner._mutex);
    if (connection->At == Phase::Handshake)
    {
        connection->At = Phase::Idle;
        connection->Deadline.reset();
    }
}

void Connections::OnReceived(size_t recordBytes)
{
    Connection* connection = _current;
    if (!connection)
        return;
    Connections& owner = connection->Owner;
    const std::lock_guard lock(owner._mutex);
    if (connection->At == Phase::Idle)
    {
        connection->At = Phase::Request;
        connection->RequestBytes = 0;
        owner.SetDeadline(*connection, owner._limits.Request);
    }
    if (connection->At != Phase::Request)
        return;
    connection->RequestBytes += recordBytes;
    if (connection->RequestBytes > owner._limits.RequestBytes)
        End(*connection);
}

bool Connections::BeginAnswer()
{
    Connection* connection = _current;
    if (!connection)
        return false;
    const std::lock_guard lock(connection->Owner._mutex);
    if (connection->Owner._stopping || connection->Ended)
        return false;
    connection->At = Phase::Answer;
    connection->Deadline.reset();
    connection->Handled = true;
    return true;
}

void Connections::OnAnswerWritten()
{
    Connection* connection = _current;
    if (!connection)
        return;
    const std::lock_guard lock(connection->Owner._mutex);
    connection->At = Phase::Idle;
    connection->Deadline.reset();
    if (!std::exchange(connection->Handled, false) || connection->Owner._stopping)
        End(*connection);
}

void Connections::End(Connection& connection)
{
    connection.Ended = true;
    connection.Deadline.reset();
    if (connection.Socket < 0)
        return;
    // A copy of our own, so that the number cannot come to stand for another socket while it is looked at; the inode
    // tells whether it still stands for this one. Shut both ways, the library's next wait or read returns at once.
    const int copy = fcntl(connection.Socket, F_DUPFD_CLOEXEC, 0);
    if (copy < 0)
        return;
    struct stat status
    {
    };
    if (fstat(copy, &status) == 0 && status.st_ino == connection.Inode)
        shutdown(copy, SHUT_RDWR);
    close(copy);
}

void Connections::SetDeadline(Connection& connection, std::chrono::milliseconds limit)
{
    connection.Deadline = Clock::now() + limit;
    _deadlineSet.notify_one();
}

void Connections::Watch()
{
    std::unique_lock lock(_mutex);
    while (!_closing)
    {
        std::optional<Clock::time_point> next;
        for (const Connection& connection : _connections)
            if (connection.Deadline && (!next || *connection.Deadline < *next))
                next = connection.Deadline;
        if (next)
            _deadlineSet.wait_until(lock, *next);
        else
            _deadlineSet.wait(lock);

        const auto now = Clock::now();
        for (Connection& connection : _connections)
            if (connection.Deadline && *connection.Deadline <= now)
                End(connection);
    }
}
}
