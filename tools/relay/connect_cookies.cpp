/*
 * Issues and checks cookies that let the relay answer a connect without remembering it. Issue
 * writes a header, a keyed tag and a copy of the connect; Verify recomputes the tag from the
 * echoed copy, the sender's address and the issue time in the header. Both go through TagOf, so
 * the two sides cover the same bytes.
 */
#include "tools/relay/connect_cookies.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include <openssl/crypto.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include "platform/net/connect_cookie.h"

namespace relay {

// The key belongs to this object, so a cookie issued by another instance does not verify. Without
// random bytes the key would stay all zero, hence the throw.
ConnectCookies::ConnectCookies() {
    if (RAND_bytes(m_key.data(), static_cast<int>(m_key.size())) != 1)
        throw std::runtime_error("relay: no random key for the connect cookies");
}

// The connect must not exceed kMaxConnectBytes, or the copy would overrun the fixed buffer; Issue
// and Verify both check this first. The fields sit at offsets 0, 4 and 6, ten bytes in all, in
// native byte order, since the same process writes and checks them.
ConnectCookies::Tag ConnectCookies::TagOf(std::span<const uint8_t> connect, uint32_t host, uint16_t port,
                                          uint32_t issuedMs) const {
    // What the tag covers: the address (as ENet holds it), the issue time, the connect itself.
    std::array<uint8_t, 10> fields{};
    std::memcpy(fields.data(), &host, 4);
    std::memcpy(fields.data() + 4, &port, 2);
    std::memcpy(fields.data() + 6, &issuedMs, 4);
    std::array<uint8_t, fields.size() + kMaxConnectBytes> message{};
    std::copy(fields.begin(), fields.end(), message.begin());
    std::copy(connect.begin(), connect.end(), message.begin() + fields.size());
    std::array<uint8_t, EVP_MAX_MD_SIZE> mac{};
    unsigned int macBytes = 0;
    HMAC(EVP_sha256(), m_key.data(), static_cast<int>(m_key.size()), message.data(), fields.size() + connect.size(),
         mac.data(), &macBytes);
    Tag tag{};
    // SHA-256 gives 32 bytes, of which the first 16 make the tag.
    std::copy_n(mac.begin(), tag.size(), tag.begin());
    return tag;
}

size_t ConnectCookies::Issue(std::span<const uint8_t> connect, uint32_t host, uint16_t port, uint32_t nowMs,
                             std::span<uint8_t> out) const {
    const size_t bytes = net::kConnectCookieHeaderBytes + connect.size();
    if (connect.empty() || connect.size() > kMaxConnectBytes || bytes > out.size()) return 0;
    net::WriteConnectCookieHeader(out, net::ConnectCookieKind::Cookie, nowMs);
    const Tag tag = TagOf(connect, host, port, nowMs);
    std::copy(tag.begin(), tag.end(), out.begin() + net::kConnectCookieTagOffset);
    std::copy(connect.begin(), connect.end(), out.begin() + net::kConnectCookieHeaderBytes);
    return bytes;
}

std::optional<std::span<const uint8_t>> ConnectCookies::Verify(std::span<const uint8_t> echo, uint32_t host,
                                                               uint16_t port, uint32_t nowMs,
                                                               uint32_t lifetimeMs) const {
    if (net::ConnectCookieKindOf(echo) != net::ConnectCookieKind::Echo) return std::nullopt;
    const uint32_t issued = net::ConnectCookieIssuedMs(echo);
    // Issued at 0xFFFFFFF0 and checked at 0x10, a cookie is 32 ms old. A stamp ahead of the clock
    // gives a huge age and fails.
    if (nowMs - issued > lifetimeMs) return std::nullopt;  // unsigned: wraps with the clock
    const std::span<const uint8_t> connect = echo.subspan(net::kConnectCookieHeaderBytes);
    if (connect.size() > kMaxConnectBytes) return std::nullopt;
    const Tag tag = TagOf(connect, host, port, issued);
    // The comparison takes the same time wherever the bytes differ, so timing does not tell how
    // much of a tag matched.
    if (CRYPTO_memcmp(tag.data(), echo.data() + net::kConnectCookieTagOffset, tag.size()) != 0) return std::nullopt;
    // The result is a view into the echo and lives no longer than that buffer.
    return connect;
}

}  // namespace relay
