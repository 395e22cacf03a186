/*
 * Reads the clock, converts between universal and local time, and writes and parses times by a
 * pattern. `ToString` and `ParseExact` walk the pattern alike: they try a number token, then the
 * offset token, and otherwise take one literal character. The moment is held in universal time,
 * and the offset only affects how it is shown.
 */
#include "Frameworks/Velkor/Utils/DateTime.h"

#include "Engine/Core/Time.h"
#include "Frameworks/Velkor/_Common/Common.h"

#include <array>
#include <ctime>
#include <optional>

namespace Velkor
{
using namespace std::chrono;

namespace
{
// The order ties three things together: the index into `Numbers`, the values listed in `ToString`
// and the names unpacked in `ParseExact`. The length of a token is also its number of digits.
constexpr std::array<std::string_view, 7> NUMBER_TOKENS{"yyyy", "MM", "dd", "HH", "mm", "ss", "fff"};
constexpr std::string_view OFFSET_TOKEN = "zzz";

/// One value for each of `NUMBER_TOKENS`.
using Numbers = std::array<int64_t, NUMBER_TOKENS.size()>;

// The text changes only on a match, so callers can try one prefix after another.
bool Skip(std::string_view& text, std::string_view prefix)
{
    const bool found = text.starts_with(prefix);
    if (found)
        text.remove_prefix(prefix.size());
    return found;
}

std::optional<size_t> SkipNumberToken(std::string_view& pattern)
{
    for (size_t i = 0; i < NUMBER_TOKENS.size(); ++i)
        if (Skip(pattern, NUMBER_TOKENS[i]))
            return i;
    return std::nullopt;
}

// Consumes the text from the front. Only `_rest` shrinks; `_text` and `_pattern` stay whole for
// the error message. All three are views, so the strings behind them must outlive the reader.
class Reader
{
public:
    Reader(std::string_view text, std::string_view pattern) : _text(text), _pattern(pattern), _rest(text) {}

    void Require(bool fits) const
    {
        if (!fits)
            throw Error("\"{}\" is not a time of the form \"{}\"", _text, _pattern);
    }

    void Literal(std::string_view literal) { Require(Skip(_rest, literal)); }
    void End() const { Require(_rest.empty()); }

    // Takes exactly `count` digits: for two, "07" gives 7, while "7" alone throws.
    int Digits(size_t count)
    {
        int value = 0;
        for (; count > 0; --count, _rest.remove_prefix(1))
        {
            Require(!_rest.empty() && _rest.front() >= '0' && _rest.front() <= '9');
            value = value * 10 + (_rest.front() - '0');
        }
        return value;
    }

    minutes Offset()
    {
        const bool west = Skip(_rest, "-");
        if (!west)
            Literal("+");
        const hours whole(Digits(2));
        Skip(_rest, ":");
        const minutes part(Digits(2));
        // Offsets up to 14:59 pass in either direction. "-0530" gives -330 minutes.
        Require(whole <= 14h && part < 1h);
        return west ? -(whole + part) : whole + part;
    }

private:
    std::string_view _text;
    std::string_view _pattern;
    std::string_view _rest;
};
}

DateTime DateTime::UtcNow()
{
    return {floor<milliseconds>(Time::UtcNow())};
}

DateTime DateTime::FromLocal(WallTime wall)
{
    // The offset depends on the moment, so a first guess finds the offset that holds around it.
    const Moment asUtc(wall.time_since_epoch());
    // For a wall time of 12:00 in a zone at +08:00, the guess is 04:00 UTC. The offset is then
    // looked up again at that moment, in case it differs from the one at 12:00 UTC.
    const Moment guess = asUtc - DateTime{asUtc}.ToLocalTime().Offset;
    return DateTime{asUtc - DateTime{guess}.ToLocalTime().Offset}.ToLocalTime();
}

DateTime DateTime::ToLocalTime() const
{
    // Rounding down, not towards zero, keeps moments before 1970 in their own second. Only the
    // offset is taken from `local`, so the milliseconds survive.
    const std::time_t time = floor<seconds>(Utc).time_since_epoch().count();
    std::tm local{};
    localtime_r(&time, &local);
    return {Utc, seconds(local.tm_gmtoff)};
}

std::string DateTime::ToString(std::string_view pattern) const
{
    // Rounding down to the day leaves a time of day that is not negative, before 1970 too.
    const local_days midnight = floor<days>(Wall());
    const year_month_day date(midnight);
    const hh_mm_ss time(Wall() - midnight);
    const Numbers numbers{int(date.year()),         unsigned(date.month()), unsigned(date.day()),
                          time.hours().count(),     time.minutes().count(), time.seconds().count(),
                          time.subseconds().count()};
    // This type gives magnitudes and keeps the sign apart, so -05:30 comes out as negative, 5 and
    // 30.
    const hh_mm_ss offset(Offset);

    std::string text;
    while (!pattern.empty())
    {
        if (const auto token = SkipNumberToken(pattern))
            text += fmt::format("{:0{}}", numbers[*token], NUMBER_TOKENS[*token].size());
        else if (Skip(pattern, OFFSET_TOKEN))
            text += fmt::format("{}{:02}:{:02}", offset.is_negative() ? '-' : '+', offset.hours().count(),
                                offset.minutes().count());
        else
        {
            text += pattern.front();
            pattern.remove_prefix(1);
        }
    }
    return text;
}

DateTime DateTime::ParseExact(std::string_view text, std::string_view pattern)
{
    Reader reader(text, pattern);
    // Parts the pattern lacks keep these values: year, month and day are 1, and the time is
    // midnight.
    Numbers numbers{1, 1, 1};
    std::optional<minutes> offset;
    while (!pattern.empty())
    {
        if (const auto token = SkipNumberToken(pattern))
            numbers[*token] = reader.Digits(NUMBER_TOKENS[*token].size());
        else if (Skip(pattern, OFFSET_TOKEN))
            offset = reader.Offset();
        else
        {
            reader.Literal(pattern.substr(0, 1));
            pattern.remove_prefix(1);
        }
    }
    reader.End();

    const auto [y, m, d, hour, minute, second, milli] = numbers;
    const year_month_day date = year(y) / month(m) / day(d);
    // `ok` turns down dates such as 30 February. Milliseconds need no check, as three digits
    // cannot exceed 999.
    reader.Require(date.ok() && hour < 24 && minute < 60 && second < 60);
    const WallTime wall = local_days(date) + hours(hour) + minutes(minute) + seconds(second) + milliseconds(milli);
    // With an offset of +08:00, 12:00 is stored as 04:00 UTC and the parsed offset is kept.
    return offset ? DateTime{Moment(wall.time_since_epoch() - *offset), *offset} : FromLocal(wall);
}
}
