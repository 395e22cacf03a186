#pragma once

#include <string>
#include <string_view>

namespace Velkor::Utils
{
/// AES in CBC mode with PKCS #7 padding. A key has 16, 24 or 32 bytes and an IV 16; other sizes throw.
class AESUtil
{
public:
    [[nodiscard]] static std::string Encrypt(std::string_view content, std::string_view key, std::string_view iv);

    /// Throws when the content is not whole blocks, or its padding does not check.
    [[nodiscard]] static std::string Decrypt(std::string_view content, std::string_view key, std::string_view iv);

    /// Text is UTF-8 throughout, so these are the same bytes.
    [[nodiscard]] static std::string DecryptToString(std::string_view content, std::string_view key,
                                                     std::string_view iv)
    {
        return Decrypt(content, key, iv);
    }
};
}
