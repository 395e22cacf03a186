#pragma once

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace ArchiveBuilder
{
/// Calls `work` with each index below `count`, on every core. An exception is thrown on once all workers have ended.
template <class Function>
void ParallelFor(size_t count, const Function& work)
{
    std::atomic<size_t> next = 0;
    std::vector<std::future<void>> workers(std::min<size_t>(count, std::max(1u, std::thread::hardware_concurrency())));
    for (auto& worker : workers)
        worker = std::async(std::launch::async, [&] {
            for (size_t i = next++; i < count; i = next++)
                work(i);
        });
    for (auto& worker : workers)
        worker.get();
}
}
