#pragma once

namespace Engine
{
/// Whether a line may end between two neighbours: after a space or a hyphen, and between Chinese characters unless that
/// would part punctuation from the words that it belongs to.
[[nodiscard]] bool MayBreakBetween(char32_t before, char32_t after);
}
