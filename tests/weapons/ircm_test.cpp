// The decoy flare: its fall, which closes a quarter of the gap to its top speed each frame and
// starts from rest each time it is taken from its pool; its end near the ground or past its range;
// and, in the helicopter title, the start and end it tells the threat bookkeeping, as the guided
// missile does.
#include "src/weapons/ircm.h"

#include <vector>

#include <gtest/gtest.h>

#include "src/data/game_data.h"
#include "src/data/records/non_consumable_info.h"
#include "src/weapons/saclos_missile.h"
#include "tests/weapons/item_fixture.h"

namespace {

class IRCMTest : public kr_test::ItemTest {
protected:
    IRCMTest() {
        // The start and end events are sent in this title only, so it has to be current before a
        // test launches anything.
        GameData::SetCurrentGame(Game::Gorvint);
        Dispatcher::Subscribe(EventId::ShellStateChanged, {this, &IRCMTest::OnState}, 3);
        auto* ground = engine::GameObject::Create("Ground");
        ground->SetLayer(engine::LayerMask::NameToLayer("Terrain"));
        // One unit high and centred at -0.5, the box has its top at exactly y = 0, so a decoy's y
        // is its height above ground. It reaches 50 units out along x and z.
        ground->AddComponent<physics::BoxCollider>()->SetSize({100.0f, 1.0f, 100.0f});
        ground->transform()->SetPosition({0.0f, -0.5f, 0.0f});
        Frames(1, 0.02f);
    }
    // The subscription holds a pointer to this fixture, so it must be gone before the fixture is.
    ~IRCMTest() override { Dispatcher::Unsubscribe(EventId::ShellStateChanged, {this, &IRCMTest::OnState}); }

    // The payload is copied, so the tests can still read it after the event has been handled.
    void OnState(EventId, EventInfo* info) { states.push_back(*dynamic_cast<EventInfo_BIIII*>(info)); }
    // A decoy of speed 10 and range 30, launched at `at` by the own vehicle.
    IRCM* Launch(engine::Vector3 at, IRCM* reused = nullptr) {
        IRCM* decoy = reused;
        if (decoy == nullptr) {
            engine::GameObject* object = engine::GameObject::Create("Shell_IRCM");
            // Created inactive and started through Activate, a new decoy takes the same path as a
            // reused one.
            object->SetActive(false);
            decoy = object->AddComponent<IRCM>();
            decoy->speed = 10.0f;
            decoy->maxDistance = 30.0f;
        }
        decoy->transform()->SetPosition(at);
        // The tilt is deliberate: the fall must be straight down whatever way the decoy faces,
        // which the unchanged x and z show.
        decoy->transform()->SetRotation(engine::Quaternion::Euler(40.0f, 30.0f, 0.0f));
        // The -1 stands for no victim and comes back as int1 of the state events.
        decoy->Activate(*mine, 0, 0, -1, ShellType::IRCM);
        return decoy;
    }

    std::vector<EventInfo_BIIII> states;
};

TEST_F(IRCMTest, TheDecoyFallsStraightDownFromRestClosingAQuarterOfTheGapEachFrame) {
    IRCM* decoy = Launch({0.0f, 20.0f, 0.0f});
    Frames(1, 0.02f);
    // From rest towards 10: 0 + 10 / 4 = 2.5 in the first frame, then 2.5 + 7.5 / 4 = 4.375 in the
    // second.
    EXPECT_FLOAT_EQ(decoy->currentSpeed, 2.5f);
    Frames(1, 0.02f);
    EXPECT_FLOAT_EQ(decoy->currentSpeed, 4.375f);
    const engine::Vector3 at = decoy->transform()->position();
    EXPECT_FLOAT_EQ(at.x, 0.0f);
    EXPECT_FLOAT_EQ(at.z, 0.0f);
    // The speed is raised before the move, so the first frame already falls at 2.5; the two frames
    // together drop 0.1375.
    EXPECT_NEAR(at.y, 20.0f - (2.5f + 4.375f) * 0.02f, 1e-4f);
}

TEST_F(IRCMTest, ItEndsNearTheGroundOrPastItsRangeAndTellsItsStartAndEndOnce) {
    IRCM* low = Launch({0.0f, 0.4f, 0.0f});
    Frames(1, 0.02f);
    EXPECT_FALSE(low->gameObject()->activeSelf()) << "released under 0.5 above the ground";
    ASSERT_EQ(states.size(), 2u);
    EXPECT_TRUE(states[0].bool1);
    EXPECT_FALSE(states[1].bool1);
    EXPECT_EQ(states[1].int1, -1) << "a decoy has no victim";
    EXPECT_EQ(states[1].int2, mine->data->playerId);
    EXPECT_EQ(states[1].int3, static_cast<std::int32_t>(ShellType::IRCM));
    // Start and end carry the same int4, which lets a listener pair them.
    EXPECT_EQ(states[0].int4, states[1].int4);

    // At x = 60 the decoy is beyond the ground's edge at 50, so only its range can end this
    // flight.
    IRCM* high = Launch({60.0f, 1000.0f, 0.0f});
    // Four seconds at a top speed of 10 cover about 39 units, enough to pass the range of 30.
    Frames(200, 0.02f);
    EXPECT_FALSE(high->gameObject()->activeSelf()) << "fallen past its range";
    EXPECT_GT(high->transform()->position().y, 960.0f);
    EXPECT_EQ(states.size(), 4u);

    // The released decoy had nearly reached its top speed; Activate has to clear that, or the next
    // flight would begin at it.
    Launch({60.0f, 1000.0f, 0.0f}, high);
    EXPECT_FLOAT_EQ(high->currentSpeed, 0.0f) << "a pooled decoy starts from rest";
}

TEST_F(IRCMTest, ABotsMissileAtThePlayerTellsItsStartAndEndInTheHelicopterTitle) {
    GameData::nonConsumableInfos = std::make_unique<std::map<std::int32_t, std::shared_ptr<NonConsumableInfo>>>();
    (*GameData::nonConsumableInfos)[2] = std::make_shared<NonConsumableInfo>(
        Json{{"id", 2}, {"name", "saclos"}, {"flightDistance", 100}, {"flightSpeed", 50}, {"interceptionProbability", 0}});
    kr_test::TestVehicle* bot = SpawnBot(901, 2);
    engine::GameObject* object = engine::GameObject::Create("Shell_SACLOSMissile");
    object->SetActive(false);
    object->transform()->SetPosition({0.0f, 50.0f, -300.0f});
    auto* missile = object->AddComponent<SACLOSMissile>();
    // Here the fourth argument is a real victim, the local player, and int1 of the event repeats
    // it.
    missile->Activate(*bot, 40, 0, mine->data->playerId, ShellType::Missile_SACLOS);
    ASSERT_EQ(states.size(), 1u);
    EXPECT_TRUE(states[0].bool1);
    EXPECT_EQ(states[0].int1, mine->data->playerId);
    EXPECT_EQ(states[0].int2, 901);
    EXPECT_EQ(states[0].int3, static_cast<std::int32_t>(ShellType::Missile_SACLOS));
    missile->Disactivate();
    ASSERT_EQ(states.size(), 2u);
    EXPECT_FALSE(states[1].bool1);
    // The missile is already down, so a second call must stay silent; otherwise listeners would
    // count more ends than starts.
    missile->Disactivate();
    EXPECT_EQ(states.size(), 2u) << "one end for one start";

    // The title changes while the missile is down, so neither the start nor the end of the next
    // flight is told.
    GameData::SetCurrentGame(Game::Vyndral);
    missile->Activate(*bot, 40, 0, mine->data->playerId, ShellType::Missile_SACLOS);
    missile->Disactivate();
    EXPECT_EQ(states.size(), 2u) << "other titles tell nothing";
}

}  // namespace
