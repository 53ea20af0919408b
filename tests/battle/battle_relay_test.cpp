// Two battle clients in real processes (tests/battle/battle_peer) playing over the relay, which
// runs on the test's own thread on 127.0.0.1.
#include <string>

#include <gtest/gtest.h>

#include "tests/net/harness/relay_harness.h"

namespace kr_test {
namespace {

TEST(BattleRelayTest, TwoClientsEnterOneRoomAndSeeEachOthersVehicle) {
    RelayThread relay;
    PeerProcess a(KR_BATTLE_PEER, relay.Port(), "a");
    ASSERT_TRUE(a.WaitFor("joined battle actor 1", 10.0)) << a.Transcript();
    ASSERT_TRUE(a.WaitFor("vehicles 1", 10.0)) << a.Transcript();
    PeerProcess b(KR_BATTLE_PEER, relay.Port(), "b");
    ASSERT_TRUE(b.WaitFor("joined battle actor 2", 10.0)) << b.Transcript();
    EXPECT_TRUE(b.WaitFor("vehicles 1,2", 10.0)) << b.Transcript();
    EXPECT_TRUE(a.WaitFor("vehicles 1,2", 10.0)) << a.Transcript();
}

}  // namespace
}  // namespace kr_test
