/*
 * Computes SHA-1 and HMAC-SHA256 digests with OpenSSL and returns them as text. Each digest is
 * first written as raw bytes into a string of its exact length, and `ToHexString` then doubles
 * that: 20 bytes become 40 characters, and 32 become 64.
 */
#include "Frameworks/Velkor/Utils/HashUtil.h"

#include "Engine/Core/Files.h"
#include "Frameworks/Velkor/_Common/Common.h"

#include <openssl/hmac.h>
#include <openssl/sha.h>

namespace Velkor::Utils
{
std::string HashUtil::Get(std::string_view data)
{
    std::string digest(SHA_DIGEST_LENGTH, '\0');
    if (!EVP_Digest(data.data(), data.size(), reinterpret_cast<unsigned char*>(digest.data()), nullptr, EVP_sha1(),
                    nullptr))
        throw Error("SHA-1 failed");
    return ToHexString(digest);
}

std::string HashUtil::GetByFilePath(const std::filesystem::path& path)
{
    // A directory is no regular file, so it also gives the empty string.
    return std::filesystem::is_regular_file(path) ? Get(ReadFile(path)) : "";
}

std::string HashUtil::Get256(std::string_view data, std::string_view key)
{
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    // An empty view may hold a null pointer, so a non-null one is passed with length 0.
    if (!HMAC(EVP_sha256(), key.empty() ? "" : key.data(), static_cast<int>(key.size()),
              reinterpret_cast<const unsigned char*>(data.data()), data.size(),
              reinterpret_cast<unsigned char*>(digest.data()), nullptr))
        throw Error("HMAC-SHA256 failed");
    return ToHexString(digest);
}

std::string HashUtil::ToHexString(std::string_view bytes)
{
    std::string hex;
    // Reading bytes as unsigned keeps each within 0 to 255, hence two digits.
    for (const unsigned char byte : bytes)
        fmt::format_to(std::back_inserter(hex), "{:02x}", byte);
    return hex;
}
}
