/*
 * Converts a DateTime to and from milliseconds since 1970 and formatted text. Parsing passes
 * through local time first, and the universal form is converted from that.
 */
#include "Frameworks/Velkor.Behaviours/Extensions/DateTimeExtensions.h"

namespace Velkor
{
int64_t DateTimeExtensions::GetTimeStamp()
{
    return ToJavaTimeFromDateTime(DateTime::UtcNow()) / 1000;
}

DateTime DateTimeExtensions::ToDateTimeFromJavaTime(int64_t time)
{
    // The years 1 to 9999. The time comes from outside, and one far beyond them would overflow in a change of zone.
    constexpr int64_t FIRST = -62'135'596'800'000;
    // The last millisecond of the year 9999.
    constexpr int64_t LAST = 253'402'300'799'999;
    return {DateTime::Moment(std::chrono::milliseconds(std::clamp(time, FIRST, LAST)))};
}

int64_t DateTimeExtensions::ToJavaTimeFromDateTime(const DateTime& dateTime)
{
    return dateTime.Utc.time_since_epoch().count();
}

std::string DateTimeExtensions::ToStringUsingZuluFormat(const DateTime& dateTime)
{
    std::string text = dateTime.ToString(kZuluFormat);
    // Drops the last colon, which is the one in the zone: "+08:00" becomes "+0800", and those in
    // the time stay.
    text.erase(text.rfind(':'), 1);
    return text;
}

DateTime DateTimeExtensions::ToDateTimeLocal(Text str, std::string_view format)
{
    return str ? DateTime::ParseExact(*str, format).ToLocalTime() : DateTime();
}

DateTime DateTimeExtensions::ToDateTimeUTC(Text str, std::string_view format)
{
    return ToDateTimeLocal(str, format).ToUniversalTime();
}
}
