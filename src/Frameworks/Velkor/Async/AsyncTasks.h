#pragma once

#include "Frameworks/Velkor/Async/IAsyncTask.h"

#include <vector>

namespace Velkor::Aysnc
{
class AsyncForFrame final : public PooledTask<AsyncForFrame>
{
public:
    AsyncForFrame& Set(int frame, Action callback);

private:
    void Update() override;
    void OnRecycle(bool success) override;

    int _frameCount = 0;
    Action _callBack;
    int _count = 0;
};

/// Adds up frame time and pays it out in periods. What is left over counts towards the next, so nothing drifts.
struct TaskTimer
{
    /// Adds this frame's time. True, at most once a frame, when a period is over.
    [[nodiscard]] bool Advance();

    float Seconds = 0;
    float Elapse = 0;
    bool IgnoreTimeScale = false;
};

class AsyncForSeconds final : public PooledTask<AsyncForSeconds>
{
public:
    AsyncForSeconds& Set(float wait, Action callback);
    void IgnoreTimeScale() { _timer.IgnoreTimeScale = true; }

private:
    void Update() override;
    void OnRecycle(bool success) override;

    TaskTimer _timer;
    Action _callBack;
};

class AsyncRepeatSeconds final : public PooledTask<AsyncRepeatSeconds>
{
public:
    static constexpr int FOREVER = -1;

    /// The callback is given the number of the firing, from 1.
    AsyncRepeatSeconds& Set(float seconds, std::function<void(int)> callback, int repeatCount);
    void IgnoreTimeScale() { _timer.IgnoreTimeScale = true; }

private:
    void Update() override;
    void OnRecycle(bool success) override;

    TaskTimer _timer;
    int _repeatCount = 0;
    std::function<void(int)> _callBack;
    int _count = 0;
};

/// Fires when its condition gives `FIRES_ON`. An empty condition never does.
template <bool FIRES_ON>
class AsyncForCondition final : public IAsyncTask
{
public:
    AsyncForCondition& Set(std::function<bool()> condition, Action callback)
    {
        _condition = condition ? std::make_shared<std::function<bool()>>(std::move(condition)) : nullptr;
        _callback = std::move(callback);
        return *this;
    }

    void Dispose() override { Set(nullptr, nullptr); }

private:
    void Update() override
    {
        // The condition may cancel its own wait.
        if (const auto condition = _condition; condition && (*condition)() == FIRES_ON)
            Finish(_callback);
    }

    std::shared_ptr<std::function<bool()>> _condition;
    Action _callback;
};

using AsyncForUntil = AsyncForCondition<true>;
using AsyncForWhile = AsyncForCondition<false>;

/// Runs steps one after another, each inside the completion of the one before.
class AsyncForActions final : public PooledTask<AsyncForActions>
{
public:
    /// A step calls `done` once, at once or later. A second call is ignored, and so is any after a cancel.
    using ActionDelegate = std::function<void(Action done)>;

    void Start(std::vector<ActionDelegate> actions, Action callback);

private:
    void Update() override {}
    void OnRecycle(bool success) override;
    void RunCurrent();

    std::vector<ActionDelegate> _actions;
    Action _callBack;
    size_t _currentIndex = 0;
};
}
