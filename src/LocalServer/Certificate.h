#pragma once

#include <openssl/x509.h>

#include <memory>
#include <string>

namespace LocalServer
{
/// A fresh key, and a self-signed certificate for it. Neither is ever written to a file.
class Certificate
{
public:
    /// For a server that is reached at one IP address.
    [[nodiscard]] static Certificate ForServer(const std::string& address);
    /// For a client, which a server that trusts this certificate lets in.
    [[nodiscard]] static Certificate ForClient();

    X509* Handle() const { return _certificate.get(); }
    EVP_PKEY* Key() const { return _key.get(); }
    std::string Pem() const;
    /// The certificate followed by its key, unencrypted, as a client in this process is handed it.
    std::string PemWithKey() const;

private:
    Certificate(const char* commonName, int extendedKeyUsage);

    void AddExtension(int id, const std::string& value);
    void Sign();

    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> _key;
    std::unique_ptr<X509, decltype(&X509_free)> _certificate;
};
}
