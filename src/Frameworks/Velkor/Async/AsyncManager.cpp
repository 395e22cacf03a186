/*
 * Turns each request into a task, has it polled once per update, and retires it when it is done or
 * cancelled. Start numbers the task and returns a handle carrying that number; Update steps the
 * list, where a task runs its own callback while it is being polled, and Retire then takes it out.
 * Natural completion and cancellation both end in Retire.
 */
#include "Frameworks/Velkor/Async/AsyncManager.h"

namespace Velkor::Aysnc
{
AsyncHandle AsyncManager::WaitFrame(int frame, Action callback, bool /*ignoreTimeScale*/)
{
    const auto task = SimplePool<AsyncForFrame>::Instance().Create();
    task->Set(frame, std::move(callback));
    return Start(task);
}

AsyncHandle AsyncManager::WaitSeconds(float seconds, Action callback, bool ignoreTimeScale)
{
    const auto task = SimplePool<AsyncForSeconds>::Instance().Create();
    task->Set(seconds, std::move(callback));
    if (ignoreTimeScale)
        task->IgnoreTimeScale();
    return Start(task);
}

AsyncHandle AsyncManager::RepeatSeconds(float seconds, std::function<void(int)> callback, int repeatCount,
                                        bool ignoreTimeScale)
{
    const auto task = SimplePool<AsyncRepeatSeconds>::Instance().Create();
    task->Set(seconds, std::move(callback), repeatCount);
    if (ignoreTimeScale)
        task->IgnoreTimeScale();
    return Start(task);
}

AsyncHandle AsyncManager::WaitUntil(std::function<bool()> condition, Action callback)
{
    const auto task = std::make_shared<AsyncForUntil>();
    task->Set(std::move(condition), std::move(callback));
    return Start(task);
}

AsyncHandle AsyncManager::WaitWhile(std::function<bool()> condition, Action callback)
{
    const auto task = std::make_shared<AsyncForWhile>();
    task->Set(std::move(condition), std::move(callback));
    return Start(task);
}

AsyncHandle AsyncManager::WaitActions(std::vector<AsyncForActions::ActionDelegate> actions, Action callback)
{
    const auto chain = SimplePool<AsyncForActions>::Instance().Create();
    // Steps that complete at once run before the chain is numbered or listed. If all do, the
    // returned handle is already not pending, and the next update retires the chain.
    chain->Start(std::move(actions), std::move(callback));
    return Start(chain);
}

void AsyncManager::Cancel(const AsyncHandle& handle)
{
    if (const auto task = handle.Pending())
        Retire(task);
}

void AsyncManager::Update()
{
    _iterateList.Iterate([this](const std::shared_ptr<IAsyncTask>& task) {
        if (task->IsDone)
            Retire(task);
    });
}

AsyncHandle AsyncManager::Start(const std::shared_ptr<IAsyncTask>& task)
{
    // Counting starts at 1, because 0 marks a task that serves no wait.
    task->_generation = ++_started;
    _iterateList.Add(task);
    return AsyncHandle(task);
}

void AsyncManager::Retire(const std::shared_ptr<IAsyncTask>& task)
{
    // A task that was cancelled during a pass comes up once more in it.
    if (std::exchange(task->_generation, 0) == 0)
        return;
    // Being done keeps the task from running its update if the current pass still reaches it, and
    // the cleared generation above keeps it from being disposed twice.
    task->IsDone = true;
    _iterateList.Withdraw(task);
    task->Dispose();
}
}
