/*
 * Computes MD5 digests through OpenSSL, over memory in one call or over a file block by block, and
 * converts them to and from hex text.
 */
#include "platform/engine/hash128.h"

#include <fstream>
#include <memory>

#include <openssl/evp.h>

#include "platform/engine/hex.h"

namespace engine {

namespace {

using DigestContext = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

}  // namespace

Hash128 Hash128::OfBytes(std::string_view bytes) {
    Hash128 hash;
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), hash.m_bytes.data(), &length, EVP_md5(), nullptr);
    return hash;
}

std::optional<Hash128> Hash128::OfFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    DigestContext context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!context || EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) != 1) return std::nullopt;
    char block[16384];
    while (in) {
        in.read(block, sizeof block);
        // The last read usually comes up short and fails the stream, yet its bytes still count: a
        // 20000-byte file is hashed as 16384 and then 3616.
        if (in.gcount() > 0) EVP_DigestUpdate(context.get(), block, static_cast<size_t>(in.gcount()));
    }
    if (in.bad()) return std::nullopt;
    Hash128 hash;
    unsigned int length = 0;
    EVP_DigestFinal_ex(context.get(), hash.m_bytes.data(), &length);
    return hash;
}

std::optional<Hash128> Hash128::Parse(std::string_view text) {
    // The fixed length keeps index 2 * i + 1 within the text; each pair then makes one byte, as
    // "a7" gives 10 * 16 + 7 = 167.
    if (text.size() != 32) return std::nullopt;
    Hash128 hash;
    for (size_t i = 0; i < 16; ++i) {
        const int high = HexValue(text[2 * i]);
        const int low = HexValue(text[2 * i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        hash.m_bytes[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return hash;
}

std::string Hash128::ToString() const {
    return ToHex(m_bytes);
}

// A default-constructed hash is all zero bytes and so reads as not valid.
bool Hash128::isValid() const {
    for (std::uint8_t byte : m_bytes) {
        if (byte != 0) return true;
    }
    return false;
}

}  // namespace engine
