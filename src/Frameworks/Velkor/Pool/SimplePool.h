#pragma once

#include "Frameworks/Velkor/Pool/PoolBase.h"

namespace Velkor::Pool
{
/// The one pool of the class `T`.
template <class T>
class SimplePool : public PoolBase<T>
{
public:
    [[nodiscard]] static SimplePool& Instance()
    {
        static auto* const INSTANCE = new SimplePool;
        return *INSTANCE;
    }

    void Init(int initPoolSize, int maxPoolSize) { this->Reset(initPoolSize, maxPoolSize); }

    [[nodiscard]] std::shared_ptr<T> Create()
    {
        return this->Take([] { return std::make_shared<T>(); }, [](T&) {});
    }

    /// Giving an item back twice is harmless. One that finds the pool full is freed with its last holder.
    void Recycle(T& item)
    {
        this->GiveBack(item, [](T&, bool) {});
    }

    void Recycle(const std::shared_ptr<T>& item)
    {
        if (item)
            Recycle(*item);
    }

    virtual void Dispose() { this->Drain(); }
};

/// An item that returns to the pool of `T`, its own class, when it is disposed.
template <class T>
class SimpleRecycleItem : public IRecycleable
{
public:
    void Dispose() override { SimplePool<T>::Instance().Recycle(static_cast<T&>(*this)); }
};
}
