/*
 * Makes an EC key and a certificate signed with that same key, then writes key, certificate and
 * trust bundle as PEM files into a new temporary folder. The constructor does all the work;
 * afterwards the object only hands out paths. The files last as long as the object, so it must
 * outlive whatever still has to open them.
 */
#pragma once

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

// A self-signed certificate for 127.0.0.1 and localhost, made fresh in a temporary folder, for
// loopback TLS servers in tests and benchmarks. `bundle` trusts it on top of the system's
// certificates, so a client loads as much as it does in the field.
class TestCertificate {
public:
    TestCertificate() {
        std::string pattern = (std::filesystem::temp_directory_path() / "morphlet-tls-XXXXXX").string();
        // Leaves dir_ empty, which keeps the destructor from removing anything.
        if (!mkdtemp(pattern.data())) return;
        dir_ = pattern;
        EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256");
        X509* cert = X509_new();
        // X.509 counts versions from zero: 2 means v3, the version that allows the extensions
        // added below.
        X509_set_version(cert, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        // Valid from an hour ago, which tolerates a small clock difference, to seven days ahead
        // (604800 seconds).
        X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
        X509_gmtime_adj(X509_getm_notAfter(cert), 7 * 24 * 3600);
        X509_set_pubkey(cert, key);
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        X509_set_issuer_name(cert, name);
        X509V3_CTX ctx;
        X509V3_set_ctx_nodb(&ctx);
        X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
        // Clients match the host they dialled against the alternative names, by IP entry or DNS
        // entry. CA:TRUE lets the certificate serve as its own trust anchor in the bundle.
        for (auto [nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost"},
                                  std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
            X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
            X509_add_ext(cert, ext, -1);
            X509_EXTENSION_free(ext);
        }
        // Signing comes last because the signature covers the names, dates, key and extensions set
        // above.
        X509_sign(cert, key, EVP_sha256());
        if (FILE* f = std::fopen(KeyPath().c_str(), "w")) {
            PEM_write_PrivateKey(f, key, nullptr, nullptr, 0, nullptr, nullptr);
            std::fclose(f);
        }
        if (FILE* f = std::fopen(CertPath().c_str(), "w")) {
            PEM_write_X509(f, cert);
            std::fclose(f);
        }
        X509_free(cert);
        EVP_PKEY_free(key);
        std::ofstream bundle(BundlePath(), std::ios::binary);
        bundle << std::ifstream("/etc/ssl/certs/ca-certificates.crt", std::ios::binary).rdbuf();
        // The certificate file was closed above, so its buffered text is written out before it is
        // read back here.
        bundle << std::ifstream(CertPath(), std::ios::binary).rdbuf();
    }
    ~TestCertificate() {
        std::error_code ec;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
    }
    TestCertificate(const TestCertificate&) = delete;
    TestCertificate& operator=(const TestCertificate&) = delete;

    std::string KeyPath() const { return (dir_ / "key.pem").string(); }
    std::string CertPath() const { return (dir_ / "cert.pem").string(); }
    std::string BundlePath() const { return (dir_ / "bundle.pem").string(); }

private:
    std::filesystem::path dir_;
};
