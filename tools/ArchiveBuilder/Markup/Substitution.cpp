/*
 * Copies a text and replaces what follows each dollar sign with a variable's value or the result
 * of arithmetic. A reader consumes the text from the front, so each method starts where the last
 * one stopped. Arithmetic is a recursive descent: sums are made of products, products of factors,
 * and a factor may hold a sum in brackets. Mistakes throw, most of them quoting the whole text.
 */
#include "ArchiveBuilder/Markup/Substitution.h"

#include "ArchiveBuilder/Common.h"

#include <charconv>
#include <cmath>

namespace ArchiveBuilder
{
namespace
{
const std::string& ValueOf(std::string_view name, const Variables& variables)
{
    const auto found = variables.find(name);
    if (found == variables.end())
        throw Error("There is no parameter \"{}\"", name);
    return found->second;
}

/// Reads a text from the front.
class Reader
{
public:
    Reader(std::string_view text, const Variables& variables) : _whole(text), _rest(text), _variables(variables) {}

    std::string Text()
    {
        std::string result;
        for (size_t sign = _rest.find('$'); sign != _rest.npos; sign = _rest.find('$'))
        {
            result += _rest.substr(0, sign);
            _rest.remove_prefix(sign + 1);
            // The search goes on in the rest of the text, not in the replacement, so a dollar sign
            // inside a value is copied as it is.
            result += Replacement();
        }
        return result.append(_rest);
    }

private:
    /// What follows a dollar sign. One that starts nothing, as in "$0.99", stays.
    std::string Replacement()
    {
        // `Factor` takes the brackets itself and stops behind the closing one: "$(1+2)*3" gives
        // "3*3". Narrowing to float hides the rounding of doubles, so 0.1+0.2 is written as 0.3.
        if (_rest.starts_with('('))
            return fmt::format("{}", static_cast<float>(Factor()) + 0.0f);  // Adding zero turns -0 into 0.
        // Braces end a name where letters or digits follow: "${size}2x" reads `size`, but
        // "$size2x" reads `size2x`.
        if (Take('{'))
        {
            const std::string& value = ValueOf(TakeName(_rest), _variables);
            Expect('}');
            return value;
        }
        if (Take('$'))
            return "$";
        const std::string_view name = TakeName(_rest);
        return name.empty() ? "$" : ValueOf(name, _variables);
    }

    // Works from left to right, so 7-2-1 is 4. It need not skip spaces before a sign, because
    // `Product` has done so before it returns.
    double Sum()
    {
        for (double value = Product();;)
        {
            if (Take('+'))
                value += Product();
            else if (Take('-'))
                value -= Product();
            else
                return value;
        }
    }

    // Binds tighter than `Sum`: in 2+3*4 the second call returns 12, and the sum is 14. The
    // remainder takes the sign of the left side, so -7%3 is -1.
    double Product()
    {
        for (double value = Factor();;)
        {
            SkipSpaces();
            if (Take('*'))
                value *= Factor();
            else if (Take('/'))
                value /= Factor();
            else if (Take('%'))
                value = std::fmod(value, Factor());
            else
                return value;
        }
    }

    double Factor()
    {
        SkipSpaces();
        if (Take('-'))
            return -Factor();
        if (Take('('))
        {
            const double value = Sum();
            Expect(')');
            return value;
        }

        // Inside arithmetic the dollar sign is optional: "$(n*2)" and "$($n*2)" mean the same.
        Take('$');
        const std::string_view name = TakeName(_rest);
        if (name.empty())
            return TakeNumber(_rest);
        // A copy of the view, so reading the number moves through the value and leaves `_rest`
        // alone. Anything left over is an error: "10" passes, "10px" does not.
        std::string_view text = ValueOf(name, _variables);
        const double value = TakeNumber(text);
        if (!text.empty())
            throw Error("\"{}\" is not one number, in \"{}\"", name, _whole);
        return value;
    }

    double TakeNumber(std::string_view& text) const
    {
        double value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc())
            throw Error("Expected a number at \"{}\", in \"{}\"", text, _whole);
        // Reached after success alone, so the error above still shows the text from where the
        // number should start.
        text.remove_prefix(end - text.data());
        return value;
    }

    bool Take(char sign)
    {
        const bool found = _rest.starts_with(sign);
        _rest.remove_prefix(found ? 1 : 0);
        return found;
    }

    void Expect(char sign)
    {
        if (!Take(sign))
            throw Error("Expected '{}' at \"{}\", in \"{}\"", sign, _rest, _whole);
    }

    // With nothing but spaces left the search gives `npos`, which `min` cuts down to the remaining
    // length.
    void SkipSpaces() { _rest.remove_prefix(std::min(_rest.find_first_not_of(' '), _rest.size())); }

    std::string_view _whole;
    std::string_view _rest;
    const Variables& _variables;
};
}

std::string Substitute(std::string_view text, const Variables& variables)
{
    return Reader(text, variables).Text();
}

std::string_view TakeName(std::string_view& text)
{
    size_t length = 0;
    // The cast matters because the character functions are undefined for negative values, which
    // bytes above 127 can be.
    while (length < text.size() && (length == 0 ? isalpha : isalnum)(static_cast<unsigned char>(text[length])))
        ++length;
    const std::string_view name = text.substr(0, length);
    text.remove_prefix(length);
    return name;
}
}
