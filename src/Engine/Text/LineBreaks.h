#pragma once

namespace Engine
{
/// Marks the end of a word in a script that is written without spaces. It takes no room.
inline constexpr char32_t WORD_MARK = U'\u200b';

/// Whether a line may end between two neighbours: after a space or a hyphen, and between Chinese characters unless that
/// would part punctuation from the words that it belongs to. In a paragraph whose Chinese words are marked, two of
/// their characters part only at a mark, or after a punctuation mark that may end a line.
[[nodiscard]] bool MayBreakBetween(char32_t before, char32_t after, bool wordsAreMarked = false, bool atMark = false);
}
