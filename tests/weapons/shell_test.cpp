// Shell flight on a physics fixture along +x: the reach, the hit filter, crashable scenery, and
// the hit resolution on the resolving client and elsewhere.
#include "src/weapons/shell.h"

#include "src/battle/battle_controller.h"
#include "src/data/game_data.h"
#include "src/vehicles/base/tank_data.h"
#include "src/weapons/shell_hit_dispatcher.h"
#include "src/weapons/shell_pool.h"
#include "tests/weapons/shell_fixture.h"

namespace {

using kr_test::TestVehicle;

// Fires pooled shells along +x and steps frames of 5 units, then reads the outcome from three
// places: the shell's own state, the recorded events and the batched hits in ShellHitDispatcher.
// Battle must run first, since it joins, sets the team mode and makes the vehicle that Fire
// usually gets as owner. Targets and obstacles are placed before the shell is fired, and their x
// decides in which frame they are reached. A shell that has ended its flight goes inactive and can
// be taken again.
class ShellFlightTest : public kr_test::ShellTest {
protected:
    // This client is the master; its vehicle 1 fires.
    void Battle() {
        Join(false);
        SetMode(static_cast<std::int32_t>(GameData::GameMode::Team));
        mine = Spawn(battle->myPlayerId, 1);
        MakeMine(mine);
    }
    // A vehicle of `playerId` with its body across the line of fire at x.
    TestVehicle* Target(TestVehicle* vehicle, float x) {
        vehicle->transform()->SetPosition({x, 1, 0});
        // Friends are put on the ENEMY layer as well, so the layer only lets the shell find the
        // body; the teams decide whether the hit does damage.
        vehicle->gameObject()->SetLayer(engine::LayerMask::NameToLayer(Kroval::Constants::Layer::ENEMY));
        vehicle->gameObject()->AddComponent<physics::BoxCollider>()->SetSize({1, 2, 2});
        // A ratio of 1 leaves the damage unscaled, so armor can be compared with the dispatcher's
        // sum.
        vehicle->data->takenDamageRatio = 1.0f;
        return vehicle;
    }
    Shell* Fire(TestVehicle* owner, int damage = 40) {
        Shell* shell = Take();
        shell->speed = 50.0f;  // 5 a frame
        shell->Activate(*owner, damage, mask, -1, ShellType::Usual);
        return shell;
    }
    int Count(EventId id) const { return static_cast<int>(std::count(events.begin(), events.end(), id)); }

    // PARALLEL_WORLD and CRIT_ZONE are left out, which the pass-through test relies on.
    int mask = Mask({Kroval::Constants::Layer::DEFAULT, Kroval::Constants::Layer::ENEMY, Kroval::Constants::Layer::FRIEND});
    TestVehicle* mine = nullptr;
};

TEST_F(ShellFlightTest, AShellPastItsReachIsPutAwayInTheNextFrameWithoutAMiss) {
    Battle();
    Shell* shell = Fire(mine);
    shell->maxDistance = 12.0f;
    EXPECT_EQ(events, std::vector<EventId>{EventId::MyTankShots});
    // The third frame starts at 10, still under the reach of 12, so the shell flies on to 15; the
    // excess is only noticed when the fourth frame starts.
    Frames(3);  // 15 flown
    EXPECT_TRUE(shell->gameObject()->activeSelf());
    Frames(1);
    EXPECT_FALSE(shell->gameObject()->activeSelf());
    EXPECT_EQ(Count(EventId::TankShotMissed), 0);
    // Being put away also means being back in the pool, ready for reuse.
    EXPECT_EQ(ShellPoolManager::Find("Shell_1")->Count(), 1u);
}

TEST_F(ShellFlightTest, ACritZoneOutsideTheMaskIsPassedThroughAndTheWallBehindIsAMiss) {
    Battle();
    engine::GameObject* root = engine::GameObject::Create("Stranger");
    root->SetLayer(engine::LayerMask::NameToLayer(Kroval::Constants::Layer::PARALLEL_WORLD));
    Box("Zone", 8, Kroval::Constants::Layer::CRIT_ZONE, root->transform());
    Box("Wall", 18, Kroval::Constants::Layer::DEFAULT);
    Shell* shell = Fire(mine);
    // Two frames cover 10 units, past the zone at 8; the wall at 18 falls into the fourth frame's
    // stretch from 15 to 20.
    Frames(2);
    EXPECT_TRUE(shell->gameObject()->activeSelf());
    EXPECT_GT(shell->transform()->position().x, 8.5f);
    Frames(2);
    EXPECT_FALSE(shell->gameObject()->activeSelf());
    EXPECT_EQ(Count(EventId::TankShotMissed), 1);
}

TEST_F(ShellFlightTest, TwoCrashableObjectsAreCrashedInTwoFramesAndTheShellFliesOn) {
    Battle();
    Crashable("CrashableA", 3);
    Crashable("CrashableB", 4.2f);
    Shell* shell = Fire(mine);
    Frames(1);
    // Both objects lie within the first 5 units, yet one frame crashes only the nearer one.
    EXPECT_EQ(crashed, std::vector<std::string>{"CrashableA"});
    // The frame ends at the contact instead of at 5, and the flight distance stays 0, so the
    // second object is met from here in the next frame.
    EXPECT_NEAR(shell->transform()->position().x, 2.51f, 1e-3f);
    EXPECT_FLOAT_EQ(shell->FlightDistance(), 0.0f);
    Frames(1);
    EXPECT_EQ(crashed, (std::vector<std::string>{"CrashableA", "CrashableB"}));
    Frames(1);
    EXPECT_TRUE(shell->gameObject()->activeSelf());
    EXPECT_EQ(Count(EventId::TankShotMissed), 0);
}

TEST_F(ShellFlightTest, AShellResolvedElsewhereMissesAndDamagesNothing) {
    Battle();
    TestVehicle* shooter = Spawn(peer->Actor(), 2, "", peer->Actor());
    // Shooter and victim are on different teams, so the untouched armor comes from where the shell
    // is resolved and not from friendship.
    TestVehicle* victim = Target(SpawnBot(901, 1), 8);
    Shell* shell = Fire(shooter);
    EXPECT_FALSE(shell->IsLocal());
    Frames(3);
    EXPECT_FALSE(shell->gameObject()->activeSelf());
    EXPECT_EQ(events, std::vector<EventId>{EventId::TankShotMissed});
    EXPECT_EQ(victim->Armor(), 100);
    EXPECT_EQ(ShellHitDispatcher::Find(peer->Actor(), 901, ShellType::Usual), nullptr);
}

TEST_F(ShellFlightTest, AFriendIsHitWithoutDamageOrMiss) {
    Battle();
    // Both vehicles are on team 1. The shell stops at the body without a miss event, and no hit is
    // batched for sending.
    TestVehicle* friendly = Target(Spawn(peer->Actor(), 1, "", peer->Actor()), 8);
    Fire(mine);
    Frames(3);
    EXPECT_EQ(events, std::vector<EventId>{EventId::MyTankShots});
    EXPECT_EQ(friendly->Armor(), 100);
    EXPECT_EQ(ShellHitDispatcher::Find(mine->data->playerId, peer->Actor(), ShellType::Usual), nullptr);
}

TEST_F(ShellFlightTest, AnEnemysHitIsBatchedShownAndPredicted) {
    Battle();
    TestVehicle* enemy = Target(Spawn(peer->Actor(), 2, "", peer->Actor()), 8);
    GameData::normDamageRatio = 1.0f;
    Fire(mine, 40);
    Frames(3);
    const ShellHitDispatcher::ShellHitInfo* sum = ShellHitDispatcher::Find(mine->data->playerId, peer->Actor(), ShellType::Usual);
    ASSERT_NE(sum, nullptr);
    EXPECT_EQ(sum->Hits, 1);
    // A hit spreads the damage by a tenth either way: 40 gives 36 to 44. The armor check below
    // therefore uses the batched sum and not 40.
    EXPECT_GE(sum->Damage, 36);
    EXPECT_LE(sum->Damage, 44);
    EXPECT_NEAR(sum->LastHitPosition.x, -0.5f, 0.1f);  // the body's near face, in its own frame
    // The armor drops here at once, although the vehicle belongs to the peer.
    EXPECT_EQ(enemy->Armor(), 100 - sum->Damage);
    EXPECT_EQ(events, (std::vector<EventId>{EventId::MyTankShots, EventId::TankTakesDamage, EventId::TankHealthChanged}));
}

TEST_F(ShellFlightTest, ANewbiesShellCarriesTwiceItsDamageAndEveryActivationHasANewId) {
    Battle();
    mine->data->newbie = true;
    Shell* shell = Fire(mine, 21);
    // Exactly 21 doubled: Damage() shows the value without the spread that a hit adds.
    EXPECT_EQ(shell->Damage(), 42);
    // Copied before the shell is put away, because the next Fire may take the same pooled object
    // and give it a new id.
    const std::int32_t first = shell->Id();
    shell->Disactivate();
    EXPECT_EQ(Fire(mine)->Id(), first + 1);
    EXPECT_EQ(shell->ToString(), "Shell { shellName = Shell_1, shellType = Usual, ownerId = 1 }");
}

TEST_F(ShellFlightTest, TrackedShellsAreListedByOwnerInFiringOrderWhileTheyFly) {
    Battle();
    TestVehicle* other = Spawn(2, 1);
    const auto first = [](TestVehicle* owner) { return Shell::SelectFirstShellOrDefault<Shell>(owner->data->playerId); };
    // The two owners' shots are interleaved, so a list that ignored the owner would give the wrong
    // first shell for player 2.
    Shell* mineEarly = Fire(mine);
    Shell* others = Fire(other);
    Shell* mineLate = Fire(mine);
    EXPECT_EQ(first(mine), mineEarly);
    EXPECT_EQ(first(other), others);
    mineEarly->Disactivate();
    // Once the earliest shell is gone the owner's next one moves up, and the other owner's entry
    // is not affected.
    EXPECT_EQ(first(mine), mineLate);
    EXPECT_EQ(first(other), others);
    others->Disactivate();
    EXPECT_EQ(first(other), nullptr);
    mineLate->Disactivate();
    EXPECT_EQ(first(mine), nullptr);
}

}  // namespace
