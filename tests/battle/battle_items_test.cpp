// The battle items' spawn announcements (event 4) from a peer: read whole and refused, with one
// line, when malformed, for a view the sender did not allocate, or for a user it cannot speak for.
#include "src/battle/battle_items.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/net/network.h"
#include "platform/net/player.h"
#include "platform/net/scripted_peer.h"
#include "src/battle_state/instantiation_data.h"
#include "src/vehicles/base/tank_data.h"
#include "tests/vehicles/support/vehicle_fixture.h"

namespace {

class BattleItemsTest : public kr_test::VehicleTest {
protected:
    // Builds a complete, well-formed announcement. The view id and the item's user are the two
    // values checked against the sender, so a test can make just one of them wrong.
    net::Hashtable Spawn(int netId, std::int32_t ownerId) {
        return {{"prefabName", std::string("Landmine")},
                {"position", engine::Vector3{1, 2, 3}},
                {"rotation", engine::Quaternion::identity()},
                {"netId", netId},
                {"data", InstantiationDataConsumable::Create(ownerId, 4)->GetObjectArray()}};
    }
    void Raise(net::Value content) {
        // The peer raises the event, so the peer is the sender the item is checked against.
        peer->RaiseEvent(4, content, net::RaiseEventOptions{});
        Run(0.1);
    }
};

TEST_F(BattleItemsTest, ReadsTheFiveKeysOfASpawn) {
    BattleItems::Spawn spawn;
    std::string error;
    ASSERT_TRUE(BattleItems::Read(net::Value(Spawn(200005, 2)), spawn, error));
    EXPECT_EQ(spawn.prefabName, "Landmine");
    EXPECT_EQ(spawn.position, (engine::Vector3{1, 2, 3}));
    EXPECT_EQ(spawn.netId, 200005);
    EXPECT_EQ(spawn.data.size(), 2u);
    // One key is taken out of an otherwise good table, so the error has to name exactly that key.
    net::Hashtable cut = Spawn(200005, 2);
    cut.Remove("rotation");
    EXPECT_FALSE(BattleItems::Read(net::Value(cut), spawn, error));
    EXPECT_EQ(error, "\"rotation\" is missing or of another type");
}

TEST_F(BattleItemsTest, APeersSpawnCountsOnlyForItsOwnViewAndItsOwnVehicle) {
    Join(false);
    const std::int32_t mine = net::Network::LocalPlayer().ActorNumber;
    // Each actor owns a block of kViewIdsPerActor view ids starting at its number times that size,
    // so this id is the peer's.
    const int peerView = peer->Actor() * net::kViewIdsPerActor + 3;
    Raise(net::Value(std::string("mine")));
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "refused: the content is no table"));
    // The view id is from this client's block while the user is the peer, so only the view can be
    // the reason.
    Raise(net::Value(Spawn(mine * net::kViewIdsPerActor + 3, peer->Actor())));
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "is not the sender's"));
    // Now the view is the peer's and the user is this client, so the refusal has to come from the
    // user.
    Raise(net::Value(Spawn(peerView, mine)));
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, fmt::format("the item's user {0} is not the sender's", mine)));
    // A refused announcement leaves no view behind.
    EXPECT_EQ(net::Network::FindView(peerView), nullptr);
}

}  // namespace
