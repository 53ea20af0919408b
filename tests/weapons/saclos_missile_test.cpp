// The command-guided missiles on a physics fixture: the guidance (facing the point after a short
// launch, straight first after a long one, the overshoot cut, the availability latch), what ends
// each class's flight, the owner's single flare, the interception roll, the damage from the
// resolving client and the missile alarm.
#include "src/weapons/saclos_missile.h"

#include "platform/engine/random.h"
#include "src/data/records/non_consumable_info.h"
#include "src/weapons/flare_vy.h"
#include "src/weapons/saclos_missile_vy.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "tests/weapons/item_fixture.h"

namespace {

using kr_test::TestVehicle;

class SaclosTest : public kr_test::ItemTest {
protected:
    SaclosTest() {
        GameData::SetCurrentGame(Game::Vyndral);
        // With a factor of 0 only a draw of 0 can intercept. Tests that need a certain
        // interception write the record again with 1 before they fire.
        ServerRecord(0.0f);
        mine->hitMask = Mask({"Default", "Terrain", "Enemy", "Bot1"});
        target = SpawnBot(901, 2);
    }
    // Record 2: 50 a second, and the missiles' interception factor.
    static void ServerRecord(float interception) {
        // The whole map is replaced, so a second call leaves no trace of the earlier factor. The
        // key 2 has to match the record's own id.
        GameData::nonConsumableInfos = std::make_unique<std::map<std::int32_t, std::shared_ptr<NonConsumableInfo>>>();
        auto record = std::make_shared<NonConsumableInfo>(
            Json{{"id", 2}, {"name", "saclos"}, {"prefabName", "Shell_SACLOSMissile"}, {"interceptionProbability", interception},
                 {"flightDistance", 1500}, {"flightSpeed", 50}, {"captureTime", 1}, {"reloadTime", 1}});
        (*GameData::nonConsumableInfos)[2] = record;
    }
    // A missile of `owner` at the bot, fired from `at` along `forward`, 1 unit a frame of 0.02 s.
    template <class T = SACLOSMissile>
    T* Fire(VehicleController& owner, engine::Vector3 at, engine::Vector3 forward = engine::Vector3::forward(),
            std::int32_t victimId = 901) {
        engine::GameObject* object = engine::GameObject::Create("Shell_SACLOSMissile");
        // The object stays inactive while its place, heading and turn speeds are set. Activate
        // comes last, so the launch is judged from the final position and direction.
        object->SetActive(false);
        object->transform()->SetPosition(at);
        object->transform()->SetRotation(engine::Quaternion::LookRotation(forward));
        auto* missile = object->AddComponent<T>();
        // Equal bounds fix the turn rate at 90 degrees a second, which is 1.8 degrees in a frame
        // of 0.02 s. The test of the long launch measures exactly that.
        missile->rotationMinSpeed = 90.0f;
        missile->rotationMaxSpeed = 90.0f;
        missile->Activate(owner, 40, 0, victimId, ShellType::Missile_SACLOS);
        return missile;
    }
    // A flare of `ownerId` (none for -1) with a 1-unit box at `at` on "Default".
    FlareVY* Flare(engine::Vector3 at, std::int32_t ownerId, float probability = 1.0f) {
        // Each call rewrites the shared flare record, so the probability has to be written before
        // this flare is set up from it.
        Record(fmt::format(R"("flightDistance": 0, "interceptionProbability": {0})", probability), "Flare", 100.0f);
        auto* flare = Add<FlareVY>(at);
        flare->gameObject()->AddComponent<physics::BoxCollider>();
        // For -1 the set-up is skipped altogether, and the flare lies there as a collider and
        // component without an owner.
        if (ownerId >= 0) {
            EXPECT_TRUE(SetUp(*flare, InstantiationDataConsumable::Create(ownerId, kItemId)->GetObjectArray(), Me()));
        }
        return flare;
    }
    // The angle in degrees between the missile's nose and the line from it to the aim point; 0
    // means it points exactly there.
    static float AimError(const Shell& missile, engine::Vector3 aim) {
        return engine::Vector3::Angle(missile.transform()->forward(), aim - missile.transform()->position());
    }
    void Steps(int count) { Frames(count, 0.02f); }

    TestVehicle* target = nullptr;
};

TEST_F(SaclosTest, WithinThirtyItFacesThePointEveryFrameBeyondItFliesStraightFirst) {
    // The point is about 22.4 units off, inside the limit of 30, and about 27 degrees to the side.
    // A turn of 1.8 degrees a frame could not close that in one step, so passing proves that the
    // missile faces the point directly.
    target->transform()->SetPosition({10, 0, 20});
    SACLOSMissile* near = Fire(*mine, {0, 0, 0});
    for (int frame = 0; frame < 5; ++frame) {
        // Moving the target half a unit shifts its bearing by about a degree, so a missile that
        // kept last frame's heading would miss the tolerance of 0.2.
        target->transform()->SetPosition(target->transform()->position() + engine::Vector3{0.5f, 0, 0});
        Steps(1);
        EXPECT_LT(AimError(*near, target->transform()->position()), 0.2f) << frame;
    }
    // Now the point is about 117 units off and 31 degrees to the left, so the launch counts as a
    // long one.
    target->transform()->SetPosition({-60, 0, 100});
    SACLOSMissile* far = Fire(*mine, {0, 0, 0});
    Steps(3);
    EXPECT_LT(engine::Vector3::Angle(far->transform()->forward(), engine::Vector3::forward()), 0.01f)
        << "2 of 2.5 flown: still straight";
    // The fourth frame brings the first turn, limited by the rate: 90 * 0.02 = 1.8 degrees of the
    // 31 needed.
    Steps(1);
    EXPECT_NEAR(engine::Vector3::Angle(far->transform()->forward(), engine::Vector3::forward()), 1.8f, 0.01f);
}

TEST_F(SaclosTest, AStepPastThePointIsCutToTheStepOntoIt) {
    target->transform()->SetPosition({0, 0, 2});
    SACLOSMissile* missile = Fire(*mine, {0, 0, 0});
    // The owner's speed adds to the missile's own: (50 + 250) * 0.02 = 6. Uncut, the step would
    // end at z = 6 instead of on the point at z = 2.
    missile->SetOwnerSpeed(250.0f);  // 6 a frame: it would end 4 past the point, farther than it is now
    Steps(1);
    EXPECT_NEAR(engine::Vector3::Distance(missile->transform()->position(), {0, 0, 2}), 0.0f, 1e-4f);
}

// The aircraft sets the aim point after `Activate`: a pooled missile must not measure its next
// launch with that point.
TEST_F(SaclosTest, APooledMissileStartsItsNextFlightAsANewOne) {
    target->transform()->SetPosition({10, 0, 20});
    SACLOSMissile* missile = Fire(*mine, {0, 0, 0});
    // This point is 200 units off. If it survived into the next flight, that launch would count as
    // long and go straight at first, about 27 degrees away from the target.
    missile->SetAimPoint({0, 0, 200});
    Steps(1);
    missile->Disactivate();
    // The object is reused where its last flight left it, so position and heading are put back
    // before Activate measures the new launch.
    missile->transform()->SetPosition({0, 0, 0});
    missile->transform()->SetRotation(engine::Quaternion::identity());
    missile->Activate(*mine, 40, 0, 901, ShellType::Missile_SACLOS);
    Steps(1);
    EXPECT_LT(AimError(*missile, target->transform()->position()), 0.2f)
        << "a launch within 30 of the point faces it at once";
}

TEST_F(SaclosTest, ATargetSeenUnavailableOnceIsNotSteeredAtAgainInThatFlight) {
    target->transform()->SetPosition({-60, 0, 100});
    SACLOSMissile* missile = Fire(*mine, {0, 0, 0});
    // Five frames take the missile past its straight stretch, so it is already turning towards the
    // target when the target drops out.
    Steps(5);
    // The target is unavailable for a single frame only. That is enough to end the steering for
    // the rest of the flight, although the flag is true again afterwards.
    target->isAvailable = false;
    Steps(1);
    target->isAvailable = true;
    // The full turn is about 31 degrees and only a few of them are done by now, so a missile that
    // resumed steering would visibly leave this heading.
    const engine::Vector3 heading = missile->transform()->forward();
    Steps(5);
    EXPECT_FALSE(missile->TargetIsAvailable());
    EXPECT_LT(engine::Vector3::Angle(missile->transform()->forward(), heading), 0.01f);
}

TEST_F(SaclosTest, WithinFifteenItStrikesItsTargetFromTheResolvingClientOnly) {
    target->transform()->SetPosition({0, 0, 40});
    SACLOSMissile* own = Fire(*mine, {0, 0, 0});
    // The distance flown lags one unit behind the frames run: 25 frames cover 24 of the 40 units
    // and leave 16. Three more leave 13, under the limit of 15.
    Steps(25);
    EXPECT_FALSE(own->IsExploded()) << "16 away";
    Steps(3);
    EXPECT_TRUE(own->IsExploded()) << "closer than 15";
    // This has to stop the test on failure, since the next lines index the first entry.
    ASSERT_EQ(damages.size(), 1u);
    EXPECT_EQ(damages[0].victim, 901);
    EXPECT_EQ(damages[0].shellType, 2);
    TestVehicle* remote = Remote();
    // Launched 4 units short of the target, the peer's missile is within range from its first
    // frame. It must explode here too, yet add no entry to the damages.
    SACLOSMissile* theirs = Fire(*remote, {0, 0, 36});
    Steps(1);
    EXPECT_TRUE(theirs->IsExploded());
    EXPECT_EQ(damages.size(), 1u) << "the peer's missile is resolved on its own client";
}

TEST_F(SaclosTest, TheGeneralMissilePassesTerrainAndOtherVehiclesTheTitlesOneExplodesOnTerrain) {
    target->transform()->SetPosition({0, 0, 100});
    // The wall spans z = 9.5 to 10.5 and the other vehicle stands behind it at z = 20, so 25
    // frames carry the general missile through both.
    Wall({0, 0, 10}, {10, 10, 1});
    TestVehicle* other = SpawnBot(902, 2);
    Body(other, {0, 0, 20}, "Bot1");
    SACLOSMissile* general = Fire(*mine, {0, 0, 0});
    SACLOSMissileVY* titles = Fire<SACLOSMissileVY>(*mine, {0, 0, 0});
    Steps(25);
    EXPECT_FALSE(general->IsExploded());
    EXPECT_TRUE(titles->IsExploded());
    EXPECT_TRUE(damages.empty());
    // Starting at z = 15, beyond the wall, this missile has only the vehicle in its way; ten
    // frames take it past z = 20.
    SACLOSMissileVY* pastVehicles = Fire<SACLOSMissileVY>(*mine, {0, 0, 15});
    Steps(10);
    EXPECT_FALSE(pastVehicles->IsExploded()) << "through the other vehicle";
}

TEST_F(SaclosTest, TheOwnersSingleFlareIsIgnoredTwoEntriesAreRolled) {
    // A factor of 1 with flares of probability 1 makes every draw from 0 to 99 an interception, so
    // the result does not depend on chance.
    ServerRecord(1.0f);
    target->transform()->SetPosition({0, 0, 100});
    Flare({0, 0, 5}, mine->data->playerId);
    SACLOSMissile* missile = Fire(*mine, {0, 0, 0});
    Steps(8);
    EXPECT_FALSE(missile->IsExploded()) << "past its owner's own flare";
    Flare({0, 0, 15}, mine->data->playerId);
    // The second flare's box overlaps the first, so the missile meets two at once. The exemption
    // for the owner's flare covers a lone one only, and the roll takes place.
    Flare({0.5f, 0, 15}, -1);
    Steps(8);
    EXPECT_TRUE(missile->IsExploded());
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "Rocket has intercepted!!!"));
    // The text carries both factors of the roll, and the check is literal, including the two
    // spaces before the first 1.
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "SACLOSMissile:  1 / FlareVY: 1"));
    EXPECT_TRUE(damages.empty());
}

TEST_F(SaclosTest, AFailedRollStillEndsTheGeneralMissileButNotTheTitlesOne) {
    target->transform()->SetPosition({0, 0, 100});
    Flare({0, 0, 5}, -1);  // p 1, q 0: only a draw of 0 intercepts
    engine::Random::InitState(1);
    ASSERT_NE(engine::Random::Range(0, 100), 0) << "a seed whose first two draws are not 0";
    ASSERT_NE(engine::Random::Range(0, 100), 0);
    // Seeding again rewinds the generator, so the two missiles get the very draws checked above.
    // Any other draw placed between here and the steps would shift them and void that check.
    engine::Random::InitState(1);
    SACLOSMissile* general = Fire(*mine, {0, 0, 0});
    SACLOSMissileVY* titles = Fire<SACLOSMissileVY>(*mine, {0, 0, 0});
    Steps(8);
    // The same failed roll has two outcomes: the general missile ends without the interception
    // message, while the titles' one flies on.
    EXPECT_TRUE(general->IsExploded());
    EXPECT_FALSE(log.ContainsPart(engine::LogLevel::Error, "Rocket has intercepted!!!"));
    EXPECT_FALSE(titles->IsExploded());
}

TEST_F(SaclosTest, TheInterceptionRuleInSinglePrecision) {
    struct Row {
        float p, q;
        std::int32_t r;
        bool intercepted;
    };
    // The rows fit the rule that a draw intercepts when it is not above 100 * p * q. For 0.5 and
    // 0.5 the bound is 25, and 25 itself still counts; for 0.29 and 1 it is 29, so 30 fails.
    for (const Row row : {Row{1.0f, 0.0f, 0, true}, Row{1.0f, 0.0f, 1, false}, Row{1.0f, 1.0f, 99, true},
                          Row{0.3f, 1.0f, 30, true}, Row{0.29f, 1.0f, 30, false}, Row{0.5f, 0.5f, 25, true}}) {
        SCOPED_TRACE(row.r);
        EXPECT_EQ(FlareVY::Intercepts(row.p, row.q, row.r), row.intercepted);
    }
}

TEST_F(SaclosTest, TheAlarmRingsOnEveryClientButTheShootersAndEndsAtTheExplosion) {
    // At 10 units the target is already within striking range, so one frame covers both the launch
    // and the explosion.
    target->transform()->SetPosition({0, 0, 10});
    Fire(*mine, {0, 0, 0});
    Steps(1);
    // The shooter's client never hears the alarm start, but the explosion still reports its end.
    EXPECT_EQ(alarms, (std::vector<std::pair<std::int32_t, bool>>{{901, false}})) << "the shooter's own client";
    alarms.clear();
    Fire(*Remote(), {0, 0, 0});
    Steps(1);
    EXPECT_EQ(alarms, (std::vector<std::pair<std::int32_t, bool>>{{901, true}, {901, false}}));
}

TEST_F(SaclosTest, WithoutItsTargetItExplodesAtOnceAndIsNotShown) {
    // No frame is run after this: the missing target is found inside Activate, which ends the
    // missile before it is ever shown.
    SACLOSMissile* missile = Fire(*mine, {0, 0, 0}, engine::Vector3::forward(), 55);
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "Cannot guide missile. Target is null!"));
    EXPECT_TRUE(missile->IsExploded());
    EXPECT_FALSE(missile->gameObject()->activeSelf());
}

// In the helicopter title every client's copy of a guided missile tells its state: armed at the
// launch and put away at its end, with its target, its shooter, its kind and one id for both; a missile
// without a target tells nothing.
TEST_F(SaclosTest, AnotherHelicoptersMissileOnThisClientAnnouncesItsArmingAndItsEnd) {
    GameData::SetCurrentGame(Game::Gorvint);
    std::vector<EventInfo_BIIII> states;
    struct Listener {
        std::vector<EventInfo_BIIII>* into;
        // The payload is copied, because it belongs to the sender and the checks run long after
        // the event.
        void OnState(EventId, EventInfo* info) { into->push_back(*dynamic_cast<EventInfo_BIIII*>(info)); }
    } listener{&states};
    Dispatcher::Subscribe(EventId::ShellStateChanged, {&listener, &Listener::OnState}, 3);
    target->transform()->SetPosition({0, 0, 10});
    TestVehicle* shooter = Remote();
    SACLOSMissile* missile = Fire(*shooter, {0, 0, 0});
    // The target is 10 units away, so the flight is over well within these frames and both
    // messages have arrived.
    Steps(30);
    Fire(*shooter, {0, 0, 0}, engine::Vector3::forward(), 55);
    Steps(2);
    // The listener is a local object, so it is withdrawn before the checks: a failing ASSERT
    // leaves the function at once and would otherwise leave the dispatcher with a dangling
    // pointer.
    Dispatcher::Unsubscribe(EventId::ShellStateChanged, {&listener, &Listener::OnState});

    EXPECT_FALSE(missile->gameObject()->activeSelf()) << "the missile did not end";
    ASSERT_EQ(states.size(), 2u) << "one arming and one end, none for the missile without a target";
    for (const auto& [state, armed] : {std::pair{states[0], true}, std::pair{states[1], false}}) {
        EXPECT_EQ(state.bool1, armed);
        EXPECT_EQ(state.int1, 901) << "the target";
        EXPECT_EQ(state.int2, shooter->data->playerId) << "the shooter";
        EXPECT_EQ(state.int3, static_cast<std::int32_t>(ShellType::Missile_SACLOS));
    }
    // The fourth number is compared only between the two messages, so its actual value is free as
    // long as arming and end share it.
    EXPECT_EQ(states[1].int4, states[0].int4) << "the end names the missile the arming named";
}

}  // namespace
