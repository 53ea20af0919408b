/*
 * Hashes the text's bytes in one OpenSSL call and turns the 64-byte digest into 128 hex digits.
 */
#include "platform/engine/sha512.h"

#include <openssl/evp.h>

#include "platform/engine/hex.h"

namespace engine {

std::string Sha512Hex(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha512(), nullptr);
    return ToHex(std::span<const unsigned char>(digest, length));
}

}  // namespace engine
