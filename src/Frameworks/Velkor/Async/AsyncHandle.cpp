/*
 * Binds a handle to one wait by pairing a weak task pointer with the generation the task had at
 * its start.
 */
#include "Frameworks/Velkor/Async/AsyncHandle.h"

#include "Frameworks/Velkor/Async/AsyncManager.h"

namespace Velkor::Aysnc
{
AsyncHandle::AsyncHandle(const std::shared_ptr<IAsyncTask>& task) : _task(task), _generation(task->_generation) {}

void AsyncHandle::Cancel() const
{
    if (IsPending())
        AsyncManager::Instance().Cancel(*this);
}

std::shared_ptr<IAsyncTask> AsyncHandle::Pending() const
{
    std::shared_ptr<IAsyncTask> task = _task.lock();
    // A retired task has generation 0, a reused one a newer number.
    return task && task->_generation == _generation && !task->IsDone ? task : nullptr;
}
}
