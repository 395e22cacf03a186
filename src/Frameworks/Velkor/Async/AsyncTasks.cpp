/*
 * Implements the waits that the manager polls: by frames, by time, repeated, and as a chain of
 * steps. Set or Start fills a task in, polling moves it on until it marks itself done, and
 * OnRecycle clears it for its next use. A chain differs in that the completions of its steps drive
 * it, not polling.
 */
#include "Frameworks/Velkor/Async/AsyncTasks.h"

#include "Engine/Core/Time.h"

namespace Velkor::Aysnc
{
AsyncForFrame& AsyncForFrame::Set(int frame, Action callback)
{
    _frameCount = frame;
    _callBack = std::move(callback);
    return *this;
}

void AsyncForFrame::Update()
{
    // Counts of 0 and 1 both fire at the first poll.
    if (++_count >= _frameCount)
        Finish(_callBack);
}

void AsyncForFrame::OnRecycle(bool /*success*/)
{
    Set(0, nullptr);
    _count = 0;
}

bool TaskTimer::Advance()
{
    Elapse += IgnoreTimeScale ? Time::RealDeltaTime() : Time::DeltaTime();
    if (Elapse < Seconds)
        return false;
    // With a period of 0.5 and 0.6 elapsed, 0.1 carries over.
    Elapse -= Seconds;
    return true;
}

AsyncForSeconds& AsyncForSeconds::Set(float wait, Action callback)
{
    _timer.Seconds = wait;
    _callBack = std::move(callback);
    return *this;
}

void AsyncForSeconds::Update()
{
    if (_timer.Advance())
        Finish(_callBack);
}

void AsyncForSeconds::OnRecycle(bool /*success*/)
{
    _timer = {};
    _callBack = nullptr;
}

AsyncRepeatSeconds& AsyncRepeatSeconds::Set(float seconds, std::function<void(int)> callback, int repeatCount)
{
    _timer.Seconds = seconds;
    _callBack = std::move(callback);
    _repeatCount = repeatCount;
    return *this;
}

void AsyncRepeatSeconds::Update()
{
    if ((_repeatCount != FOREVER && _count >= _repeatCount) || !_timer.Advance())
        return;
    // Set before the callback, so during the last firing the wait is no longer pending. FOREVER is
    // negative and never equals the count.
    IsDone = ++_count == _repeatCount;
    Invoke(_callBack, _count);
}

void AsyncRepeatSeconds::OnRecycle(bool /*success*/)
{
    _timer = {};
    _callBack = nullptr;
    _repeatCount = _count = 0;
}

void AsyncForActions::Start(std::vector<ActionDelegate> actions, Action callback)
{
    _actions = std::move(actions);
    _callBack = std::move(callback);
    RunCurrent();
}

void AsyncForActions::RunCurrent()
{
    if (_currentIndex == _actions.size())
        return Finish(_callBack);

    // Moved to a local because a cancel from inside the step clears the list.
    const ActionDelegate step = std::move(_actions[_currentIndex]);
    step([weak = PoolRef(*this), index = _currentIndex] {
        // The first completion of step 0 raises the index to 1, so a second one no longer matches.
        if (const auto chain = weak.Lock(); chain && chain->_currentIndex == index)
        {
            ++chain->_currentIndex;
            chain->RunCurrent();
        }
    });
}

void AsyncForActions::OnRecycle(bool /*success*/)
{
    _actions.clear();
    _callBack = nullptr;
    _currentIndex = 0;
}
}
