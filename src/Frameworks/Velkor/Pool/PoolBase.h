#pragma once

#include "Frameworks/Velkor/Pool/IRecycleable.h"

#include <vector>

namespace Velkor::Pool
{
/// Holds a pool's idle items. The most recently returned is handed out first, while it is still warm. Many items
/// dispose themselves and run on, so one that anything else still holds is passed over.
template <class T>
class PoolBase
{
public:
    static constexpr int DEFAULT_INIT_POOL_SIZE = 16;
    static constexpr int DEFAULT_MAX_POOL_SIZE = 64;

    virtual ~PoolBase() = default;

    [[nodiscard]] int IdleCount() const { return static_cast<int>(_cache.size()); }

protected:
    PoolBase() { Reset(DEFAULT_INIT_POOL_SIZE, DEFAULT_MAX_POOL_SIZE); }

    virtual void OnItemCreate(T& /*item*/) {}
    virtual void OnItemRecycle(T& /*item*/) {}

    /// Lets go of the idle items. A maximum of 0 or less is none.
    void Reset(int initPoolSize, int maxPoolSize)
    {
        _maxPoolSize = maxPoolSize;
        _cache.clear();
        _cache.reserve(std::max(initPoolSize, 0));
    }

    /// The idle items, the most recent first. The pool is left as new.
    std::vector<std::shared_ptr<T>> Drain()
    {
        std::vector<std::shared_ptr<T>> items(_cache.rbegin(), _cache.rend());
        Reset(DEFAULT_INIT_POOL_SIZE, DEFAULT_MAX_POOL_SIZE);
        return items;
    }

    /// `make` gives a new item; `reuse` prepares an idle one.
    template <class Make, class Reuse>
    std::shared_ptr<T> Take(const Make& make, const Reuse& reuse)
    {
        std::shared_ptr<T> item = PopUnheld();
        if (item)
        {
            Hooks(*item)._isRecycled = false;
            reuse(*item);
        }
        else
        {
            item = make();
            Hooks(*item).OnCreate();
        }
        Hooks(*item).OnResume();
        OnItemCreate(*item);
        return item;
    }

    /// `park(item, kept)` runs just before the item is told. An item that is idle already is ignored.
    template <class Park>
    void GiveBack(T& item, const Park& park)
    {
        if (item.IsRecycled())
            return;
        const std::shared_ptr<T> held = Hold(item);
        OnItemRecycle(item);
        Hooks(item)._isRecycled = true;
        ++Hooks(item)._generation;

        const bool kept = _maxPoolSize <= 0 || IdleCount() < _maxPoolSize;
        if (kept)
            _cache.push_back(held);
        park(item, kept);
        Hooks(item).OnRecycle(kept);
    }

private:
    static IRecycleable& Hooks(T& item) { return item; }

    std::shared_ptr<T> PopUnheld()
    {
        for (auto idle = _cache.end(); idle != _cache.begin();)
        {
            if ((--idle)->use_count() > 1)
                continue;
            std::shared_ptr<T> item = std::move(*idle);
            _cache.erase(idle);
            return item;
        }
        return nullptr;
    }

    std::vector<std::shared_ptr<T>> _cache;
    int _maxPoolSize = 0;
};
}
