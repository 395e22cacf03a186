/*
 * Keeps header fields as a plain list, searched without regard to case. Set checks what the
 * program sends and replaces; AddLine takes received lines as they come and appends, so repeated
 * fields survive for GetAll.
 */
#include "Engine/Net/HttpHeaders.h"

#include "Engine/Core/Error.h"

#include <algorithm>
#include <cctype>

namespace Engine
{
namespace
{
using namespace std::string_view_literals;

bool IsSameName(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

bool IsTokenCharacter(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || "!#$%&'*+-.^_`|~"sv.find(c) != std::string_view::npos;
}
}

void HttpHeaders::Set(std::string_view name, std::string_view value)
{
    if (name.empty() || !std::ranges::all_of(name, IsTokenCharacter))
        throw Error("\"{}\" is not a header name", name);
    // The sv suffix keeps the zero byte in the set, so a value holding one is refused too.
    if (value.find_first_of("\r\n\0"sv) != std::string_view::npos)
        throw Error("The value of the header {} holds a line break", name);

    // A replaced field moves to the end of the order.
    std::erase_if(_fields, [&](const Field& field) { return IsSameName(field.first, name); });
    _fields.emplace_back(name, value);
}

void HttpHeaders::AddLine(std::string_view line)
{
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos)
        return;

    // The colon is not trimmed, so the second substr stays in range. "A: b c \r\n" gives "b c",
    // and "A:\r\n" gives an empty value.
    std::string_view value = line.substr(0, line.find_last_not_of(" \t\r\n") + 1).substr(colon + 1);
    value.remove_prefix(std::min(value.find_first_not_of(" \t"), value.size()));
    _fields.emplace_back(line.substr(0, colon), value);
}

std::string HttpHeaders::Get(std::string_view name) const
{
    const auto values = GetAll(name);
    return values.empty() ? "" : values.front();
}

std::vector<std::string> HttpHeaders::GetAll(std::string_view name) const
{
    std::vector<std::string> values;
    for (const auto& [key, value] : _fields)
        if (IsSameName(key, name))
            values.push_back(value);
    return values;
}
}
