#pragma once

#include "Frameworks/Velkor/_Common/Common.h"

#include <cstdint>
#include <memory>

namespace Velkor::Pool
{
/// What a pool hands out, always as a `shared_ptr`.
class IRecycleable : public std::enable_shared_from_this<IRecycleable>
{
public:
    virtual ~IRecycleable() = default;

    [[nodiscard]] bool IsRecycled() const { return _isRecycled; }

    /// Counts the times that the item has been given back, and so tells its lives apart.
    [[nodiscard]] uint32_t Generation() const { return _generation; }

    virtual void Dispose() = 0;

protected:
    virtual void OnCreate() {}                   ///< Once, when a pool makes the item.
    virtual void OnResume() {}                   ///< Whenever it is handed out, new or not.
    virtual void OnRecycle(bool /*success*/) {}  ///< Whenever it is given back; `success` when the pool keeps it.

private:
    template <class T>
    friend class PoolBase;

    uint32_t _generation = 0;
    bool _isRecycled = false;
};

/// A holding pointer to a pooled item. While it lasts the item is neither freed nor handed out again, so a call that
/// may lead to the item's disposal starts with `const auto self = Hold(*this);`.
template <std::derived_from<IRecycleable> T>
[[nodiscard]] std::shared_ptr<T> Hold(T& item)
{
    return {item.shared_from_this(), &item};
}

/// A weak reference to one life of a pooled item. It reads as empty once the item has been given back, also when it
/// has been handed out again since. This is what a deferred call captures.
template <class T>
class PoolRef
{
public:
    PoolRef() = default;
    PoolRef(std::nullptr_t) {}
    PoolRef(T& item) : _item(Hold(item)), _generation(item.Generation()) {}

    template <std::derived_from<T> U>
    PoolRef(const std::shared_ptr<U>& item) : _item(item), _generation(item ? item->Generation() : 0)
    {
    }

    [[nodiscard]] std::shared_ptr<T> Lock() const
    {
        std::shared_ptr<T> item = _item.lock();
        if (item && (item->IsRecycled() || item->Generation() != _generation))
            item.reset();
        return item;
    }

    explicit operator bool() const { return Lock() != nullptr; }

private:
    std::weak_ptr<T> _item;
    uint32_t _generation = 0;
};
}
