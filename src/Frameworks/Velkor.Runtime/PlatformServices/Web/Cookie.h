#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Velkor::PlatformServices::Internal
{
/// The cookies of one host, in the order in which they were first set.
class Cookie
{
public:
    Cookie() = default;
    explicit Cookie(std::string_view cookieString) { Set(cookieString, false); }

    /// Takes every name=value between semicolons, untrimmed. Attributes such as Path count as cookies too.
    void Set(std::string_view cookieString, bool clearExisting);
    void Set(const Cookie& other, bool clearExisting);

    /// Never clears the others.
    void Set(std::string_view name, std::string_view value, bool clearExisting);

    /// Empty when there is none.
    [[nodiscard]] std::string Get(std::string_view name) const;
    [[nodiscard]] std::string ToString() const;

private:
    struct Pair
    {
        std::string Name, Value;
    };

    std::vector<Pair> _pairs;
};
}
