#pragma once

#include "Frameworks/Velkor/Pool/SimplePool.h"
#include "Frameworks/Velkor/_Common/IIterate.h"

namespace Velkor::Aysnc
{
/// A wait, polled once a frame until it is done.
class IAsyncTask : public IIterate
{
public:
    void Iterate(const Callback& onIterate) final
    {
        if (!IsDone)
            Update();
        if (onIterate)
            onIterate(*this);
    }

    virtual void Dispose() = 0;

    bool IsDone = false;

protected:
    virtual void Update() = 0;

    /// Ends the wait, then runs its callback, which the task no longer holds by then.
    void Finish(Action& callback)
    {
        IsDone = true;
        Invoke(std::exchange(callback, nullptr));
    }

private:
    friend class AsyncHandle;
    friend class AsyncManager;

    uint64_t _generation = 0;  ///< The number of the wait that this object serves; 0 while it serves none.
};

/// A task that comes from the pool of `T`, its own class.
template <class T>
class PooledTask : public IAsyncTask, public SimpleRecycleItem<T>
{
public:
    void Dispose() final { SimpleRecycleItem<T>::Dispose(); }

protected:
    void OnResume() override { IsDone = false; }
};
}
