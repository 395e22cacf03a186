#pragma once

#include "Engine/Core/Guid.h"

#include <functional>
#include <map>

namespace Velkor
{
/// Callbacks that wait for an answer, by the tag that the answer will carry.
template <class... Params>
class CallbackMap
{
public:
    using Callback = std::function<void(Params...)>;

    /// An empty callback gets the empty tag.
    [[nodiscard]] std::string Add(Callback callback)
    {
        std::string tag = callback ? Engine::NewGuid() : "";
        Set(tag, std::move(callback));
        return tag;
    }

    void Set(const std::string& tag, Callback callback)
    {
        if (callback)
            _callbacks[tag] = std::move(callback);
    }

    /// Empty for an unknown tag.
    [[nodiscard]] Callback Find(const std::string& tag) const
    {
        const auto found = _callbacks.find(tag);
        return found == _callbacks.end() ? nullptr : found->second;
    }

    Callback Take(const std::string& tag)
    {
        auto entry = _callbacks.extract(tag);
        return entry ? std::move(entry.mapped()) : nullptr;
    }

    void Clear() { _callbacks.clear(); }

private:
    std::map<std::string, Callback> _callbacks;
};
}
