#include "Frameworks/Velkor.Runtime/PlatformServices/Web/Cookie.h"

#include "Frameworks/Velkor.Runtime/Utils/TextUtils.h"

#include <algorithm>

namespace Velkor::PlatformServices::Internal
{
void Cookie::Set(std::string_view cookieString, bool clearExisting)
{
    if (clearExisting)
        _pairs.clear();
    for (const std::string_view piece : TextUtils::Split(cookieString, ';'))
        if (const size_t equals = piece.find('='); equals != std::string_view::npos)
            Set(piece.substr(0, equals), piece.substr(equals + 1), false);
}

void Cookie::Set(const Cookie& other, bool clearExisting)
{
    if (clearExisting)
        _pairs = other._pairs;
    else
        for (const auto& [name, value] : other._pairs)
            Set(name, value, false);
}

void Cookie::Set(std::string_view name, std::string_view value, bool /*clearExisting*/)
{
    const auto found = std::ranges::find(_pairs, name, &Pair::Name);
    if (found == _pairs.end())
        _pairs.push_back({std::string(name), std::string(value)});
    else
        found->Value = value;
}

std::string Cookie::Get(std::string_view name) const
{
    const auto found = std::ranges::find(_pairs, name, &Pair::Name);
    return found == _pairs.end() ? "" : found->Value;
}

std::string Cookie::ToString() const
{
    std::string text;
    for (const auto& [name, value] : _pairs)
        text.append(name).append("=").append(value).append(";");
    return text;
}
}
