// The relay's side of the connect cookies (platform/net/connect_cookie.h): the tag that binds a
// cookie to the address it was sent to, the connect it answers and the time it was issued, under a
// key made when the relay starts. Nothing is kept per cookie, so forged connects cost no memory.
// Owned by the relay server; its polling thread only.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace relay {

class ConnectCookies {
public:
    // Far above the size of an ENet connect (some fifty bytes); a longer one gets no cookie.
    static constexpr size_t kMaxConnectBytes = 512;

    ConnectCookies();

    // The cookie for `connect`, sent from `host`:`port`, into `out` (the connect's size plus the
    // header); the bytes written, 0 when the connect does not fit.
    size_t Issue(std::span<const uint8_t> connect, uint32_t host, uint16_t port, uint32_t nowMs, std::span<uint8_t> out) const;
    // The connect an echo carries when it comes from the address its cookie was sent to, with its tag
    // intact, within `lifetimeMs` of its issue; else none.
    std::optional<std::span<const uint8_t>> Verify(std::span<const uint8_t> echo, uint32_t host, uint16_t port,
                                                   uint32_t nowMs, uint32_t lifetimeMs) const;

private:
    using Tag = std::array<uint8_t, 16>;
    Tag TagOf(std::span<const uint8_t> connect, uint32_t host, uint16_t port, uint32_t issuedMs) const;

    std::array<uint8_t, 32> m_key{};
};

}  // namespace relay
