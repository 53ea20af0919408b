// The relay's answer to a connect from an address it has not heard from, and the client's echo of
// it. Only a sender that receives at its address can echo, so connects with a forged source never
// take one of the relay's connection slots. The tag is the relay's alone (tools/relay); a client
// only sends the bytes back with the other kind.
//
//   0       2        6                  10                 26
//   | FF FF | "KRCK" | issued, ms (BE32) | tag (16 bytes)  | the connect datagram, as the client sent it |
//           | "KRCE" in the echo, client -> relay; every other byte unchanged
//
// The first two bytes read as an ENet header with the compressed flag, which this transport never
// sets, so a cookie is never taken for one of ENet's own datagrams.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

struct _ENetHost;

namespace net {

constexpr size_t kConnectCookieHeaderBytes = 26;
constexpr size_t kConnectCookieTagOffset = 10;
constexpr size_t kConnectCookieTagBytes = 16;

enum class ConnectCookieKind : uint8_t { None, Cookie, Echo };

ConnectCookieKind ConnectCookieKindOf(std::span<const uint8_t> datagram);
// Writes the header of a cookie or an echo (the tag is left as it is) into `out`, at least
// `kConnectCookieHeaderBytes` long.
void WriteConnectCookieHeader(std::span<uint8_t> out, ConnectCookieKind kind, uint32_t issuedMs);
uint32_t ConnectCookieIssuedMs(std::span<const uint8_t> datagram);

// Makes `host` echo every cookie that comes from an address it is connecting to (ENet's datagram
// hook); other datagrams go to ENet as ever. For every ENet host that connects to the relay.
void EchoConnectCookies(_ENetHost* host);

}  // namespace net
