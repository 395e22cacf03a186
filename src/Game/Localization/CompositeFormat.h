#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace Game::Localization
{
/// A number or a text to fill a placeholder with.
struct FormatArg
{
    FormatArg(std::integral auto number) : Value(static_cast<int64_t>(number)) {}
    FormatArg(std::floating_point auto number) : Value(static_cast<double>(number)) {}
    FormatArg(const std::convertible_to<std::string_view> auto& text) : Value(std::string(text)) {}

    std::variant<int64_t, double, std::string> Value;
};

/// Fills the placeholders of `format`, each written {index[,width][:style]}. A positive width pads on the left, a
/// negative one on the right. The styles are "D2" (at least two digits) and "F1" (one decimal); without one, a fraction
/// shows up to seven digits. "{{" and "}}" are single braces. Throws for a malformed format or a missing argument.
std::string CompositeFormat(std::string_view format, std::span<const FormatArg> args);
}
