#pragma once

#include <charconv>
#include <optional>
#include <ranges>
#include <string_view>
#include <vector>

namespace Velkor::TextUtils
{
/// Empty pieces are kept; an empty text has none.
[[nodiscard]] inline std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    for (const auto piece : std::views::split(text, separator))
        pieces.emplace_back(piece.begin(), piece.end());
    return pieces;
}

[[nodiscard]] inline std::string_view Trim(std::string_view text)
{
    constexpr auto BLANKS = " \t\r\n";
    const size_t first = text.find_first_not_of(BLANKS);
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(BLANKS) + 1 - first);
}

/// None unless the whole text is a decimal number that fits.
template <class T>
[[nodiscard]] std::optional<T> Parse(std::string_view text)
{
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

/// The form in which the platform layer writes a flag.
[[nodiscard]] constexpr const char* TrueOrFalse(bool flag)
{
    return flag ? "True" : "False";
}
}
