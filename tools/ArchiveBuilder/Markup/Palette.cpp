/*
 * Keeps colour values by name and writes them into texts in place of their "@" references. `Add`
 * has to come first, since resolving an unknown name throws. The walk over an element tree hands
 * each attribute that holds an "@" to the text version, and changes the tree in place.
 */
#include "ArchiveBuilder/Markup/Palette.h"

#include "ArchiveBuilder/Markup/Substitution.h"
#include "Engine/Core/Color.h"
#include "Engine/Core/Math.h"

#include <charconv>

namespace ArchiveBuilder
{
void Palette::Add(const Element& root)
{
    for (const Element& colour : root.Children)
    {
        const std::string* name = colour.Attribute("name");
        const std::string* value = colour.Attribute("value");
        if (!name || !value || !Color::Parse(*value))
            throw ContentError("{}: a colour needs a name, and a value such as #33254a", colour.Source);
        if (!_colours.emplace(*name, *value).second)
            throw ContentError("{}: the colour \"{}\" is named twice", colour.Source, *name);
    }
}

std::string Palette::Resolve(std::string_view text) const
{
    std::string result;
    for (size_t sign = text.find('@'); sign != text.npos; sign = text.find('@'))
    {
        result += text.substr(0, sign);
        text.remove_prefix(sign + 1);
        const bool isWithinWord = !result.empty() && std::isalnum(static_cast<unsigned char>(result.back()));
        // After a letter or digit the name stays unread in `text`, so "a@plum" comes out as it
        // went in.
        const std::string_view name = isWithinWord ? "" : TakeName(text);
        if (name.empty())
        {
            result += '@';
            continue;
        }

        const auto colour = _colours.find(name);
        if (colour == _colours.end())
            throw Error("There is no colour @{}", name);

        // Below zero means that no opacity was given; `from_chars` leaves it so when no number
        // follows the colon, and the colon then stays in the text.
        float opacity = -1;
        if (text.starts_with(':'))
            if (const char* end = std::from_chars(text.data() + 1, text.data() + text.size(), opacity).ptr;
                opacity >= 0)
                text.remove_prefix(end - text.data());
        // Seven characters are "#" and six digits, so an opacity replaces any alpha in the value:
        // with plum as #33254a, "@plum:1" gives "#33254aff".
        result += opacity < 0 ? colour->second
                              : fmt::format("{:.7}{:02x}", colour->second, RoundToInt(Clamp01(opacity) * 255));
    }
    return result.append(text);
}

void Palette::Resolve(Element& element) const
{
    element.Blame([&] {
        for (auto& [name, value] : element.Attributes)
            if (value.find('@') != value.npos)
                value = Resolve(value);
    });
    for (Element& child : element.Children)
        Resolve(child);
}
}
