#include "LocalServer/Certificate.h"

#include "Engine/Core/Error.h"

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace LocalServer
{
namespace
{
constexpr long YEAR_SECONDS = 365L * 24 * 3600;

void Check(bool succeeded)
{
    if (!succeeded)
        throw Engine::Error("Cannot make the local server's certificate: OpenSSL error {:x}", ERR_get_error());
}

using Memory = std::unique_ptr<BIO, decltype(&BIO_free)>;

std::string Text(const Memory& memory)
{
    char* text = nullptr;
    const long length = BIO_get_mem_data(memory.get(), &text);
    return {text, static_cast<size_t>(length)};
}
}

Certificate Certificate::ForServer(const std::string& address)
{
    Certificate certificate("Skarvel local server", NID_server_auth);
    certificate.AddExtension(NID_subject_alt_name, "IP:" + address);
    certificate.Sign();
    return certificate;
}

Certificate Certificate::ForClient()
{
    Certificate certificate("Skarvel", NID_client_auth);
    certificate.Sign();
    return certificate;
}

Certificate::Certificate(const char* commonName, int extendedKeyUsage)
    : _key(EVP_EC_gen("P-256"), EVP_PKEY_free), _certificate(X509_new(), X509_free)
{
    Check(_key && _certificate);
    Check(X509_set_version(Handle(), X509_VERSION_3));
    Check(ASN1_INTEGER_set(X509_get_serialNumber(Handle()), 1));
    Check(X509_set_pubkey(Handle(), Key()));

    // Wide enough that setting the device's clock during a run does not cut the game off.
    Check(X509_gmtime_adj(X509_getm_notBefore(Handle()), -YEAR_SECONDS));
    Check(X509_gmtime_adj(X509_getm_notAfter(Handle()), YEAR_SECONDS));

    X509_NAME* name = X509_get_subject_name(Handle());
    Check(X509_NAME_add_entry_by_NID(name, NID_commonName, MBSTRING_ASC,
                                     reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0));
    Check(X509_set_issuer_name(Handle(), name));

    AddExtension(NID_basic_constraints, "critical,CA:FALSE");
    AddExtension(NID_ext_key_usage, OBJ_nid2sn(extendedKeyUsage));
}

std::string Certificate::Pem() const
{
    const Memory memory(BIO_new(BIO_s_mem()), BIO_free);
    Check(memory && PEM_write_bio_X509(memory.get(), Handle()));
    return Text(memory);
}

std::string Certificate::PemWithKey() const
{
    const Memory memory(BIO_new(BIO_s_mem()), BIO_free);
    Check(memory && PEM_write_bio_X509(memory.get(), Handle()) &&
          PEM_write_bio_PrivateKey(memory.get(), Key(), nullptr, nullptr, 0, nullptr, nullptr));
    return Text(memory);
}

void Certificate::AddExtension(int id, const std::string& value)
{
    const std::unique_ptr<X509_EXTENSION, decltype(&X509_EXTENSION_free)> extension(
        X509V3_EXT_conf_nid(nullptr, nullptr, id, value.c_str()), X509_EXTENSION_free);
    Check(extension && X509_add_ext(Handle(), extension.get(), -1));
}

void Certificate::Sign()
{
    Check(X509_sign(Handle(), Key(), EVP_sha256()));
}
}
