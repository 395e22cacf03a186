#pragma once

#include "Gameconfig/const.pb.h"

#include <fmt/format.h>
#include <string>

namespace Game::Data
{
/// The upper camel form of a value's name ("EffChill" for EFF_CHILL), or the digits of a number that has no name.
std::string ToString(Gameconfig::Const value);
}

/// Lets "buff-{}" take a Const directly.
template <>
struct fmt::formatter<Gameconfig::Const> : fmt::formatter<std::string_view>
{
    auto format(Gameconfig::Const value, format_context& context) const
    {
        return formatter<std::string_view>::format(Game::Data::ToString(value), context);
    }
};
