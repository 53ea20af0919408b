// The naval title's torpedo on a physics fixture at the water line: homing at once after a short
// launch and straight on once its target is gone, what its sphere may strike, the end of its run,
// and, with the peer as the victim's client, the early removal of only the torpedo whose damage
// was confirmed.
#include "src/weapons/torpedo_dq.h"

#include "platform/engine/mathf.h"
#include "tests/weapons/item_fixture.h"

namespace {

using kr_test::DamageEvent;
using kr_test::TestVehicle;

class TorpedoTest : public kr_test::ItemTest {
protected:
    TorpedoTest() {
        GameData::SetCurrentGame(Game::Dolquay);
        Record(R"("modifier": 2, "value": 30, "flightSpeed": 500, "flightDistance": 300)", "Torpedo");
    }
    // A torpedo of the local player's at `targetId`, at 1 unit a frame of 0.02 s; it leaves the
    // owner (at the origin) from (2, -1, 0).
    TorpedoDQ* Launch(std::int32_t targetId, engine::Vector3 aimPoint = {}, std::int32_t ownerId = -1) {
        auto* torpedo = Add<TorpedoDQ>();
        torpedo->speedRange = {50.0f, 50.0f};
        torpedo->speedRotationRange = {90.0f, 90.0f};
        EXPECT_TRUE(SetUp(*torpedo, AimedConsumable(ownerId >= 0 ? ownerId : mine->data->playerId, targetId, aimPoint),
                          Me()));
        return torpedo;
    }
    static float HeadingError(const TorpedoDQ& torpedo, engine::Vector3 aim) {
        engine::Vector3 to = aim - torpedo.transform()->position();
        to.y = 0.0f;
        return engine::Vector3::Angle(torpedo.transform()->forward(), to);
    }
    void Steps(int count) { Frames(count, 0.02f); }
};

TEST_F(TorpedoTest, WithinThirtyItHomesAtOnceBeyondItRunsStraightFirst) {
    TestVehicle* near = SpawnBot(901);
    near->transform()->SetPosition({12, 0, 20});
    TorpedoDQ* homing = Launch(901);
    Steps(1);
    EXPECT_LT(HeadingError(*homing, {12, -1, 20}), 0.1f) << "faces the point in its first frame";
    EXPECT_NEAR(homing->transform()->position().y, -1.0f, 1e-4f) << "level at its running height";

    near->transform()->SetPosition({-60, 0, 100});
    TorpedoDQ* far = Launch(901);
    const engine::Vector3 launched = far->transform()->forward();
    Steps(2);
    EXPECT_LT(engine::Vector3::Angle(far->transform()->forward(), launched), 0.01f) << "its first 2.5 are straight";
    Steps(2);
    EXPECT_GT(engine::Vector3::Angle(far->transform()->forward(), launched), 1.0f);
}

TEST_F(TorpedoTest, OnceItsTargetIsGoneItKeepsItsHeading) {
    TestVehicle* target = SpawnBot(901);
    target->transform()->SetPosition({100, 0, 100});
    TorpedoDQ* torpedo = Launch(901);
    Steps(10);
    target->isAvailable = false;
    Steps(1);
    const engine::Vector3 heading = torpedo->transform()->forward();
    engine::Object::DestroyImmediate(target->gameObject());
    Steps(20);
    EXPECT_LT(engine::Vector3::Angle(torpedo->transform()->forward(), heading), 0.01f);
    EXPECT_FALSE(torpedo->IsExploded());
}

TEST_F(TorpedoTest, ItPassesItsOwnShipAndDamagesATeamMatesInItsWay) {
    Body(mine, {0, 0, 0}, "Player");
    mine->gameObject()->GetComponent<physics::BoxCollider>()->SetSize({6, 2, 6});
    TestVehicle* mate = SpawnBot(901, 1);
    Body(mate, {2, 0, 12}, "Bot1");
    TestVehicle* target = SpawnBot(902, 2);
    target->transform()->SetPosition({2, 0, 25});
    TorpedoDQ* torpedo = Launch(902);
    Steps(3);
    EXPECT_FALSE(torpedo->IsExploded()) << "inside its own ship";
    Steps(15);
    EXPECT_TRUE(torpedo->IsExploded());
    EXPECT_EQ(torpedo->LastHitObject(), TorpedoDQ::HitObject::Ship);
    EXPECT_EQ(damages, (std::vector<DamageEvent>{{901, 30, mine->data->playerId, 2}}));
}

TEST_F(TorpedoTest, OfTwoShipsTouchedAtOnceTheTargetElseTheNearer) {
    struct Row {
        bool aimAtFarther;  // the farther ship is the target; else a third vehicle away is
        std::int32_t victim;
    };
    for (const Row row : {Row{true, 902}, Row{false, 901}}) {
        SCOPED_TRACE(row.aimAtFarther);
        damages.clear();
        TestVehicle* nearer = SpawnBot(901);
        Body(nearer, {0.9f, 0, 11.5f}, "Bot1");
        TestVehicle* farther = SpawnBot(902);
        Body(farther, {3.5f, 0, 11.5f}, "Bot1");
        TestVehicle* away = SpawnBot(903);
        away->transform()->SetPosition({50, 0, 0});
        // Either way the torpedo runs along x = 2 and reaches both boxes in one frame.
        TorpedoDQ* torpedo = row.aimAtFarther ? Launch(902, {-1.5f, 0, 8.5f}) : Launch(903, {-48, 0, 20});
        Steps(12);
        EXPECT_TRUE(torpedo->IsExploded());
        ASSERT_EQ(damages.size(), 1u);
        EXPECT_EQ(damages[0].victim, row.victim);
        for (TestVehicle* vehicle : {nearer, farther, away}) engine::Object::DestroyImmediate(vehicle->gameObject());
    }
}

TEST_F(TorpedoTest, LandExplodesItWithoutDamage) {
    Wall({2, 0, 10}, {10, 4, 2});
    SpawnBot(901)->transform()->SetPosition({2, 0, 20});
    TorpedoDQ* torpedo = Launch(901);
    Steps(10);
    EXPECT_TRUE(torpedo->IsExploded());
    EXPECT_EQ(torpedo->LastHitObject(), TorpedoDQ::HitObject::Other) << "the terrain sound's case";
    EXPECT_TRUE(damages.empty());
}

TEST_F(TorpedoTest, ItsRunEndsAt1500OrAtTheRecordsDistanceButNeverBeyond1500) {
    struct Row {
        bool useServerData;
        float recordDistance;
        float end;
    };
    for (const Row row : {Row{false, 300.0f, 1500.0f}, Row{true, 300.0f, 300.0f}, Row{true, 5000.0f, 1500.0f}}) {
        SCOPED_TRACE(row.recordDistance);
        Record(fmt::format(R"("modifier": 2, "value": 30, "flightSpeed": 500, "flightDistance": {0})", row.recordDistance),
               "Torpedo");
        SpawnBot(901)->transform()->SetPosition({2, 0, 5000});
        auto* torpedo = Add<TorpedoDQ>();
        torpedo->speedRange = {500.0f, 500.0f};
        torpedo->isUseServerData = row.useServerData;
        ASSERT_TRUE(SetUp(*torpedo, AimedConsumable(mine->data->playerId, 901), Me()));
        float lastDistance = 0.0f;
        for (int frame = 0; frame < 400 && !torpedo->IsExploded(); ++frame) {
            lastDistance = torpedo->FlightDistance();
            Steps(1);
        }
        EXPECT_TRUE(torpedo->IsExploded());
        EXPECT_LE(lastDistance, row.end);
        EXPECT_GT(torpedo->FlightDistance(), row.end);
        EXPECT_TRUE(damages.empty());
    }
}

TEST_F(TorpedoTest, WithoutItsTargetItExplodesAtLaunchAndGoesTenSecondsLater) {
    const engine::Ref<TorpedoDQ> torpedo = Launch(55);
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "Cannot guide missile. Target is null!"));
    EXPECT_TRUE(torpedo->IsExploded());
    EXPECT_EQ(torpedo->transform()->position(), (engine::Vector3{2, -1, 0}));
    Frames(99, 0.1f);
    EXPECT_TRUE(torpedo);
    Frames(2, 0.1f);
    EXPECT_FALSE(torpedo);
    EXPECT_TRUE(damages.empty());
}

// Two torpedoes of one owner at the peer's ship: the victim's client confirms the first one's
// damage, which removes that torpedo at once while the second flies on and strikes too.
TEST_F(TorpedoTest, AConfirmationRemovesOnlyTheTorpedoThatStruckAndTheOtherFliesOnAndStrikes) {
    TestVehicle* ship = Remote();
    Body(ship, {2, 0, 20});
    const engine::Ref<TorpedoDQ> first = Launch(ship->data->playerId);
    Steps(10);
    const engine::Ref<TorpedoDQ> second = Launch(ship->data->playerId);
    peer->ClearReceived();
    Steps(9);
    Run(0.1);
    ASSERT_TRUE(first->IsExploded());
    EXPECT_FALSE(second->IsExploded());
    EXPECT_EQ(PeerDamageEvents().size(), 1u);
    Confirm(ship->data->playerId, 30, 2);
    EXPECT_FALSE(first) << "the struck torpedo goes at once";
    ASSERT_TRUE(second);
    EXPECT_FALSE(second->IsExploded()) << "the other flies on";
    Steps(10);
    Run(0.1);
    EXPECT_TRUE(second->IsExploded());
    EXPECT_EQ(PeerDamageEvents().size(), 2u);
    Confirm(ship->data->playerId, 30, 2);
    EXPECT_FALSE(second);
}

TEST_F(TorpedoTest, ABotsTorpedoGoesAtItsConfirmationToo) {
    TestVehicle* ship = Remote();
    Body(ship, {2, 0, 20});
    SpawnBot(905, 1);  // at the origin, driven by this client, the master
    const engine::Ref<TorpedoDQ> torpedo = Launch(ship->data->playerId, {}, 905);
    Steps(20);
    ASSERT_TRUE(torpedo->IsExploded());
    Confirm(ship->data->playerId, 30, 2, 905);
    EXPECT_FALSE(torpedo) << "the damage the bot's torpedo dealt names the bot";
}

TEST_F(TorpedoTest, AConfirmationFromAnotherThanTheVictimsClientCountsForNothing) {
    TestVehicle* ship = SpawnBot(901, 2);
    Body(ship, {2, 0, 20}, "Bot1");
    const engine::Ref<TorpedoDQ> torpedo = Launch(901);
    Steps(20);
    ASSERT_TRUE(torpedo->IsExploded());
    // The bot is the master's (this client's): the peer cannot speak for it.
    Confirm(901, 30, 2);
    EXPECT_TRUE(torpedo);
}

}  // namespace
