/*
 * Reads a PEM file whole and returns its text unchanged, but only after OpenSSL has parsed a
 * certificate from it.
 */
#include "Desktop/CaFile.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Files.h"

#include <openssl/pem.h>
#include <openssl/x509.h>

#include <memory>

namespace Desktop
{
namespace
{
/// Far more than a chain of authorities needs.
constexpr size_t MOST_BYTES = 1 << 20;

bool HoldsCertificate(const std::string& pem)
{
    // The BIO reads from the string's own memory, so the string must outlive it. The size fits an
    // int because ReadCaFile caps the file at 1,048,576 bytes.
    const std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())),
                                                        BIO_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(
        bio ? PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr) : nullptr, X509_free);
    return certificate != nullptr;
}
}

std::string ReadCaFile(const std::filesystem::path& file)
{
    std::string pem = Engine::ReadFile(file, MOST_BYTES);
    if (!HoldsCertificate(pem))
        throw Engine::Error("--ca-file {} holds no certificate in PEM form", file.string());
    return pem;
}
}
