/*
 * Converts between UTF-8 and code points; decoding puts U+FFFD in place of what it cannot read and
 * goes on.
 */
#include "Engine/Text/Utf8.h"

#include <bit>

namespace Engine
{
namespace
{
constexpr char32_t REPLACEMENT = 0xfffd;

/// The number of bytes that follow the first.
int TailLength(char32_t character)
{
    return (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
}
}

char32_t TakeCharacter(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;

    const int tail = std::countl_one(lead) - 1;
    // Only the lead byte is gone by now, so after a failure decoding resumes at the very next
    // byte.
    if (tail < 1 || tail > 3 || std::ssize(text) < tail)
        return REPLACEMENT;

    char32_t character = lead & 0x3f >> tail;
    for (const char byte : text.substr(0, tail))
    {
        if ((byte & 0xc0) != 0x80)
            return REPLACEMENT;
        character = character << 6 | (byte & 0x3f);
    }
    text.remove_prefix(tail);

    const bool isSurrogate = character >= 0xd800 && character <= 0xdfff;
    // A sequence longer than its character needs is malformed too: 0xc0 0x80 gives 0, whose tail
    // is 0 and not 1.
    return TailLength(character) != tail || isSurrogate || character > 0x10ffff ? REPLACEMENT : character;
}

std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string characters;
    while (!text.empty())
        characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters)
{
    constexpr unsigned char LEADS[] = {0, 0xc0, 0xe0, 0xf0};
    std::string text;
    for (const char32_t character : characters)
    {
        int tail = TailLength(character);
        // U+20AC has a tail of 2: 0xe0 | 0x2 gives 0xe2, and the loop then adds 0x82 and 0xac.
        text += static_cast<char>(LEADS[tail] | character >> 6 * tail);
        while (tail-- > 0)
            text += static_cast<char>(0x80 | (character >> 6 * tail & 0x3f));
    }
    return text;
}
}
