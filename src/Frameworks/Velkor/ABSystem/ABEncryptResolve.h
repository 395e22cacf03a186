#pragma once

#include <optional>
#include <string>

namespace Velkor::ABSystem
{
/// The manifest's cipher key and IV. The defaults are deployment settings, shared with the builder.
class ABEncryptResolve
{
public:
    static void SetKey(std::string value) { _key = std::move(value); }

    /// An override shorter than 16 characters is filled up to 16 from the default key; any other is filled up, or cut,
    /// to 32.
    [[nodiscard]] static std::string GetKey();
    [[nodiscard]] static std::string GetIV();

private:
    static inline std::optional<std::string> _key;
};
}
