// The anti-tank guided missile and its naval and aircraft variants on a physics fixture: steering
// while the target is available, what the sphere strikes, the variants' range ends, water, the
// aircraft variant's alarm, and, with the peer as the victim's client, the early removal of only
// the missile whose damage was confirmed.
#include "src/weapons/atgw_missile.h"

#include "platform/engine/object_template.h"
#include "src/fx/effects/effect_pool_dispatcher.h"
#include "src/fx/scenery/prefabs_collection_data.h"
#include "src/weapons/atgw_missile_dq.h"
#include "src/weapons/atgw_missile_vy.h"
#include "tests/weapons/item_fixture.h"

namespace {

using kr_test::DamageEvent;
using kr_test::TestVehicle;

// Fixture for the three missile types. Frames last 0.02 s, so a speed of 50 is 1 unit a frame and
// a turn rate of 90 is 1.8 degrees; the distances and frame counts in the tests follow from these.
class AtgwTest : public kr_test::ItemTest {
protected:
    AtgwTest() {
        Record(R"("modifier": 2, "value": 35, "flightSpeed": 500, "flightDistance": 300)", "Missile");
        // The "Player" layer is left out of the mask; the test that flies a missile through its
        // own ship puts the ship's body on that layer.
        mine->hitMask = Mask({"Default", "Terrain", "Water", "Enemy", "Bot1"});
    }
    // A missile of the local player's from the origin along +z at `targetId`, 1 unit a frame of 0.02 s.
    template <class T = ATGWMissile>
    T* Launch(std::int32_t targetId, engine::Vector3 aimPoint = {}) {
        auto* missile = Add<T>();
        // Equal minimum and maximum fix the speed, so a missile's place can be worked out from the
        // frame count. The aircraft variant flies by its record instead: 500 x 0.02 = 10 units a
        // frame.
        missile->minSpeed = missile->maxSpeed = 50.0f;
        missile->rotationMinSpeed = missile->rotationMaxSpeed = 90.0f;
        // Only the naval type has these members, so the branch must be dropped at compile time for
        // the others. The ranges and effects are set before `SetUp` runs.
        if constexpr (std::is_same_v<T, ATGWMissileDQ>) {
            missile->speedRange = {50.0f, 50.0f};
            missile->speedRotationRange = {90.0f, 90.0f};
            missile->prefabsCD = NavalEffects();
        }
        EXPECT_TRUE(SetUp(*missile, Aimed(mine->data->playerId, targetId, aimPoint), Me()));
        return missile;
    }
    // Frames until the missile explodes; the distance it had flown a frame before.
    float UntilExploded(const ATGWMissile& missile) {
        float lastDistance = 0.0f;
        // The limit of 400 frames ends the loop for a missile that never explodes, so callers
        // still have to check `IsExploded`.
        for (int frame = 0; frame < 400 && !missile.IsExploded(); ++frame) {
            lastDistance = missile.FlightDistance();
            Steps(1);
        }
        // Together with the distance after the loop this brackets the range end: the returned
        // value must not exceed it and the final one must.
        return lastDistance;
    }
    void Steps(int count) { Frames(count, 0.02f); }
    // The naval missile's struck, water and other explosions, shown by the effect pool.
    std::shared_ptr<PrefabsCollectionData> NavalEffects() {
        // One pool serves all launches of a test, so `Shown` also lists the effects of earlier
        // missiles that are still active.
        if (effects == nullptr) effects = engine::GameObject::Create("Effects")->AddComponent<EffectPoolDispatcher>();
        auto collection = std::make_shared<PrefabsCollectionData>();
        const auto effect = [](const char* name) {
            return std::make_shared<engine::ObjectTemplate>(Json{{"name", name}}, "test");
        };
        collection->prefabsArray = {{PrefabsCollectionEnum::Hit, effect("Hit")},
                                    {PrefabsCollectionEnum::WaterExplosion, effect("Splash")},
                                    {PrefabsCollectionEnum::Explosion, effect("Boom")}};
        return collection;
    }
    // The names of the effects shown so far.
    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        for (int i = 0; effects != nullptr && i < effects->transform()->childCount(); ++i) {
            engine::GameObject* shown = effects->transform()->GetChild(i)->gameObject();
            // Cuts the suffix an instance's name carries from its first bracket on; a name without
            // one is kept whole, since `substr` accepts `npos` as the length.
            if (shown->activeSelf()) names.push_back(shown->name().substr(0, shown->name().find('(')));
        }
        return names;
    }

    EffectPoolDispatcher* effects = nullptr;
};

TEST_F(AtgwTest, ARespawnedTargetIsSteeredAtAgain) {
    TestVehicle* target = SpawnBot(901, 2);
    // The target lies about 31 degrees to the left. Ten frames turn the missile by at most 18, so
    // it is still off course when the target becomes unavailable, and a missing turn can be told
    // from a finished one.
    target->transform()->SetPosition({-60, 0, 100});
    ATGWMissile* missile = Launch(901);
    Steps(10);
    target->isAvailable = false;
    Steps(1);
    const engine::Vector3 heading = missile->transform()->forward();
    Steps(5);
    EXPECT_LT(engine::Vector3::Angle(missile->transform()->forward(), heading), 0.01f) << "no turn while unavailable";
    target->isAvailable = true;
    Steps(1);
    // One frame of turning at the full rate: 90 x 0.02 = 1.8 degrees.
    EXPECT_NEAR(engine::Vector3::Angle(missile->transform()->forward(), heading), 1.8f, 0.01f);
}

TEST_F(AtgwTest, AnotherVehicleStruckOnTheWayTakesTheDamageTerrainNone) {
    SpawnBot(901, 2)->transform()->SetPosition({0, 0, 100});
    TestVehicle* other = SpawnBot(902, 2);
    Body(other, {0, 0, 10}, "Bot1");
    ATGWMissile* missile = Launch(901);
    // Twelve units of flight pass the body at z 10 but stay far short of the target at z 100.
    Steps(12);
    EXPECT_TRUE(missile->IsExploded());
    EXPECT_EQ(damages, (std::vector<DamageEvent>{{902, 35, mine->data->playerId, 5}}));

    damages.clear();
    // Removed at once so that its collider cannot be struck in place of the wall, which takes the
    // same spot.
    engine::Object::DestroyImmediate(other->gameObject());
    Wall({0, 0, 10}, {10, 10, 1});
    ATGWMissile* walled = Launch(901);
    Steps(12);
    EXPECT_TRUE(walled->IsExploded());
    EXPECT_TRUE(damages.empty());
}

TEST_F(AtgwTest, TheGeneralMissileEndsOnlyFartherThan1500FromItsPoint) {
    SpawnBot(901, 2)->transform()->SetPosition({0, 0, 1350});
    ATGWMissile* missile = Launch(901, {0, 0, 0});
    // Set after the launch to replace the speed given there. The target is 1350 away, then 1450,
    // then 1550, which is over the limit. Only 200 units are flown by then, so the distance to the
    // point ends the flight and not the path length.
    missile->minSpeed = missile->maxSpeed = -5000.0f;  // away from the point, 100 a frame
    Steps(1);
    EXPECT_FALSE(missile->IsExploded()) << "1450 away";
    Steps(1);
    EXPECT_TRUE(missile->IsExploded());
}

TEST_F(AtgwTest, TheNavalVariantEndsAtItsRecordsDistanceOr1500) {
    GameData::SetCurrentGame(Game::Dolquay);
    struct Row {
        bool useServerData;
        float recordDistance;
        float end;
    };
    // Without server data the record's 300 is ignored and 1500 holds; with it the record's
    // distance holds, but 5000 is cut to 1500.
    for (const Row row : {Row{false, 300.0f, 1500.0f}, Row{true, 300.0f, 300.0f}, Row{true, 5000.0f, 1500.0f}}) {
        SCOPED_TRACE(row.recordDistance);
        Record(fmt::format(R"("modifier": 2, "value": 35, "flightSpeed": 500, "flightDistance": {0})", row.recordDistance),
               "Missile");
        SpawnBot(901, 2)->transform()->SetPosition({0, 0, 5000});
        auto* missile = Add<ATGWMissileDQ>();
        // `Launch` is not used because its speed of 50 would cover only 400 units in the 400
        // frames of `UntilExploded`. At 500 the missile makes 10 a frame and passes 1500 after
        // about 150.
        missile->speedRange = {500.0f, 500.0f};
        missile->isUseServerData = row.useServerData;
        ASSERT_TRUE(SetUp(*missile, Aimed(mine->data->playerId, 901), Me()));
        const float lastDistance = UntilExploded(*missile);
        EXPECT_TRUE(missile->IsExploded());
        EXPECT_LE(lastDistance, row.end);
        EXPECT_GT(missile->FlightDistance(), row.end);
    }
}

TEST_F(AtgwTest, TheNavalVariantInWaterOnlyMakesASplashAShipInTheWaterIsStruck) {
    GameData::SetCurrentGame(Game::Dolquay);
    SpawnBot(901, 2)->transform()->SetPosition({0, 0, 100});
    Wall({0, -0.5f, 0}, {40, 1, 400}, "Water");
    // The water's top is at y 0 (centre -0.5, height 1), so the shooter is raised to 2 to launch
    // from above it.
    mine->transform()->SetPosition({0, 2, 0});
    ATGWMissileDQ* splash = Launch<ATGWMissileDQ>(901, {0, -30, 0});  // diving toward the water
    Steps(40);
    ASSERT_TRUE(splash->IsExploded());
    EXPECT_EQ(splash->LastHitObject(), ATGWMissileDQ::HitObject::Water);
    EXPECT_NE(splash->CheckRayHit().collider, nullptr) << "the water effect's point";
    EXPECT_EQ(Shown(), std::vector<std::string>{"Splash"});
    EXPECT_TRUE(damages.empty());

    TestVehicle* ship = SpawnBot(902, 2);
    Body(ship, {0, 0, 10}, "Bot1");
    // Three units up and down from its centre, the hull reaches below the water's surface and
    // above the missile's height of 2, so it is in the water and in the missile's way.
    ship->gameObject()->GetComponent<physics::BoxCollider>()->SetSize({2, 6, 2});
    ATGWMissileDQ* struck = Launch<ATGWMissileDQ>(901, {0, 2, 0});
    Steps(12);
    ASSERT_TRUE(struck->IsExploded());
    EXPECT_EQ(struck->LastHitObject(), ATGWMissileDQ::HitObject::Ship);
    // The splash of the first missile is still active, so it comes before the new hit.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Splash", "Hit"}));
    EXPECT_EQ(damages, (std::vector<DamageEvent>{{902, 35, mine->data->playerId, 5}}));
}

TEST_F(AtgwTest, TheNavalVariantFliesOnThroughItsOwnShip) {
    GameData::SetCurrentGame(Game::Dolquay);
    Body(mine, {0, 0, 0}, "Player");
    // The hull reaches from z -4 to 4 around the launch point. Five frames carry the missile 5
    // units, out through the front face.
    mine->gameObject()->GetComponent<physics::BoxCollider>()->SetSize({4, 4, 8});
    SpawnBot(901, 2)->transform()->SetPosition({0, 0, 100});
    ATGWMissileDQ* missile = Launch<ATGWMissileDQ>(901);
    Steps(5);
    EXPECT_FALSE(missile->IsExploded());
    EXPECT_EQ(missile->LastHitObject(), ATGWMissileDQ::HitObject::None);
}

TEST_F(AtgwTest, TheAircraftVariantDamagesAnotherAircraftOnItsWayAndRingsItsTargetsAlarm) {
    GameData::SetCurrentGame(Game::Vyndral);
    SpawnBot(901, 2)->transform()->SetPosition({0, 0, 100});
    TestVehicle* other = SpawnBot(902, 2);
    Body(other, {0, 0, 10}, "Bot1");
    ATGWMissileVY* missile = Launch<ATGWMissileVY>(901);
    EXPECT_EQ(alarms, (std::vector<std::pair<std::int32_t, bool>>{{901, true}})) << "the shooter's client too";
    Steps(1);  // 10 a frame: the record's speed
    EXPECT_TRUE(missile->IsExploded());
    EXPECT_EQ(missile->LastHitObject(), ATGWMissileVY::HitObject::Flight);
    EXPECT_EQ(damages, (std::vector<DamageEvent>{{902, 35, mine->data->playerId, 5}}));
    // The alarm belongs to the target, 901, and is ended for it even though the missile struck
    // 902.
    EXPECT_EQ(alarms, (std::vector<std::pair<std::int32_t, bool>>{{901, true}, {901, false}}));
}

TEST_F(AtgwTest, TheAircraftVariantEndsAtThriceItsRecordsDistanceAndKeepsTheAlarmUntilItGoes) {
    GameData::SetCurrentGame(Game::Vyndral);
    struct Row {
        float recordDistance;
        float end;
        bool alarmToTheEnd;  // ended inside the guidance step
    };
    // Three times 100 gives 300; three times 1000 would be 3000 and is held to 1500.
    for (const Row row : {Row{100.0f, 300.0f, true}, Row{1000.0f, 1500.0f, false}}) {
        SCOPED_TRACE(row.recordDistance);
        alarms.clear();
        Record(fmt::format(R"("modifier": 2, "value": 35, "flightSpeed": 500, "flightDistance": {0})", row.recordDistance),
               "Missile");
        SpawnBot(901, 2)->transform()->SetPosition({0, 0, 5000});
        // A `Ref` and not a plain pointer, because the missile is destroyed within the test and
        // the handle then has to read as empty.
        const engine::Ref<ATGWMissileVY> missile = Launch<ATGWMissileVY>(901);
        const float lastDistance = UntilExploded(*missile);
        EXPECT_LE(lastDistance, row.end);
        EXPECT_GT(missile->FlightDistance(), row.end);
        EXPECT_EQ(missile->AlarmRaised(), row.alarmToTheEnd);
        // 101 frames of 0.1 s make 10.1 s, just past the removal. In the first row the alarm was
        // still raised after the explosion, so its end is sent only in this stretch.
        Frames(101, 0.1f);
        EXPECT_FALSE(missile) << "removed 10 s after its explosion";
        EXPECT_EQ(alarms, (std::vector<std::pair<std::int32_t, bool>>{{901, true}, {901, false}}));
    }
}

// Two missiles of one owner at the peer's vehicle: the victim's client confirms the first one's
// damage, which removes that missile at once while the second flies on and strikes too.
TEST_F(AtgwTest, AConfirmationRemovesOnlyTheMissileThatStruckAndTheOtherFliesOnAndStrikes) {
    TestVehicle* tank = Remote();
    Body(tank, {0, 0, 20});
    const engine::Ref<ATGWMissile> first = Launch(tank->data->playerId);
    Steps(10);
    // The second missile starts 10 units behind the first. Nine frames later the first has flown
    // 19 and reached the body at z 20, while the second is at 9.
    const engine::Ref<ATGWMissile> second = Launch(tank->data->playerId);
    peer->ClearReceived();
    Steps(9);
    Run(0.1);
    ASSERT_TRUE(first->IsExploded());
    EXPECT_FALSE(second->IsExploded());
    EXPECT_EQ(PeerDamageEvents().size(), 1u);
    // The explosion was checked before this call, because the confirmation empties `first` without
    // another frame.
    Confirm(tank->data->playerId, 35, 5);
    EXPECT_FALSE(first) << "the struck missile goes at once";
    ASSERT_TRUE(second);
    EXPECT_FALSE(second->IsExploded()) << "the other flies on";
    // Ten more frames bring the second missile to 19 units as well, where the first one struck.
    Steps(10);
    Run(0.1);
    EXPECT_TRUE(second->IsExploded());
    // Nothing was cleared since the first strike, so the total of two means one event for each
    // missile.
    EXPECT_EQ(PeerDamageEvents().size(), 2u);
    Confirm(tank->data->playerId, 35, 5);
    EXPECT_FALSE(second);
}

}  // namespace
