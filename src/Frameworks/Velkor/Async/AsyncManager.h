#pragma once

#include "Frameworks/Velkor/Async/AsyncHandle.h"
#include "Frameworks/Velkor/Async/AsyncTasks.h"
#include "Frameworks/Velkor/Behaviour/Manager.h"
#include "Frameworks/Velkor/_Common/IterateList.h"

namespace Velkor::Aysnc
{
/// Timers and deferred calls. Waits are polled once a frame, in the order in which they were started, from the pass
/// after their start; only a chain does anything inside the call that starts it.
class AsyncManager final : public Manager<AsyncManager>
{
public:
    using Manager::Manager;

    /// Fires at the `frame`-th poll. Frames do not scale, so the flag changes nothing.
    AsyncHandle WaitFrame(int frame, Action callback, bool ignoreTimeScale = false);

    AsyncHandle WaitSeconds(float seconds, Action callback, bool ignoreTimeScale = false);

    /// The callback is given the number of the firing, from 1.
    AsyncHandle RepeatSeconds(float seconds, std::function<void(int)> callback,
                              int repeatCount = AsyncRepeatSeconds::FOREVER, bool ignoreTimeScale = false);

    AsyncHandle WaitUntil(std::function<bool()> condition, Action callback);
    AsyncHandle WaitWhile(std::function<bool()> condition, Action callback);

    /// Starts the first step at once. The callback runs where the last one completes.
    AsyncHandle WaitActions(std::vector<AsyncForActions::ActionDelegate> actions, Action callback = {});

    void Cancel(const AsyncHandle& handle);

    void Update() override;
    void Dispose() override { _iterateList.Dispose(); }

private:
    AsyncHandle Start(const std::shared_ptr<IAsyncTask>& task);
    void Retire(const std::shared_ptr<IAsyncTask>& task);

    IterateList<IAsyncTask, std::shared_ptr<IAsyncTask>> _iterateList;
    uint64_t _started = 0;
};
}
