/*
 * Fills described objects from content and copies them, through a list of type-erased fields.
 * `Read` matches attributes and child elements to fields by name, then calls the function stored
 * for the field's type, which ends in one of the `ParseField` overloads. `CopyFrom` works without
 * names, pairing two lists by position. Text that does not fit throws instead of falling back to a
 * default.
 */
#include "Engine/Scene/Fields.h"

#include "Engine/Scene/Transform.h"

#include <charconv>

namespace Engine
{
namespace
{
template <class T>
T ParseNumber(std::string_view text)
{
    T number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text has to be consumed, so "12px" fails, as does a leading space or plus sign.
    // `from_chars` accepts "inf" and "nan", hence the test for a finite number.
    if (error != std::errc() || stop != end || !std::isfinite(number))
        throw Error("\"{}\" is not a number", text);
    return number;
}

template <int N>
void ParseVector(glm::vec<N, float>& value, std::string_view text)
{
    const auto words = Words(text);
    if (words.empty() || words.size() > N)
        throw Error("\"{}\" is not a vector", text);
    // One word fills every component; the loop then merely writes the first again. Otherwise
    // components without a word keep their value.
    if (words.size() == 1)
        value = glm::vec<N, float>(ParseNumber<float>(words[0]));
    for (size_t i = 0; i < words.size(); ++i)
        value[i] = ParseNumber<float>(words[i]);
}
}

void Fields::Read(const Element& element, ReadContext& context) const
{
    element.Blame([&] {
        for (const auto& [name, text] : element.Attributes)
        {
            const Field* field = Find(name);
            // A vector of records has no `Parse`, so it cannot be written as an attribute.
            if (!field || !field->Parse)
                throw Error("<{}> has no attribute \"{}\"", element.Tag, name);
            field->Parse(field->Value, text, context);
        }
    });
    for (const Element& child : element.Children)
    {
        const Field* field = Find(child.Tag);
        // Only vectors of records have `Append`. Each matching child adds one record and is read
        // into it by a nested `Read`.
        if (!field || !field->Append)
            throw ContentError("{}: <{}> cannot hold <{}>", child.Source, element.Tag, child.Tag);
        field->Append(field->Value, child, context);
    }
}

void Fields::CopyFrom(const Fields& source, const CopyMap& copies) const
{
    // Relies on `Describe` listing the same fields in the same order for both objects, since the
    // values are cast by position.
    for (size_t i = 0; i < _fields.size(); ++i)
        _fields[i].Copy(_fields[i].Value, source._fields[i].Value, copies);
}

const Fields::Field* Fields::Find(std::string_view name) const
{
    // If two fields share a name, the first one is found.
    const auto found = std::ranges::find(_fields, name, &Field::Name);
    return found == _fields.end() ? nullptr : &*found;
}

std::vector<std::string_view> Words(std::string_view text)
{
    constexpr std::string_view SPACE = " \t\r\n";
    std::vector<std::string_view> words;
    for (size_t start = text.find_first_not_of(SPACE); start != text.npos;)
    {
        // At the last word `end` may be `npos`: `substr` then stops at the end of the text, and
        // the next search yields `npos`, which ends the loop.
        const size_t end = text.find_first_of(SPACE, start);
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(SPACE, end);
    }
    return words;
}

void ParseField(bool& value, std::string_view text, ReadContext&)
{
    if (text != "true" && text != "false")
        throw Error("\"{}\" is neither true nor false", text);
    value = text == "true";
}

void ParseField(int& value, std::string_view text, ReadContext&)
{
    value = ParseNumber<int>(text);
}

void ParseField(float& value, std::string_view text, ReadContext&)
{
    value = ParseNumber<float>(text);
}

void ParseField(std::string& value, std::string_view text, ReadContext&)
{
    value = text;
}

void ParseField(Vector2& value, std::string_view text, ReadContext&)
{
    ParseVector(value, text);
}

void ParseField(Vector3& value, std::string_view text, ReadContext&)
{
    ParseVector(value, text);
}

void ParseField(Color& value, std::string_view text, ReadContext&)
{
    const std::optional<Color> color = Color::Parse(text);
    if (!color)
        throw Error("\"{}\" is not a colour", text);
    value = *color;
}

Component& ComponentAt(std::string_view path, const ReadContext& context, bool (*matches)(Component&))
{
    // An empty path or "." searches the origin's own object, and `Child` throws if the path leads
    // nowhere.
    for (const auto& component : context.Origin->Child(path).Owner().Components())
        if (matches(*component))
            return *component;
    throw Error("\"{}\" lacks the component that is wanted here", path);
}
}
