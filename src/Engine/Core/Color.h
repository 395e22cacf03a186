/*
 * A plain colour value that is combined by making new colours, with no clamping to the channel
 * range.
 */
#pragma once

#include <optional>
#include <string_view>

namespace Engine
{
/// Channels run from 0 to 1. Alpha is not premultiplied.
struct Color
{
    float R = 1, G = 1, B = 1, A = 1;

    static const Color WHITE, BLACK, CLEAR;

    /// Reads "#rrggbb" or "#rrggbbaa".
    [[nodiscard]] static std::optional<Color> Parse(std::string_view text);

    [[nodiscard]] constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    // Tints channel by channel, alpha included: two colours of alpha 0.5 give 0.25, and WHITE
    // changes nothing.
    [[nodiscard]] constexpr Color operator*(const Color& c) const { return {R * c.R, G * c.G, B * c.B, A * c.A}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color Color::WHITE{1, 1, 1, 1};
inline constexpr Color Color::BLACK{0, 0, 0, 1};
inline constexpr Color Color::CLEAR{0, 0, 0, 0};
}
