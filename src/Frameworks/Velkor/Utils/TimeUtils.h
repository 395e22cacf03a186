#pragma once

#include "Frameworks/Velkor/Utils/DateTime.h"

namespace Velkor::Utils
{
/// Time stamps in seconds, reckoned on the local clock: a change of the zone's offset since 1970 shows in them.
class TimeUtils
{
public:
    [[nodiscard]] static DateTime GetStartTime() { return DateTime{DateTime::Moment()}.ToLocalTime(); }

    /// Halves round to even.
    [[nodiscard]] static int64_t GetTimeStamp(const DateTime& dateTime = DateTime::Now())
    {
        return std::chrono::round<std::chrono::seconds>(dateTime.ToLocalTime().Wall() - GetStartTime().Wall()).count();
    }

    [[nodiscard]] static DateTime GetDateTimeFromTimestamp(int64_t timestamp)
    {
        return DateTime::FromLocal(GetStartTime().Wall() + std::chrono::seconds(timestamp));
    }
};
}
