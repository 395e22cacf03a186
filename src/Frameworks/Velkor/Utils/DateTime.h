#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace Velkor
{
/// A moment, and the zone in which it is shown. Two are equal when they are the same moment.
struct DateTime
{
    using Moment = std::chrono::sys_time<std::chrono::milliseconds>;
    using WallTime = std::chrono::local_time<std::chrono::milliseconds>;

    /// The default is the minimum: the first moment of the year 1.
    Moment Utc = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);
    std::chrono::seconds Offset{0};  ///< East of universal time.

    [[nodiscard]] static DateTime UtcNow();
    [[nodiscard]] static DateTime Now() { return UtcNow().ToLocalTime(); }

    /// The moment at which the device's clock reads `wall`.
    [[nodiscard]] static DateTime FromLocal(WallTime wall);

    [[nodiscard]] WallTime Wall() const { return WallTime(Utc.time_since_epoch() + Offset); }
    [[nodiscard]] DateTime ToLocalTime() const;
    [[nodiscard]] DateTime ToUniversalTime() const { return {Utc}; }

    /// A pattern holds yyyy, MM, dd, HH, mm, ss, fff and zzz (the offset, as +08:00); all else stands for itself.
    [[nodiscard]] std::string ToString(std::string_view pattern) const;

    /// Throws unless the whole text fits. An offset may lack its colon; a text without one is local time.
    [[nodiscard]] static DateTime ParseExact(std::string_view text, std::string_view pattern);

    friend bool operator==(const DateTime& a, const DateTime& b) { return a.Utc == b.Utc; }
    friend auto operator<=>(const DateTime& a, const DateTime& b) { return a.Utc <=> b.Utc; }
};
}
