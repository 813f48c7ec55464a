/*
 * Wraps OpenSSL keys to make and check RSA signatures over SHA-1 digests. Loaded keys are parsed,
 * checked to be RSA and only then given to a shared_ptr, so copies of a wrapper share one key. A
 * wrapper without a key is a valid state: its methods answer with false, 0, nullopt or an empty
 * string.
 */
#include "engine/crypto/RsaKeys.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <climits>

#include "engine/crypto/Base64.h"

namespace engine {
namespace {

// Takes ownership of the key. The deleter is stored with the pointer, so code that sees only the
// header's forward declaration can still destroy the wrappers.
std::shared_ptr<EVP_PKEY> Own(EVP_PKEY* key) {
    return std::shared_ptr<EVP_PKEY>(key, EVP_PKEY_free);
}

// Accepts null, so a failed parse can be passed straight in. RSA-PSS keys have a different base id
// and are refused.
bool IsRsa(const EVP_PKEY* key) {
    return key && EVP_PKEY_get_base_id(key) == EVP_PKEY_RSA;
}

// Frees the digest context on every return path. Copying one would free the same context twice.
struct MdCtx {
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    ~MdCtx() { EVP_MD_CTX_free(ctx); }
};

}  // namespace

std::optional<RsaPublicKey> RsaPublicKey::FromBase64Der(std::string_view base64) {
    const std::optional<std::string> der = Base64::Decode(base64);
    if (!der || der->empty() || der->size() > 16384) return std::nullopt;
    const auto* p = reinterpret_cast<const unsigned char*>(der->data());
    // d2i_PUBKEY moves p past the bytes it consumed, which is what the check for trailing bytes
    // relies on.
    EVP_PKEY* key = d2i_PUBKEY(nullptr, &p, long(der->size()));
    if (!key) return std::nullopt;
    // Trailing bytes after the key mean the text is not the key it claims to be.
    if (p != reinterpret_cast<const unsigned char*>(der->data()) + der->size() || !IsRsa(key)) {
        EVP_PKEY_free(key);
        return std::nullopt;
    }
    RsaPublicKey result;
    result.key_ = Own(key);
    return result;
}

bool RsaPublicKey::VerifySha1(std::string_view data, std::string_view signature) const {
    if (!key_ || signature.empty()) return false;
    MdCtx md;
    if (!md.ctx) return false;
    // This points into md's context, which owns it; it must not be freed separately.
    EVP_PKEY_CTX* pctx = nullptr;
    if (EVP_DigestVerifyInit(md.ctx, &pctx, EVP_sha1(), nullptr, key_.get()) != 1) return false;
    if (EVP_PKEY_CTX_set_rsa_padding(pctx, RSA_PKCS1_PADDING) != 1) return false;
    // A mismatch returns 0 and other errors can return a negative number, so only exactly 1 counts
    // as valid.
    return EVP_DigestVerify(md.ctx, reinterpret_cast<const unsigned char*>(signature.data()),
                            signature.size(), reinterpret_cast<const unsigned char*>(data.data()),
                            data.size()) == 1;
}

int RsaPublicKey::Bits() const {
    return key_ ? EVP_PKEY_get_bits(key_.get()) : 0;
}

std::optional<RsaPrivateKey> RsaPrivateKey::Generate(int bits) {
    EVP_PKEY* key = EVP_RSA_gen(static_cast<unsigned int>(bits));
    if (!key) return std::nullopt;
    RsaPrivateKey result;
    result.key_ = Own(key);
    return result;
}

std::optional<RsaPrivateKey> RsaPrivateKey::FromPem(std::string_view pem) {
    // BIO_new_mem_buf takes an int length and reads a negative one as "measure up to the
    // terminating zero", which a string_view need not have.
    if (pem.empty() || pem.size() > INT_MAX) return std::nullopt;
    // The BIO reads the caller's memory in place, so pem must stay alive until BIO_free.
    BIO* bio = BIO_new_mem_buf(pem.data(), int(pem.size()));
    if (!bio) return std::nullopt;
    // No pass phrase prompt: an encrypted key simply fails to load.
    EVP_PKEY* key = PEM_read_bio_PrivateKey(
        bio, nullptr, [](char*, int, int, void*) { return 0; }, nullptr);
    BIO_free(bio);
    // A failed load arrives here as null: IsRsa refuses it and EVP_PKEY_free ignores it.
    if (!IsRsa(key)) {
        EVP_PKEY_free(key);
        return std::nullopt;
    }
    RsaPrivateKey result;
    result.key_ = Own(key);
    return result;
}

std::optional<std::string> RsaPrivateKey::SignSha1(std::string_view data) const {
    if (!key_) return std::nullopt;
    MdCtx md;
    if (!md.ctx) return std::nullopt;
    EVP_PKEY_CTX* pctx = nullptr;
    if (EVP_DigestSignInit(md.ctx, &pctx, EVP_sha1(), nullptr, key_.get()) != 1) return std::nullopt;
    if (EVP_PKEY_CTX_set_rsa_padding(pctx, RSA_PKCS1_PADDING) != 1) return std::nullopt;
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
    size_t length = 0;
    // With no output buffer this call only reports the largest possible size. The second call
    // signs and sets length to the size really written, hence the resize afterwards.
    if (EVP_DigestSign(md.ctx, nullptr, &length, bytes, data.size()) != 1) return std::nullopt;
    std::string signature(length, '\0');
    if (EVP_DigestSign(md.ctx, reinterpret_cast<unsigned char*>(signature.data()), &length, bytes,
                       data.size()) != 1)
        return std::nullopt;
    signature.resize(length);
    return signature;
}

std::string RsaPrivateKey::ToPem() const {
    if (!key_) return {};
    BIO* bio = BIO_new(BIO_s_mem());
    if (!bio) return {};
    std::string pem;
    if (PEM_write_bio_PrivateKey(bio, key_.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1) {
        char* data = nullptr;
        // data points into the BIO's own buffer, so the text has to be copied before BIO_free.
        const long length = BIO_get_mem_data(bio, &data);
        if (length > 0) pem.assign(data, size_t(length));
    }
    BIO_free(bio);
    return pem;
}

std::string RsaPrivateKey::PublicKeyBase64Der() const {
    if (!key_) return {};
    // Starting from null makes i2d_PUBKEY allocate the buffer, which then has to be released with
    // OPENSSL_free.
    unsigned char* der = nullptr;
    const int length = i2d_PUBKEY(key_.get(), &der);
    if (length <= 0) return {};
    std::string bytes(reinterpret_cast<const char*>(der), size_t(length));
    OPENSSL_free(der);
    return Base64::Encode(bytes);
}

}  // namespace engine
