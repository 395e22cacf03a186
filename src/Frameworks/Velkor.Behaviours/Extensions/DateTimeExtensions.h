#pragma once

#include "Frameworks/Velkor/Utils/DateTime.h"

#include <optional>

namespace Velkor
{
/// The forms in which times travel to and from the native side.
class DateTimeExtensions
{
public:
    /// No text at all reads as the minimum time; a text that does not fit its format throws.
    using Text = std::optional<std::string_view>;

    static constexpr std::string_view kZuluFormat = "yyyy-MM-dd HH:mm:ss zzz";

    /// Whole seconds since 1970, in universal time.
    [[nodiscard]] static int64_t GetTimeStamp();

    /// Java time is milliseconds since 1970, in universal time.
    [[nodiscard]] static DateTime ToDateTimeFromJavaTime(int64_t time);
    [[nodiscard]] static int64_t ToJavaTimeFromDateTime(const DateTime& dateTime);

    /// As "2024-05-01 13:45:00 +0800".
    [[nodiscard]] static std::string ToStringUsingZuluFormat(const DateTime& dateTime);

    [[nodiscard]] static DateTime ToZuluFormatDateTimeLocal(Text str) { return ToDateTimeLocal(str, kZuluFormat); }
    [[nodiscard]] static DateTime ToZuluFormatDateTimeUTC(Text str) { return ToDateTimeUTC(str, kZuluFormat); }
    [[nodiscard]] static DateTime ToDateTimeLocal(Text str, std::string_view format);
    [[nodiscard]] static DateTime ToDateTimeUTC(Text str, std::string_view format);
};
}
