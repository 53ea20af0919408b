/*
 * Builds a P-256 key and a certificate signed by that key with OpenSSL, and writes both as PEM
 * files. Ensure sets both paths first and stops there if both files exist; otherwise it fills in
 * the certificate, adds the extensions, signs and writes. OpenSSL objects are held in owning
 * pointers, so the early returns free them.
 */
#include "tools/devserver/self_signed_certificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <memory>
#include <system_error>

namespace devserver {

namespace {

template <class T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, decltype([](T* p) { Free(p); })>;

bool AddExtension(X509* certificate, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // Subject and issuer are the same certificate, as it signs itself; the key identifier's hash
    // is taken from its public key, which must be set before.
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    Owned<X509_EXTENSION, X509_EXTENSION_free> extension(X509V3_EXT_conf_nid(nullptr, &context, nid, value));
    return extension && X509_add_ext(certificate, extension.get(), -1) == 1;
}

bool WritePem(const std::filesystem::path& path, auto write) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    const bool written = write(file) == 1;
    // Closing flushes buffered data and can fail, so it counts too; it comes first in the test so
    // that the file is closed even after a failed write.
    return std::fclose(file) == 0 && written;
}

}  // namespace

bool SelfSignedCertificate::Ensure(const std::filesystem::path& folder, std::filesystem::path& certificatePath,
                                   std::filesystem::path& keyPath, std::string& error) {
    certificatePath = folder / "devserver-ca.pem";
    keyPath = folder / "devserver-key.pem";
    // With just one of the two files present both are made anew, since a key and a certificate
    // from different runs would not match.
    if (std::filesystem::exists(certificatePath) && std::filesystem::exists(keyPath)) return true;
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);

    Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_EC_gen("P-256"));
    Owned<X509, X509_free> certificate(X509_new());
    if (!key || !certificate) {
        error = "can't make a key";
        return false;
    }
    // Versions count from 0, so 2 means X.509 v3, the version that has extensions.
    X509_set_version(certificate.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
    // Valid from an hour ago, so a client whose clock is a little behind accepts it.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 60L * 60 * 24 * 365 * 5);
    X509_set_pubkey(certificate.get(), key.get());
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    // The signature covers the whole content, so signing comes last, after the names, key and
    // extensions.
    if (!AddExtension(certificate.get(), NID_basic_constraints, "critical,CA:TRUE") ||
        !AddExtension(certificate.get(), NID_key_usage, "critical,digitalSignature,keyCertSign") ||
        !AddExtension(certificate.get(), NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1") ||
        !AddExtension(certificate.get(), NID_subject_key_identifier, "hash") ||
        X509_sign(certificate.get(), key.get(), EVP_sha256()) == 0) {
        error = "can't sign the certificate";
        return false;
    }
    const bool keyWritten = WritePem(keyPath, [&](FILE* file) {
        return PEM_write_PrivateKey(file, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    });
    std::filesystem::permissions(keyPath, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                 ignored);
    const bool certificateWritten =
        WritePem(certificatePath, [&](FILE* file) { return PEM_write_X509(file, certificate.get()); });
    if (!keyWritten || !certificateWritten) {
        error = "can't write the certificate files in " + folder.string();
        return false;
    }
    return true;
}

}  // namespace devserver
