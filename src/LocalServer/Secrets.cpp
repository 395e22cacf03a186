/*
 * Draws random tokens and computes keyed hashes with OpenSSL, giving both as hexadecimal text and
 * throwing when OpenSSL reports a failure.
 */
#include "LocalServer/Secrets.h"

#include "Engine/Core/Error.h"

#include <fmt/ranges.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <array>

namespace LocalServer
{
std::string RandomToken()
{
    std::array<unsigned char, 16> bytes;
    if (RAND_bytes(bytes.data(), bytes.size()) != 1)
        throw Engine::Error("The system has no random bytes to give");
    // Two digits a byte, padded with zero, so 16 bytes give 32 characters whatever their values.
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string KeyedHash(std::string_view key, std::string_view data)
{
    std::array<unsigned char, 32> hash;
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
              reinterpret_cast<const unsigned char*>(data.data()), data.size(), hash.data(), nullptr))
        throw Engine::Error("HMAC-SHA256 is not available");
    return fmt::format("{:02x}", fmt::join(hash, ""));
}
}
