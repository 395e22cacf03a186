#pragma once

#include <functional>
#include <vector>

namespace Engine
{
using Action = std::function<void()>;

/// Calls `callback` when there is one. It works on a copy, so the callback may clear or replace its own slot.
template <class... Params, class... Args>
void Invoke(std::function<void(Params...)> callback, Args&&... args)
{
    if (callback)
        callback(std::forward<Args>(args)...);
}

/// Listeners, called in the order in which they were added. They may change the list, or destroy it, while it fires.
template <class... Args>
class Signal
{
public:
    using Listener = std::function<void(Args...)>;

    void Add(Listener listener) { Add(nullptr, std::move(listener)); }

    /// A listener that `Remove` can take off again.
    void Add(const void* owner, Listener listener)
    {
        if (listener)
            _listeners.emplace_back(owner, std::move(listener));
    }

    void Remove(const void* owner)
    {
        std::erase_if(_listeners, [owner](const auto& entry) { return entry.first == owner; });
    }

    [[nodiscard]] bool IsEmpty() const { return _listeners.empty(); }

    void Clear() { _listeners.clear(); }

    void operator()(Args... args) const
    {
        for (const auto& [owner, listener] : std::vector(_listeners))
            listener(args...);
    }

private:
    std::vector<std::pair<const void*, Listener>> _listeners;
};
}
