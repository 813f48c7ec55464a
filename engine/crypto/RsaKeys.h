#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct evp_pkey_st;

namespace engine {

// An RSA public key that checks SHA1withRSA signatures (PKCS #1 v1.5 padding).
class RsaPublicKey {
public:
    // From the Base64 text of its DER SubjectPublicKeyInfo; nothing when that is not an RSA key.
    static std::optional<RsaPublicKey> FromBase64Der(std::string_view base64);

    bool VerifySha1(std::string_view data, std::string_view signature) const;
    int Bits() const;

private:
    std::shared_ptr<evp_pkey_st> key_;
};

// An RSA private key that makes SHA1withRSA signatures. Only the local store stand-in and the key
// tool hold one; its text is never logged.
class RsaPrivateKey {
public:
    static std::optional<RsaPrivateKey> Generate(int bits);
    // PEM (PKCS #8 or traditional RSA); nothing when the text holds no RSA private key.
    static std::optional<RsaPrivateKey> FromPem(std::string_view pem);

    std::optional<std::string> SignSha1(std::string_view data) const;
    // Unencrypted PKCS #8 PEM.
    std::string ToPem() const;
    // The matching public key as the Base64 text of its DER SubjectPublicKeyInfo.
    std::string PublicKeyBase64Der() const;

private:
    std::shared_ptr<evp_pkey_st> key_;
};

}  // namespace engine
