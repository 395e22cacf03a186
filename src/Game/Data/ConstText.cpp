/*
 * Turns the underscored name of an enum value into camel form, for the fmt formatter in the header
 * among others.
 */
#include "Game/Data/ConstText.h"

#include <cctype>

namespace Game::Data
{
std::string ToString(Gameconfig::Const value)
{
    if (!Gameconfig::Const_IsValid(value))
        return std::to_string(value);

    std::string text;
    bool startsWord = true;
    for (const char letter : Gameconfig::Const_Name(value))
    {
        // EFF_CHILL keeps its E, lowers FF, drops the underscore and keeps the C.
        if (letter != '_')
            text += startsWord ? letter : static_cast<char>(std::tolower(letter));
        startsWord = letter == '_';
    }
    return text;
}
}
