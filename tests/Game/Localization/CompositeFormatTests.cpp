/*
 * Pins down how numbered placeholders are filled, aligned and escaped, and which formats are
 * refused with an error.
 */
#include "Game/Localization/CompositeFormat.h"

#include "Engine/Core/Error.h"

#include <gtest/gtest.h>

namespace Game::Localization
{
namespace
{
TEST(CompositeFormat, FillsPlaceholders)
{
    // Halves round away from zero (1.25 to 1.3, 2.5 to 3), and F alone means two decimals. D2 pads
    // the digits without counting the sign. Alignment counts characters, not bytes, so two Chinese
    // ones get two spaces in a width of 4. Inserted text is not scanned for placeholders again.
    const struct
    {
        const char* format;
        std::vector<FormatArg> args;
        const char* text;
    } cases[] = {
        {"Level {0}", {12}, "Level 12"},
        {"{1} before {0}, {1}", {"a", std::string("b")}, "b before a, b"},
        {"{0:D2}:{1:D2} {2:D2}", {7, 123, -4}, "07:123 -04"},
        {"{0:F1} {1:F1} {2:F0} {2:F}", {1.25f, 3, 2.5}, "1.3 3.0 3 2.50"},
        {"{0} {1} {2}", {20.0f, 0.1f, int64_t{5'000'000'000}}, "20 0.1 5000000000"},
        {"[{0,4}][{0,-4}][{1,4:D2}][{0,1}]", {"中文", 5}, "[  中文][中文  ][  05][中文]"},
        {"{{{0}}} {{0}}", {1}, "{1} {0}"},
        {"{0}", {"{1}"}, "{1}"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CompositeFormat(c.format, c.args), c.text) << c.format;
}

TEST(CompositeFormat, RefusesWhatIsMalformedOrMissing)
{
    // A single float argument makes {1} a missing one and {0:D2} a whole-number format on a
    // fraction.
    const FormatArg args[] = {1.5f};
    for (const char* format : {"{1}", "{-1}", "{", "a}b", "{0", "{}", "{x}", "{0,x}", "{0:D2}", "{0:Q}"})
        EXPECT_THROW(CompositeFormat(format, args), Engine::Error) << format;
}
}
}
