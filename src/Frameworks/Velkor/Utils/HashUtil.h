#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Velkor::Utils
{
/// Digests, as lower-case hex.
class HashUtil
{
public:
    /// SHA-1.
    [[nodiscard]] static std::string Get(std::string_view data);

    /// SHA-1 of a file; empty when there is no such file.
    [[nodiscard]] static std::string GetByFilePath(const std::filesystem::path& path);

    /// HMAC-SHA256.
    [[nodiscard]] static std::string Get256(std::string_view data, std::string_view key);

    [[nodiscard]] static std::string ToHexString(std::string_view bytes);
};
}
