/*
 * Builds a text from a format in one pass: plain characters are copied, and the inside of each
 * placeholder goes to `Fill`. That splits it into index, width and style, renders the argument
 * with the `Styled` overload for its type, and pads the result. An error at any step throws, so no
 * half-filled text gets out.
 */
#include "Game/Localization/CompositeFormat.h"

#include "Game/Common.h"

#include <charconv>
#include <cmath>

namespace Game::Localization
{
namespace
{
int ParseNumber(std::string_view text)
{
    // `from_chars` accepts a minus sign but no leading spaces, so these go first: "0, 5" is a
    // valid width. An empty text or trailing characters still throw.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    int number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc() || end != text.end())
        throw Error("\"{}\" in a placeholder is not a number", text);
    return number;
}

/// Cuts `text` at the first `separator` and returns what followed it.
std::string_view CutAt(std::string_view& text, char separator)
{
    const size_t position = text.find(separator);
    if (position == std::string_view::npos)
        return {};
    // `text` keeps the part before the separator. "0,5:F1" cut at the colon leaves "0,5" and
    // returns "F1".
    return std::exchange(text, text.substr(0, position)).substr(position + 1);
}

std::string Styled(const std::string& text, std::string_view)
{
    return text;
}

std::string Styled(double number, std::string_view style)
{
    // Seven digits hide the error of a float: three times 0.3 shows as 0.9.
    if (style.empty())
        return fmt::format("{:.7g}", number);
    if (style[0] != 'F' && style[0] != 'f')
        throw Error("The style \"{}\" does not fit the number {}", style, number);

    // Players expect halves to round up, where fmt would round them to even.
    const int decimals = style.size() > 1 ? ParseNumber(style.substr(1)) : 2;
    // `std::round` takes halves away from zero: 2.5 with "F0" gives 3, and -2.5 gives -3.
    const double scale = std::pow(10, decimals);
    return fmt::format("{:.{}f}", std::round(number * scale) / scale, decimals);
}

std::string Styled(int64_t number, std::string_view style)
{
    if (style.empty())
        return std::to_string(number);
    // Other styles go by way of a double, so 5 with "F1" shows as 5.0.
    if (style[0] != 'D' && style[0] != 'd')
        return Styled(static_cast<double>(number), style);

    const int digits = style.size() > 1 ? ParseNumber(style.substr(1)) : 1;
    // The width of fmt includes the minus sign, so a negative number gets one more place: -5 with
    // "D2" becomes -05.
    return fmt::format("{:0{}}", number, digits + (number < 0));
}

std::string Padded(std::string text, int width)
{
    // Bytes of the form 10xxxxxx continue a UTF-8 character. Skipping them makes a three-byte
    // Chinese character count as one.
    const auto startsCharacter = [](char byte) { return (byte & 0xC0) != 0x80; };
    const auto missing = std::abs(width) - std::ranges::count_if(text, startsCharacter);
    if (missing > 0)
        text.insert(width > 0 ? 0 : text.size(), missing, ' ');
    return text;
}

std::string Fill(std::string_view placeholder, std::span<const FormatArg> args)
{
    // The style must be cut off before the width, or a comma within the style would be taken for
    // the separator.
    const std::string_view style = CutAt(placeholder, ':');
    const std::string_view width = CutAt(placeholder, ',');
    const int index = ParseNumber(placeholder);
    if (index < 0 || index >= std::ssize(args))
        throw Error("A text asks for argument {}, but was given {}", index, args.size());

    const std::string text = std::visit([style](const auto& value) { return Styled(value, style); }, args[index].Value);
    return Padded(text, width.empty() ? 0 : ParseNumber(width));
}
}

std::string CompositeFormat(std::string_view format, std::span<const FormatArg> args)
{
    std::string text;
    for (size_t i = 0; i < format.size(); ++i)
    {
        const char next = format[i];
        if (next != '{' && next != '}')
        {
            text += next;
        }
        else if (i + 1 < format.size() && format[i + 1] == next)
        {
            text += format[++i];
        }
        else
        {
            // The first closing brace ends the placeholder, so none can stand inside it.
            const size_t end = format.find('}', i);
            if (next == '}' || end == std::string_view::npos)
                throw Error("Unpaired brace in \"{}\"", format);
            text += Fill(format.substr(i + 1, end - i - 1), args);
            i = end;
        }
    }
    return text;
}
}
