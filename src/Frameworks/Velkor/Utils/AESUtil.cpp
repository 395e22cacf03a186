/*
 * Encrypts and decrypts strings with AES through OpenSSL. Both public methods go through
 * `RunCipher`, which takes the direction as a flag, picks the cipher by the length of the key and
 * throws when a step fails.
 */
#include "Frameworks/Velkor/Utils/AESUtil.h"

#include "Frameworks/Velkor/_Common/Common.h"

#include <openssl/evp.h>

namespace Velkor::Utils
{
namespace
{
constexpr size_t BLOCK_SIZE = 16;

const EVP_CIPHER* CipherFor(std::string_view key)
{
    switch (key.size())
    {
    case 16: return EVP_aes_128_cbc();
    case 24: return EVP_aes_192_cbc();
    case 32: return EVP_aes_256_cbc();
    default: throw Error("An AES key has 16, 24 or 32 bytes, not {}", key.size());
    }
}

const unsigned char* Bytes(std::string_view text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string RunCipher(std::string_view content, std::string_view key, std::string_view iv, bool encrypt)
{
    const EVP_CIPHER* cipher = CipherFor(key);
    if (iv.size() != BLOCK_SIZE)
        throw Error("An AES initialisation vector has {} bytes, not {}", BLOCK_SIZE, iv.size());

    // The deleter frees the context on every way out, including the throw below.
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes: 5 bytes become 16, and 16 become 32. One spare block is
    // therefore enough.
    std::string result(content.size() + BLOCK_SIZE, '\0');
    auto* out = reinterpret_cast<unsigned char*>(result.data());
    int body = 0;
    int tail = 0;
    // The order matters: each step needs the one before it, and `||` stops at the first failure.
    if (!context || !EVP_CipherInit_ex(context.get(), cipher, nullptr, Bytes(key), Bytes(iv), encrypt) ||
        !EVP_CipherUpdate(context.get(), out, &body, Bytes(content), static_cast<int>(content.size())) ||
        !EVP_CipherFinal_ex(context.get(), out + body, &tail))
        throw Error("The data cannot be {}", encrypt ? "encrypted" : "decrypted");
    // Cuts off the unused room. Decrypting 32 bytes that hold 20 shortens the 48 to 20.
    result.resize(body + tail);
    return result;
}
}

std::string AESUtil::Encrypt(std::string_view content, std::string_view key, std::string_view iv)
{
    return RunCipher(content, key, iv, true);
}

std::string AESUtil::Decrypt(std::string_view content, std::string_view key, std::string_view iv)
{
    return RunCipher(content, key, iv, false);
}
}
