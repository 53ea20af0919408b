// A weapon's reload and heat in driven time, on test vehicles of the vehicle fixture.
#include "src/weapons/weapon.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/json.h"
#include "src/battle/battle_controller.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/data/game_data.h"
#include "src/data/records/non_consumable_info.h"
#include "src/vehicles/base/tank_data.h"
#include "src/weapons/vehicle_weapons_link.h"
#include "tests/vehicles/support/vehicle_fixture.h"

namespace {

// Keeps the events in the order they come, so a test compares the whole list at once. The numbers
// below rest on frames of 0.1 s unless Frames is given another length.
class WeaponTest : public kr_test::VehicleTest {
protected:
    WeaponTest() {
        Dispatcher::Subscribe(EventId::WeaponOverheated, {this, &WeaponTest::OnEvent}, 3);
        Dispatcher::Subscribe(EventId::WeaponReloaded, {this, &WeaponTest::OnEvent}, 3);
    }
    // The downcast is unchecked, so an event may be subscribed here only if its payload is an
    // EventInfo_I.
    void OnEvent(EventId id, EventInfo* info) {
        events.push_back({id, static_cast<const EventInfo_I&>(*info).int1});
    }
    // A vehicle in play whose gun fires `rof` shots a minute.
    kr_test::TestVehicle* Armed(std::int32_t playerId, float rof, bool mine) {
        // The rate of fire sits in the vehicle's data, so a test can change it later and a weapon
        // already built follows.
        kr_test::TestVehicle* vehicle = Spawn(playerId);
        vehicle->m_isInitialized = true;
        vehicle->data->rof = rof;
        if (mine) {
            battle->myPlayerId = playerId;
            MakeMine(vehicle);
        }
        return vehicle;
    }

    struct Sent {
        EventId id;
        std::int32_t shellType;
        bool operator==(const Sent&) const = default;
    };
    std::vector<Sent> events;
};

TEST_F(WeaponTest, AWeaponReloadsInAMinuteOverTheRateOfFireAndTellsOnlyTheOwnPlayer) {
    kr_test::TestVehicle* mine = Armed(1, 120.0f, true);  // 0.5 s a shot
    kr_test::TestVehicle* other = Armed(2, 120.0f, false);
    auto gun = std::make_shared<Weapon>(*mine, ShellType::Usual);
    auto remote = std::make_shared<Weapon>(*other, ShellType::Usual);
    mine->weapons = {{ShellType::Usual, gun}};
    other->weapons = {{ShellType::Usual, remote}};
    EXPECT_FLOAT_EQ(gun->ReloadingTimeSeconds(), 0.5f);
    EXPECT_FALSE(gun->IsReady());
    Frames(4);
    // Four frames are 0.4 s of the 0.5 s reload: 0.4 / 0.5 = 0.8, with 0.1 s left.
    EXPECT_NEAR(gun->ReloadingProgress(), 0.8f, 1e-4f);
    EXPECT_NEAR(gun->ReloadRemainingSeconds(), 0.1f, 1e-4f);
    EXPECT_TRUE(events.empty());
    Frames(1);
    EXPECT_TRUE(gun->IsReady());
    EXPECT_TRUE(remote->IsReady());
    // Both guns are ready, yet there is one event, with 0 for the usual shell: the remote gun
    // reloads silently.
    EXPECT_EQ(events, (std::vector<Sent>{{EventId::WeaponReloaded, 0}}));

    // A change of the rate of fire keeps the progress made and speeds the rest.
    gun->RegisterShot();
    // Two frames at 0.5 s a shot bring the progress to 0.4. At 60 shots a minute a reload takes 1
    // s, so three more frames add 0.3. The progress is kept as a fraction: elapsed seconds over
    // the new time would give 0.5.
    Frames(2);
    mine->data->rof = 60.0f;
    Frames(3);
    EXPECT_NEAR(gun->ReloadingProgress(), 0.7f, 1e-4f);
}

TEST_F(WeaponTest, AFrameLongerThanTheReloadCompletesItOnce) {
    kr_test::TestVehicle* mine = Armed(1, 120.0f, true);
    auto gun = std::make_shared<Weapon>(*mine, ShellType::Usual);
    mine->weapons = {{ShellType::Usual, gun}};
    // One frame of 2 s spans four reloads. Progress is not clamped at 1 and the remaining time
    // goes negative, so a reader of either must expect that. The three frames after it would show
    // an event sent twice.
    Frames(1, 2.0f);
    Frames(3);
    EXPECT_TRUE(gun->IsReloaded());
    EXPECT_GT(gun->ReloadingProgress(), 1.0f);
    EXPECT_LT(gun->ReloadRemainingSeconds(), 0.0f);
    EXPECT_EQ(events, (std::vector<Sent>{{EventId::WeaponReloaded, 0}}));

    // Already reloaded: an instant reload sends nothing more.
    gun->InstantReload();
    Frames(1);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(WeaponTest, AnInstantReloadIsMarkedInTheNextFrame) {
    // Six shots a minute make a 10 s reload, which one 0.1 s frame cannot finish by time.
    // InstantReload alone does not make the gun ready; the next frame marks it and sends the
    // event.
    kr_test::TestVehicle* mine = Armed(1, 6.0f, true);
    auto gun = std::make_shared<Weapon>(*mine, ShellType::Usual);
    mine->weapons = {{ShellType::Usual, gun}};
    gun->InstantReload();
    EXPECT_FALSE(gun->IsReady());
    Frames(1);
    EXPECT_TRUE(gun->IsReady());
    EXPECT_EQ(events, (std::vector<Sent>{{EventId::WeaponReloaded, 0}}));
}

TEST_F(WeaponTest, HeatAboveOneShotBelowTheTopOverheatsTheOwnWeaponOnEveryQuestion) {
    struct Case {
        float heat;
        bool mine;
        bool overheated;
    };
    // The limit is one shot's heat below 1: 1 - 0.25 = 0.75. Heat equal to it may still fire, 0.76
    // may not. Both 0.25 and 0.75 are exact as floats, so rounding cannot move the border.
    for (const Case c : {Case{0.75f, true, false}, Case{0.76f, true, true}, Case{1.0f, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.heat << (c.mine ? " own" : " remote"));
        events.clear();
        kr_test::TestVehicle* vehicle = Armed(c.mine ? 1 : 2, 60.0f, c.mine);
        vehicle->heating = 0.25f;
        Weapon gun(*vehicle, ShellType::Usual);
        // Marked as reloaded, so heat alone decides the answer.
        gun.SetIsReloaded(true);
        gun.SetHeatingProgress(c.heat);
        EXPECT_EQ(gun.IsReady(), !c.overheated);
        // Asking has a side effect: IsReady sends the overheat event again on the second call,
        // hence two events.
        EXPECT_EQ(gun.IsReady(), !c.overheated);
        const std::size_t expected = c.overheated ? 2u : 0u;
        EXPECT_EQ(events, std::vector<Sent>(expected, Sent{EventId::WeaponOverheated, 0}));
        engine::Object::DestroyImmediate(vehicle->gameObject());
    }
}

TEST_F(WeaponTest, HeatRisesWithShotsAndCoolsIntoZeroToOne) {
    kr_test::TestVehicle* mine = Armed(1, 600.0f, true);
    mine->heating = 0.6f;
    mine->cooling = 0.5f;
    auto gun = std::make_shared<Weapon>(*mine, ShellType::Usual);
    mine->weapons = {{ShellType::Usual, gun}};
    // RegisterShot adds its heat without asking whether the gun is ready; no frame has passed
    // here.
    gun->RegisterShot();
    gun->RegisterShot();
    EXPECT_FLOAT_EQ(gun->HeatingProgress(), 1.2f);  // clamped by the next step
    Frames(1);
    // A frame cools by 0.5 * 0.1 = 0.05 before the clamp: 1.15 becomes 1, where clamping first
    // would leave 0.95. Five frames then take off 0.25, and sixteen could take 0.8 from the 0.75
    // left, so the lower clamp gives 0.
    EXPECT_FLOAT_EQ(gun->HeatingProgress(), 1.0f);
    Frames(5);
    EXPECT_NEAR(gun->HeatingProgress(), 0.75f, 1e-5f);
    Frames(16);
    EXPECT_FLOAT_EQ(gun->HeatingProgress(), 0.0f);

    // A vehicle without heat never overheats.
    mine->heating = 0.0f;
    gun->SetHeatingProgress(0.0f);
    EXPECT_FALSE(gun->IsOverheat());
}

TEST_F(WeaponTest, OnlyTheGunTheGuidedMissileAndTheFlaresHaveARateOfFire) {
    kr_test::TestVehicle* mine = Armed(1, 60.0f, false);
    mine->data->ircmRof = 30.0f;
    EXPECT_FLOAT_EQ(Weapon(*mine, ShellType::IRCM).ReloadingTimeSeconds(), 2.0f);
    // The missile's 10 s do not follow the vehicle's 60 shots a minute.
    EXPECT_FLOAT_EQ(Weapon(*mine, ShellType::Missile_SACLOS).ReloadingTimeSeconds(), 10.0f);
    EXPECT_THROW(Weapon(*mine, ShellType::Landmine).ReloadingTimeSeconds(), std::out_of_range);
}

// Vyndral's guided missile takes its reload from the server's record 2, once; without the record
// it falls back to the rate of fire and looks again next time. Other titles ignore the record.
TEST_F(WeaponTest, TheVyndralGuidedMissileReloadsInItsServerRecordsTimeFoundOnce) {
    // The catalogue the test found comes back after it.
    struct CatalogueScope {
        // The move leaves the global pointer null, so a new map must be set before a lookup. The
        // destructor puts the old one back however the test ends.
        decltype(GameData::nonConsumableInfos) saved = std::move(GameData::nonConsumableInfos);
        ~CatalogueScope() { GameData::nonConsumableInfos = std::move(saved); }
    } catalogue;
    GameData::nonConsumableInfos = std::make_unique<std::map<std::int32_t, std::shared_ptr<NonConsumableInfo>>>();
    kr_test::TestVehicle* mine = Armed(1, 60.0f, true);
    const auto record = [](float reload) {
        return std::make_shared<NonConsumableInfo>(
            Json{{"id", 2}, {"name", "saclos"}, {"prefabName", "Shell_SACLOSMissile"}, {"interceptionProbability", 0},
                 {"flightDistance", 1500}, {"flightSpeed", 50}, {"captureTime", 1}, {"reloadTime", reload}});
    };
    Weapon missile(*mine, ShellType::Missile_SACLOS);
    (*GameData::nonConsumableInfos)[2] = record(3.0f);
    EXPECT_FLOAT_EQ(missile.ReloadingTimeSeconds(), 10.0f) << "not the Vyndral title";

    GameData::SetCurrentGame(Game::Vyndral);
    GameData::nonConsumableInfos->clear();
    EXPECT_FLOAT_EQ(missile.ReloadingTimeSeconds(), 10.0f) << "no record: a minute over 6 shots";
    (*GameData::nonConsumableInfos)[2] = record(3.0f);
    // The miss before was not remembered, but this find is, separately in each weapon: the one
    // built after the record changed reads 5 s.
    EXPECT_FLOAT_EQ(missile.ReloadingTimeSeconds(), 3.0f) << "looked up again once the record came";
    (*GameData::nonConsumableInfos)[2] = record(5.0f);
    EXPECT_FLOAT_EQ(missile.ReloadingTimeSeconds(), 3.0f) << "kept from the first find";
    EXPECT_FLOAT_EQ(Weapon(*mine, ShellType::Usual).ReloadingTimeSeconds(), 1.0f) << "the gun keeps its rate of fire";

    mine->weapons = {{ShellType::Missile_SACLOS, std::make_shared<Weapon>(*mine, ShellType::Missile_SACLOS)}};
    // Six seconds lie between the record's 5 s and the fallback's 10 s, so a finished reload tells
    // which was used.
    Frames(6, 1.0f);
    EXPECT_TRUE(mine->weapons[ShellType::Missile_SACLOS]->IsReloaded()) << "reloaded in the record's 5 s, not in 10";
}

TEST_F(WeaponTest, TheVehiclesAskTheWeaponWhetherItMayFireAndRegisterTheirShots) {
    kr_test::TestVehicle* mine = Armed(1, 120.0f, true);  // 0.5 s a shot
    auto gun = std::make_shared<Weapon>(*mine, ShellType::Usual);
    mine->weapons = {{ShellType::Usual, gun}};
    VehicleWeaponsLink link;
    EXPECT_FALSE(link.IsReady(*gun)) << "not reloaded yet";
    Frames(5);
    ASSERT_TRUE(link.IsReady(*gun));
    link.RegisterShot(*gun);
    EXPECT_FALSE(link.IsReady(*gun)) << "a shot starts the reload again";
    Frames(5);
    EXPECT_TRUE(link.IsReady(*gun));
}

}  // namespace
