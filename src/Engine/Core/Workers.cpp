#include "Engine/Core/Workers.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>

namespace Engine
{
namespace
{
/// Enough to decode the pictures of a screen side by side, and few enough to leave the rasteriser its cores.
constexpr unsigned MOST_THREADS = 4;

class Pool
{
public:
    Pool()
    {
        const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1u, MOST_THREADS);
        try
        {
            for (unsigned i = 0; i < count; ++i)
                _threads.emplace_back([this] { Serve(); });
        }
        catch (const std::system_error&)
        {
            // The system refuses more threads: those that it gave will do, and with none the work is dropped.
        }
    }

    ~Pool()
    {
        {
            const std::scoped_lock lock(_mutex);
            _stopping = true;
            _queue.clear();
        }
        _posted.notify_all();
        for (std::thread& thread : _threads)
            thread.join();
    }

    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    void Post(std::function<void()> work)
    {
        if (_threads.empty())
            return;
        {
            const std::scoped_lock lock(_mutex);
            _queue.push_back(std::move(work));
        }
        _posted.notify_one();
    }

private:
    void Serve()
    {
        for (std::unique_lock lock(_mutex);;)
        {
            _posted.wait(lock, [this] { return _stopping || !_queue.empty(); });
            if (_stopping)
                return;
            const std::function<void()> work = std::move(_queue.front());
            _queue.pop_front();
            lock.unlock();
            work();
            lock.lock();
        }
    }

    std::mutex _mutex;
    std::condition_variable _posted;
    std::deque<std::function<void()>> _queue;
    bool _stopping = false;
    std::vector<std::thread> _threads;
};
}

void Workers::Post(std::function<void()> work)
{
    static Pool pool;
    pool.Post(std::move(work));
}
}
