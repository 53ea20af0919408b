// The grenade launcher on a physics fixture: the salvo's timing, arming, the owner's own layer,
// one damage event per vehicle per grenade, the flight time of a long throw, and the launcher's
// removal by its owner once every grenade has gone off.
#include "src/weapons/grenade_launcher.h"

#include "platform/engine/object_template.h"
#include "platform/engine/time.h"
#include "src/weapons/grenade.h"
#include "tests/weapons/item_fixture.h"

namespace {

using kr_test::DamageEvent;
using kr_test::TestVehicle;

class GrenadeLauncherTest : public kr_test::ItemTest {
protected:
    GrenadeLauncherTest() {
        Body(mine, {0, 1, 0}, "Player");
        mine->SetOwnLayer(engine::LayerMask::NameToLayer("Player"));
        mine->hitMask = Mask({"Terrain", "Player", "Enemy", "Bot1"});
        Dispatcher::Subscribe(EventId::MyTankShots, {this, &GrenadeLauncherTest::OnShot}, 3);
    }
    void TearDown() override {
        Dispatcher::Unsubscribe(EventId::MyTankShots, {this, &GrenadeLauncherTest::OnShot});
        ItemTest::TearDown();
    }
    void OnShot(EventId /*id*/, EventInfo* info) {
        if (const auto* shot = dynamic_cast<const EventInfo_I*>(info); shot != nullptr && shot->int1 == 6) {
            throws.push_back(engine::Time::time() - start);
        }
    }
    // A grenade: a body with a trigger sphere.
    static std::shared_ptr<engine::ObjectTemplate> GrenadeTemplate(float speed) {
        return std::make_shared<engine::ObjectTemplate>(
            Json{{"name", "Grenade"},
                 {"components", Json::array({{{"type", "Rigidbody"}},
                                             {{"type", "SphereCollider"}, {"fields", {{"isTrigger", true}}}},
                                             {{"type", "Grenade"}, {"fields", {{"speed", speed}}}}})}},
            "test");
    }
    // A launcher of the local player's aimed at the origin of `target`, its grenades of `speed`.
    GrenadeLauncher* Launch(const TestVehicle* target, float arming, float speed = 185.0f) {
        Record(fmt::format(R"("activationTime": {0}, "activationRadius": 0.5, "radius": 6, "modifier": 2, "value": 25)",
                           arming),
               "GrenadeLauncher");
        auto* launcher = Add<GrenadeLauncher>();
        launcher->grenadePrefab = GrenadeTemplate(speed);
        start = engine::Time::time();
        EXPECT_TRUE(SetUp(*launcher, Aimed(mine->data->playerId, target->data->playerId), Me()));
        return launcher;
    }
    // Runs physics steps until a damage event arrives or `seconds` pass; the time it arrived.
    float UntilDamage(float seconds) {
        for (float t = 0.0f; t < seconds; t += 0.02f) {
            Frames(1, 0.02f);
            if (!damages.empty()) return engine::Time::time() - start;
        }
        return -1.0f;
    }

    std::vector<float> throws;
    float start = 0.0f;
};

TEST_F(GrenadeLauncherTest, ThreeThrowsAThirdOfASecondApartAndTheLauncherGoesWhenAllHaveGoneOff) {
    TestVehicle* bot = SpawnBot(901);
    Body(bot, {40, 0, 0}, "Bot1");
    const engine::Ref<GrenadeLauncher> launcher = Launch(bot, 0.0f);
    Frames(50, 0.02f);
    ASSERT_EQ(throws.size(), 3u);
    EXPECT_FLOAT_EQ(throws[0], 0.0f);
    EXPECT_NEAR(throws[1], 0.33f, 0.021f);
    EXPECT_NEAR(throws[2], 0.66f, 0.021f);
    EXPECT_EQ(damages.size(), 3u) << "one event per grenade for the bot";
    EXPECT_FALSE(launcher);
}

TEST_F(GrenadeLauncherTest, AGrenadeTouchingBeforeItArmsPassesAndGoesOffAtTheNextStepOnceArmed) {
    TestVehicle* bot = SpawnBot(901);
    Body(bot, {10, 0, 0}, "Bot1");
    engine::GameObject* turret = Wall({10, 0.5f, 0}, {1, 1, 1}, "Bot1");
    turret->transform()->SetParent(bot->transform(), true);
    // At 20 a second the grenade reaches the bot's box at about 0.45 s and is inside it at 0.5 s.
    Launch(bot, 0.5f, 20.0f);
    const float exploded = UntilDamage(1.0f);
    EXPECT_GT(exploded, 0.5f);
    EXPECT_LE(exploded, 0.541f);
    EXPECT_EQ(damages, (std::vector<DamageEvent>{{901, 25, mine->data->playerId, 6}}))
        << "one event for a vehicle of two colliders, none for the owner out of range";
}

TEST_F(GrenadeLauncherTest, ItsOwnVehicleNeverSetsItOffYetIsDamagedInRange) {
    TestVehicle* bot = SpawnBot(901);
    Body(bot, {4, 0, 0}, "Bot1");
    Launch(bot, 0.0f, 20.0f);  // armed at once, and thrown from inside the owner's own box
    Frames(1, 0.02f);
    EXPECT_TRUE(damages.empty());
    UntilDamage(1.0f);
    ASSERT_EQ(damages.size(), 2u);
    EXPECT_EQ(damages[0].victim, mine->data->playerId);
    EXPECT_EQ(damages[1].victim, 901);
}

TEST_F(GrenadeLauncherTest, AThrowAt185OnLevelGroundLandsInAboutASecond) {
    Wall({92, -0.5f, 0}, {400, 1, 20});
    TestVehicle* bot = SpawnBot(901);
    Body(bot, {185, 1, 0}, "Bot1");  // aimed at the middle of its body, level with the launcher
    Launch(bot, 0.5f);
    const float landed = UntilDamage(2.0f);
    EXPECT_NEAR(landed, 1.0f, 0.06f);
}

TEST_F(GrenadeLauncherTest, AnotherClientsLauncherShowsItsGrenadesSendsNoDamageAndStays) {
    TestVehicle* remote = Remote();
    Body(remote, {0, 1, -20}, "Enemy");
    remote->hitMask = Mask({"Terrain", "Player", "Enemy", "Bot1"});
    Record(R"("activationTime": 0, "activationRadius": 0.5, "radius": 6, "modifier": 2, "value": 25)", "GrenadeLauncher");
    auto* copy = Add<GrenadeLauncher>();
    copy->grenadePrefab = GrenadeTemplate(185.0f);
    const engine::Ref<GrenadeLauncher> held = copy;
    ASSERT_TRUE(SetUp(*copy, Aimed(remote->data->playerId, mine->data->playerId), peer->Actor()));
    Frames(60, 0.02f);
    EXPECT_TRUE(damages.empty());
    EXPECT_TRUE(held) << "until its owner's removal arrives";
}

TEST_F(GrenadeLauncherTest, WithoutItsTargetItLogsAndThrowsSeventyFiveAhead) {
    Record(R"("activationTime": 0, "activationRadius": 0.5, "radius": 6)", "GrenadeLauncher");
    auto* launcher = Add<GrenadeLauncher>();
    EXPECT_TRUE(SetUp(*launcher, Aimed(mine->data->playerId, 55), Me()));
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "Cannot guide grenade launcher. Target is null!"));
    EXPECT_EQ(launcher->AimPosition(), (engine::Vector3{0, 1, 75}));
}

TEST_F(GrenadeLauncherTest, TheThrowReachesItsPointUnderGravityInTheGivenTime) {
    const engine::Vector3 from{1, 2, 3};
    const engine::Vector3 to{31, -2, -37};
    const float t = 1.5f;
    const engine::Vector3 v = Grenade::CalculateThrowForce(from, to, t);
    const engine::Vector3 reached = from + v * t + engine::Vector3{0, -9.81f, 0} * (0.5f * t * t);
    EXPECT_NEAR(engine::Vector3::Distance(reached, to), 0.0f, 1e-3f);
}

}  // namespace
