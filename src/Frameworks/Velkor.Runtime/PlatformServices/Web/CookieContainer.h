#pragma once

#include "Engine/Net/Url.h"
#include "Frameworks/Velkor.Runtime/PlatformServices/Web/Cookie.h"

#include <map>

namespace Velkor::PlatformServices::Internal
{
/// Cookies by the host of an address, whatever its scheme and port.
class CookieContainer
{
public:
    void Clear() { _cookies.clear(); }
    [[nodiscard]] bool Contains(const std::string& uri) const { return Get(uri) != nullptr; }

    /// Null when the host has none.
    [[nodiscard]] const Cookie* Get(const std::string& uri) const
    {
        const auto found = _cookies.find(Engine::Url::Host(uri));
        return found == _cookies.end() ? nullptr : &found->second;
    }

    /// Takes what `Cookie::Set` takes: a cookie, a cookie text or a name and a value, then whether to clear.
    template <class... Args>
    void Set(const std::string& uri, const Args&... args)
    {
        _cookies[Engine::Url::Host(uri)].Set(args...);
    }

private:
    std::map<std::string, Cookie> _cookies;
};
}
