#pragma once

#include <openssl/x509.h>

#include <memory>
#include <string>

namespace LocalServer
{
/// A fresh key, and a self-signed certificate that is good for one IP address.
class Certificate
{
public:
    explicit Certificate(const std::string& address);

    X509* Handle() const { return _certificate.get(); }
    EVP_PKEY* Key() const { return _key.get(); }
    std::string Pem() const;

private:
    void AddExtension(int id, const std::string& value);

    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> _key;
    std::unique_ptr<X509, decltype(&X509_free)> _certificate;
};
}
