/*
 * Answers connect cookies from inside ENet's receive path. `EchoConnectCookies` installs a hook
 * that ENet runs on a received datagram before parsing it; the hook classifies the bytes by their
 * six-byte magic and returns a cookie to its sender with the echo magic in front. The header
 * writer, the classifier and the issue-time reader share one layout, so a change to it has to
 * reach all three.
 */
#include "platform/net/connect_cookie.h"

#include <algorithm>
#include <array>
#include <cstring>

#include <enet/enet.h>

namespace net {

namespace {

constexpr std::array<uint8_t, 6> kCookieMagic = {0xFF, 0xFF, 'K', 'R', 'C', 'K'};
constexpr std::array<uint8_t, 6> kEchoMagic = {0xFF, 0xFF, 'K', 'R', 'C', 'E'};
constexpr size_t kIssuedOffset = 6;

bool ConnectingTo(const ENetHost& host, const ENetAddress& from) {
    for (size_t i = 0; i < host.peerCount; ++i) {
        const ENetPeer& peer = host.peers[i];
        if (peer.state == ENET_PEER_STATE_CONNECTING && peer.address.host == from.host && peer.address.port == from.port)
            return true;
    }
    return false;
}

int EchoCookie(ENetHost* host, ENetEvent* /*event*/) {
    const std::span<const uint8_t> datagram{host->receivedData, host->receivedDataLength};
    // ENet acts on the result: 0 passes the datagram to its own parser, 1 marks it as consumed.
    if (ConnectCookieKindOf(datagram) != ConnectCookieKind::Cookie) return 0;  // ENet's own
    // Not from the relay this host is connecting to: answering it would make the client a reflector.
    if (!ConnectingTo(*host, host->receivedAddress)) return 1;
    std::array<uint8_t, ENET_PROTOCOL_MAXIMUM_MTU> echo;
    if (datagram.size() > echo.size()) return 1;
    // The whole datagram goes in first and the magic over it second, so only the first six bytes
    // differ.
    std::copy(datagram.begin(), datagram.end(), echo.begin());
    std::copy(kEchoMagic.begin(), kEchoMagic.end(), echo.begin());
    ENetBuffer buffer{.data = echo.data(), .dataLength = datagram.size()};
    enet_socket_send(host->socket, &host->receivedAddress, &buffer, 1);
    return 1;
}

}  // namespace

ConnectCookieKind ConnectCookieKindOf(std::span<const uint8_t> datagram) {
    // A bare 26-byte header is refused too; 27 bytes is the shortest accepted. This also keeps
    // both magic comparisons in bounds.
    if (datagram.size() <= kConnectCookieHeaderBytes) return ConnectCookieKind::None;
    if (std::equal(kCookieMagic.begin(), kCookieMagic.end(), datagram.begin())) return ConnectCookieKind::Cookie;
    if (std::equal(kEchoMagic.begin(), kEchoMagic.end(), datagram.begin())) return ConnectCookieKind::Echo;
    return ConnectCookieKind::None;
}

void WriteConnectCookieHeader(std::span<uint8_t> out, ConnectCookieKind kind, uint32_t issuedMs) {
    const auto& magic = kind == ConnectCookieKind::Echo ? kEchoMagic : kCookieMagic;
    std::copy(magic.begin(), magic.end(), out.begin());
    // Most significant byte first: 0x01020304 puts 01 at offset 6 and 04 at offset 9.
    for (size_t i = 0; i < 4; ++i) out[kIssuedOffset + i] = static_cast<uint8_t>(issuedMs >> (24 - 8 * i));
}

uint32_t ConnectCookieIssuedMs(std::span<const uint8_t> datagram) {
    uint32_t issued = 0;
    for (size_t i = 0; i < 4; ++i) issued = (issued << 8) | datagram[kIssuedOffset + i];
    return issued;
}

void EchoConnectCookies(ENetHost* host) {
    if (host != nullptr) host->intercept = &EchoCookie;
}

}  // namespace net
