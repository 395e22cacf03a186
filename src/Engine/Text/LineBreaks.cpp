/*
 * Decides whether a line may end between two characters by testing rules in order. Punctuation
 * that must not be parted forbids a break first, and only then can a word mark, a space, a hyphen
 * or an ideographic neighbour allow one.
 */
#include "Engine/Text/LineBreaks.h"

#include <string_view>

namespace Engine
{
namespace
{
// The space is listed so that a break falls after a run of spaces and not within it.
constexpr std::u32string_view NEVER_FIRST = U" !%),.:;?]}’”…—·、。〉》」』】〕！％），．：；？～";
constexpr std::u32string_view NEVER_LAST = U"$([{‘“〈《「『【〔（￥";

/// Scripts that are written without spaces.
bool IsIdeographic(char32_t character)
{
    return (character >= 0x2e80 && character <= 0x9fff) || (character >= 0xf900 && character <= 0xfaff) ||
           (character >= 0xff00 && character <= 0xffef) || (character >= 0x20000 && character <= 0x3ffff);
}

bool IsAmong(std::u32string_view characters, char32_t character)
{
    return characters.find(character) != std::u32string_view::npos;
}
}

bool MayBreakBetween(char32_t before, char32_t after, bool wordsAreMarked, bool atMark)
{
    if (IsAmong(NEVER_FIRST, after) || IsAmong(NEVER_LAST, before))
        return false;
    if (atMark)
        return true;
    // A hyphen before a digit is kept with its number, as in -5.
    const bool isMinusSign = after >= '0' && after <= '9';
    if (before == ' ' || (before == '-' && !isMinusSign))
        return true;
    // Full-width punctuation counts as ideographic too, so in marked text a line may still end
    // after a comma such as ，.
    if (wordsAreMarked && IsIdeographic(before) && IsIdeographic(after))
        return IsAmong(NEVER_FIRST, before);
    return IsIdeographic(before) || IsIdeographic(after);
}
}
