#include "Frameworks/Velkor.Behaviours/Extensions/DateTimeExtensions.h"

namespace Velkor
{
int64_t DateTimeExtensions::GetTimeStamp()
{
    return ToJavaTimeFromDateTime(DateTime::UtcNow()) / 1000;
}

DateTime DateTimeExtensions::ToDateTimeFromJavaTime(int64_t time)
{
    return {DateTime::Moment(std::chrono::milliseconds(time))};
}

int64_t DateTimeExtensions::ToJavaTimeFromDateTime(const DateTime& dateTime)
{
    return dateTime.Utc.time_since_epoch().count();
}

std::string DateTimeExtensions::ToStringUsingZuluFormat(const DateTime& dateTime)
{
    std::string text = dateTime.ToString(kZuluFormat);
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
