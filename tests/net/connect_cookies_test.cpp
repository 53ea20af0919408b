// The relay's connect cookies: an echo stands for its connect only from the address the cookie went
// to, with its bytes as issued, within its lifetime.
#include "tools/relay/connect_cookies.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/net/connect_cookie.h"

namespace relay {
namespace {

using net::ConnectCookieKind;

// The first octet, 127 or 0x7F, is in the lowest byte and the last, 1, in the highest.
constexpr uint32_t kHost = 0x0100007F;  // 127.0.0.1 as ENet holds it
constexpr uint16_t kPort = 40001;
// In milliseconds, like the times given to Issue and Verify.
constexpr uint32_t kLifetime = 3000;

struct Issued {
    std::vector<uint8_t> echo;
};

// Plays both ends: issues a cookie, then turns it into the client's answer by rewriting the kind
// in the header. The connect bytes and the issue time stay as issued, because Verify refuses an
// echo whose bytes changed.
Issued IssueAndEcho(const ConnectCookies& cookies, std::vector<uint8_t> connect, uint32_t nowMs) {
    std::array<uint8_t, 600> out{};
    const size_t bytes = cookies.Issue(connect, kHost, kPort, nowMs, out);
    EXPECT_EQ(bytes, net::kConnectCookieHeaderBytes + connect.size());
    std::vector<uint8_t> echo(out.begin(), out.begin() + static_cast<long>(bytes));
    EXPECT_EQ(net::ConnectCookieKindOf(echo), ConnectCookieKind::Cookie);
    net::WriteConnectCookieHeader(echo, ConnectCookieKind::Echo, net::ConnectCookieIssuedMs(echo));
    EXPECT_EQ(net::ConnectCookieKindOf(echo), ConnectCookieKind::Echo);
    return {echo};
}

TEST(ConnectCookies, AnEchoFromItsAddressCarriesTheConnectBack) {
    const ConnectCookies cookies;
    const std::vector<uint8_t> connect = {0x8F, 0xFF, 1, 2, 3, 4, 5, 6, 7, 8};
    const Issued issued = IssueAndEcho(cookies, connect, 1000);
    const auto back = cookies.Verify(issued.echo, kHost, kPort, 1500, kLifetime);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(std::vector<uint8_t>(back->begin(), back->end()), connect);
    // The clock may wrap between issue and echo.
    const Issued late = IssueAndEcho(cookies, connect, 0xFFFFFF00u);
    // Unsigned subtraction carries over the wrap: 0x100 - 0xFFFFFF00 is 0x200, an age of 512 ms
    // and well within 3000. Comparing the two times directly would put the issue in the future.
    EXPECT_TRUE(cookies.Verify(late.echo, kHost, kPort, 0x100, kLifetime).has_value());
}

TEST(ConnectCookies, EchoesThatDoNotProveTheAddressAreRefused) {
    const ConnectCookies cookies;
    const std::vector<uint8_t> connect = {0x8F, 0xFF, 9, 9, 9, 9, 9, 9};
    const Issued issued = IssueAndEcho(cookies, connect, 1000);
    // One input differs at a time, at an age of 1 ms, so each refusal has a single cause.
    EXPECT_FALSE(cookies.Verify(issued.echo, kHost + 1, kPort, 1001, kLifetime)) << "another host";
    EXPECT_FALSE(cookies.Verify(issued.echo, kHost, kPort + 1, 1001, kLifetime)) << "another port";
    // The age is 3001 ms, one past the lifetime.
    EXPECT_FALSE(cookies.Verify(issued.echo, kHost, kPort, 1000 + kLifetime + 1, kLifetime)) << "too old";
    // Flips the lowest bit of one byte on a fresh copy each round, from offset 6 to the end of the
    // connect, so the changes never add up.
    for (size_t at = 6; at < issued.echo.size(); ++at) {
        std::vector<uint8_t> changed = issued.echo;
        changed[at] ^= 0x01;
        EXPECT_FALSE(cookies.Verify(changed, kHost, kPort, 1001, kLifetime)) << "byte " << at << " changed";
    }
    // Keeps the issue time and the connect, leaving the kind as the difference: a cookie sent back
    // as it came doesn't count as an echo.
    std::vector<uint8_t> cookieItself = issued.echo;
    net::WriteConnectCookieHeader(cookieItself, ConnectCookieKind::Cookie, 1000);
    EXPECT_FALSE(cookies.Verify(cookieItself, kHost, kPort, 1001, kLifetime)) << "not an echo";
    // A new ConnectCookies doesn't accept what another instance issued, so echoes don't survive a
    // change of instance.
    EXPECT_FALSE(ConnectCookies{}.Verify(issued.echo, kHost, kPort, 1001, kLifetime)) << "another relay's key";
    const std::vector<uint8_t> cut(issued.echo.begin(), issued.echo.begin() + net::kConnectCookieHeaderBytes);
    EXPECT_FALSE(cookies.Verify(cut, kHost, kPort, 1001, kLifetime)) << "no connect";
}

// Issue reports a refusal as 0 bytes, here for a connect one byte too long, an empty one and an
// output that is too small.
TEST(ConnectCookies, AConnectTooLongForACookieGetsNone) {
    const ConnectCookies cookies;
    std::array<uint8_t, 2000> out{};
    EXPECT_EQ(cookies.Issue(std::vector<uint8_t>(ConnectCookies::kMaxConnectBytes + 1, 1), kHost, kPort, 0, out), 0u);
    EXPECT_EQ(cookies.Issue({}, kHost, kPort, 0, out), 0u);
    // The 20 connect bytes would fit by themselves, but not with the header in front of them.
    std::array<uint8_t, 40> small{};
    EXPECT_EQ(cookies.Issue(std::vector<uint8_t>(20, 1), kHost, kPort, 0, small), 0u);
}

}  // namespace
}  // namespace relay
