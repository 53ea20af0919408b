// The flying titles' battle maps, opened from their bundles as the client opens them: the battle's
// services, the flight camera on the map's camera object, the map's zones with the altitude band
// and the sea-level marker, and the title's interface with its flight controls; then the own
// vehicle flown by the client's battle pilot, at full throttle and inside the map.
#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/collider.h"
#include "src/battle_state/battle_state.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/data/game_data.h"
#include "src/fx/audio/sounds_collection_data.h"
#include "src/fx/scenery/map.h"
#include "src/fx/scenery/map_particles.h"
#include "src/hud/controls/fire_button_base.h"
#include "src/hud/controls/throttle_level.h"
#include "src/hud/shell/battle_gui.h"
#include "src/vehicles/air_sea/aircraft_controller.h"
#include "src/vehicles/air_sea/crashable_vehicle_aircraft.h"
#include "src/vehicles/air_sea/flight_camera_controller.h"
#include "src/vehicles/air_sea/flight_controller.h"
#include "src/vehicles/base/tank_data.h"
#include "tests/bots/support/battle_scene.h"
#include "tests/bots/support/mixed_sounds.h"
#include "tests/bots/support/wreck_watch.h"
#include "tests/testing/engine_fixture.h"
#include "tests/testing/placed_components.h"

namespace {

using kr_test::Placement;

// What differs between the titles. The sight, the fire button and the vehicle are given by
// registered component name, so one test body serves titles whose classes differ.
struct FlightMap {
    Interface title;
    const char* scene;
    const char* sight;
    const char* fireButton;
    const char* vehicle;
    bool stabilizer;
    // The space title's dispatcher removes its object outside the tutorial.
    bool botDispatcherStays;
};

// Builds the list of components the opened map must hold. A row is a name and an optional check,
// which returns an empty string when the component is in order and otherwise the reason it is not;
// a row with {} asks for presence alone.
std::vector<Placement> FlightMapTable(const FlightMap& map) {
    std::vector<Placement> table{
        {"BattleController", {}},
        {"GameManager", {}},
        {"BonusDispatcher", {}},
        {"StatTable", {}},
        {"BattleGUI", {}},
        {"FlightCameraController",
         [](engine::Component& c) {
             // The camera has to hang below the rig's own object; one elsewhere in the scene does
             // not count.
             return c.transform()->Find("Main Camera") != nullptr ? "" : "no main camera under the rig";
         }},
        {"AudioListener", {}},
        {"AudioDispatcher", kr_test::HearsThroughTheListener},
        {"MapParticles",
         [](engine::Component& c) { return static_cast<MapParticles&>(c).WaterTrail() != nullptr ? "" : "no water trail"; }},
        {"Map",
         [](engine::Component& c) { return static_cast<Map&>(c).mapCenter ? "" : "no map centre"; }},
        {"SpawnPoints", {}},
        {"BonusPoints", {}},
        {"ThrottleLevel", {}},
        {"TurnBackButton", {}},
        {"IndicatorsOfSpeedNAltitude", {}},
        {map.sight, {}},
        {map.fireButton,
         [](engine::Component& c) {
             // The button's class differs between titles, but the shell type sits in their common
             // base, so one cast serves them all.
             return static_cast<FireButtonBase&>(c).shellType == ShellType::Usual ? "" : "not the cannon's button";
         }},
    };
    // These two rows are added only for a title that carries the component, so the other title is
    // not reported as lacking it.
    if (map.stabilizer) table.push_back({"Stabilizer", {}});
    if (map.botDispatcherStays) table.push_back({"BotDispatcher", {}});
    return table;
}

// EngineTest is already a test class, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second test base.
class FlightBattleSceneTest : public kr_test::EngineTest, public ::testing::WithParamInterface<FlightMap> {};

struct AircraftMap {
    Interface title;
    const char* scene;
};

class FlightAircraftSoundTest : public kr_test::EngineTest, public ::testing::WithParamInterface<AircraftMap> {};

TEST_P(FlightBattleSceneTest, TheMapCarriesItsServicesZonesAndFlightControls) {
    const FlightMap& map = GetParam();
    // No bots and no pilot: the test looks at what the map and the interface hold once opened, and
    // nothing needs to fly.
    kr_test::BattleScene battle(dataDir.Path() / "battle", {.bots = 0, .pilot = false, .scene = map.scene, .title = map.title});
    ASSERT_EQ(battle.Open(), "");
    const auto placed = kr_test::PlacedComponents(engine::AllRootObjects());
    // One failure per missing component without stopping, so a single run lists everything the map
    // lacks.
    for (const std::string& missing : kr_test::MissingPlacements(placed, FlightMapTable(map))) ADD_FAILURE() << missing;
    EXPECT_EQ(placed.count("NavMeshSurface"), 0u) << "flying vehicles need no ground mesh";

    // The playable zone is the altitude band's capsule, nested between the warning and outer boxes.
    ASSERT_NE(Map::OutOfMapCol(), nullptr);
    EXPECT_NE(dynamic_cast<physics::CapsuleCollider*>(Map::OutOfMapCol()), nullptr);
    ASSERT_NE(Map::OutOfMapWarningCol(), nullptr);
    ASSERT_NE(Map::OutOfMapRespawnCol(), nullptr);
    // From the inside out the order is warning, playable, respawn, which the names do not suggest.
    // The bounds are axis-aligned boxes, so containing both the lowest and the highest corner
    // means containing the whole box; for the capsule it is its bounding box that is compared.
    const auto inner = Map::OutOfMapWarningCol()->bounds();
    const auto middle = Map::OutOfMapCol()->bounds();
    const auto outer = Map::OutOfMapRespawnCol()->bounds();
    EXPECT_TRUE(middle.Contains(inner.min()) && middle.Contains(inner.max())) << "the warning box reaches out of the playable zone";
    EXPECT_TRUE(outer.Contains(middle.min()) && outer.Contains(middle.max())) << "the playable zone reaches out of the outer box";
    EXPECT_NE(engine::FindWithTag("ForAltitudeFromSeaLevel"), nullptr);
    EXPECT_EQ(placed.count("BotDispatcher"), map.botDispatcherStays ? 1u : 0u);

    // The pilot finds the throttle where the interface looks for it.
    BattleGUI* gui = BattleGUI::Instance();
    ASSERT_NE(gui, nullptr);
    EXPECT_NE(gui->GetThrottleLevel(), nullptr);
    EXPECT_NE(gui->iGunSight(), nullptr);
    EXPECT_FALSE(log.ContainsPart(engine::LogLevel::Error, "Missing \"outOfMap"));
}

// The own vehicle spawns aloft; the pilot drags the throttle to the top, the vehicle reaches its
// full speed and, with nobody to chase, stays in the playable zone above the sea.
TEST_P(FlightBattleSceneTest, ThePilotFliesTheOwnVehicleAtFullThrottleInsideTheMap) {
    const FlightMap& map = GetParam();
    kr_test::BattleScene battle(dataDir.Path() / "battle", {.bots = 0, .pilot = true, .scene = map.scene, .title = map.title});
    ASSERT_EQ(battle.Open(), "");
    // The own vehicle does not exist as soon as the battle opens, so the test waits up to 20 s for
    // it before the cast.
    ASSERT_TRUE(battle.RunUntil([] { return kr_test::BattleScene::Own() != nullptr; }, 20.0f));
    auto* own = dynamic_cast<FlightController*>(kr_test::BattleScene::Own());
    ASSERT_NE(own, nullptr) << "the own vehicle is no flying vehicle";
    EXPECT_EQ(kr_test::RegisteredName(*own), map.vehicle);
    float lowest = own->transform()->position().y;
    bool fullSpeed = false;
    battle.Run(40.0f, [&] {
        // Steps in which the vehicle is out of play are skipped, so neither its height nor its
        // speed at those times counts.
        if (!own->IsAvailable()) return;
        lowest = std::min(lowest, own->transform()->position().y);
        // Remembered once reached, because the speed at the end of the 40 s may be lower.
        fullSpeed = fullSpeed || own->currentSpeed >= own->MaxSpeed();
    });
    EXPECT_GE(ThrottleLevel::Value(), 0.99f);
    EXPECT_TRUE(fullSpeed);
    EXPECT_GT(lowest, 0.0f) << "the vehicle went under the sea";
    // The respawn zone is the outermost of the three nested ones. It is compared with where the
    // vehicle is after the run, not with the whole flight.
    const auto zone = Map::OutOfMapRespawnCol()->bounds();
    EXPECT_TRUE(zone.Contains(own->transform()->position())) << "the vehicle left the map";
}

// The own aircraft's explosion, and every wreck's, sound from their sound collections.
TEST_P(FlightAircraftSoundTest, TheOwnAircraftAndEveryWreckSoundTheirExplosion) {
    kr_test::BattleScene battle(dataDir.Path() / "battle", {.bots = 1, .pilot = true, .scene = GetParam().scene, .title = GetParam().title});
    ASSERT_EQ(battle.Open(), "");
    // The vehicle must be in play and not merely spawned before its explosion is asked for.
    ASSERT_TRUE(battle.RunUntil([] { return kr_test::BattleScene::Own() != nullptr && kr_test::BattleScene::Own()->IsAvailable(); }, 20.0f));
    ASSERT_TRUE(battle.RunUntil([] { return kr_test::BattleScene::Bots().size() == 1; }, 20.0f));
    VehicleController* own = kr_test::BattleScene::Own();
    // Silence is checked first, so the sound found afterwards can only have started with the call
    // in between.
    ASSERT_FALSE(kr_test::MixedClipPlaying("explosion"));
    own->PlayExplosionSound();
    EXPECT_TRUE(kr_test::MixedClipPlaying("explosion"));
    for (VehicleController* aircraft : {own, kr_test::BattleScene::Bots().front()}) {
        // The argument makes the search take in inactive children as well, so a wreck that is not
        // showing is still found.
        const auto* wreck = aircraft->gameObject()->GetComponentInChildren<CrashableVehicleAircraft>(true);
        ASSERT_NE(wreck, nullptr);
        const std::array<SoundsCollectionEnum, 1> explosion{SoundsCollectionEnum::Explosion};
        // The wreck is not set off here: the check is that its sound collection has an explosion
        // entry with something in it.
        EXPECT_TRUE(SoundsCollectionData::ContainsAndFilled(wreck->crashSoundData.get(), explosion)) << aircraft->data->playerId;
    }
}

INSTANTIATE_TEST_SUITE_P(Titles, FlightAircraftSoundTest,
                         ::testing::Values(AircraftMap{Interface::Yorvath, "scnb_yv_island"},
                                           AircraftMap{Interface::Vyndral, "scnb_vy_vulcan"}),
                         [](const ::testing::TestParamInfo<AircraftMap>& info) { return EnumNames::Name(info.param.title); });

// The Yorvath room with three bot aircraft and the pilot's plane: the bots fly, shots hit, and
// somebody is shot down within the minute.
class BotAircraftBattleTest : public kr_test::EngineTest {
public:
    // Public, because the test body is a class derived from this one and could not name a
    // protected member through the base to take its address.
    void OnKilled(EventId, EventInfo*) { ++kills; }

protected:
    int kills = 0;
};

TEST_F(BotAircraftBattleTest, TheBotsFlyAndTheirFightShootsSomebodyDown) {
    kr_test::BattleScene battle(dataDir.Path() / "battle", {.bots = 3, .pilot = true, .scene = "scnb_yv_island", .title = Interface::Yorvath});
    ASSERT_EQ(battle.Open(), "");
    ASSERT_TRUE(battle.RunUntil([] { return kr_test::BattleScene::Own() != nullptr && kr_test::BattleScene::Bots().size() == 3; }, 30.0f));
    // Subscribed once all the vehicles are there and dropped right after the run. The handler is
    // bound to this fixture, so the dispatcher must not keep it beyond the test's end.
    Dispatcher::Subscribe(EventId::TankKilled, {this, &BotAircraftBattleTest::OnKilled}, 3);
    const float travelled = battle.RunCountingBotTravel(60.0f);
    Dispatcher::Unsubscribe(EventId::TankKilled, {this, &BotAircraftBattleTest::OnKilled});
    for (VehicleController* bot : kr_test::BattleScene::Bots()) {
        EXPECT_EQ(kr_test::RegisteredName(*bot), "AircraftBotController");
        EXPECT_NE(bot->GetBotAI(), nullptr) << "the master's bot has a brain";
    }
    // Half of what three bots would cover at 20 m/s for 60 s: 3 x 20 x 60 x 0.5 = 1800 m in total.
    EXPECT_GT(travelled, 3.0f * 20.0f * 60.0f * 0.5f) << "the bots do not fly";
    bool damaged = false;
    // Looks at the armour left at the end of the minute, for all vehicles including the own one; a
    // single one below its maximum is enough.
    for (const auto& [playerId, vehicle] : BattleState::allVehicles) damaged = damaged || vehicle->Armor() < vehicle->MaxArmor();
    EXPECT_TRUE(damaged) << "no shot hit anybody";
    EXPECT_GT(kills, 0) << "nobody was shot down";
}

// Seeded battles of nine bot aircraft and the pilot's plane over three minutes: the bots shoot one
// another down, the wrecks play and go back, and the dead come back; none stays out of the playable
// zone and no body breaks.
class SeededAirBattleTest : public kr_test::EngineTest, public ::testing::WithParamInterface<std::int32_t> {
public:
    // Both handlers just count events. They are public for the test body, which takes their
    // addresses through this class.
    void OnKilled(EventId, EventInfo*) { ++kills; }
    void OnRespawned(EventId, EventInfo*) { ++respawns; }

protected:
    int kills = 0;
    int respawns = 0;
};

TEST_P(SeededAirBattleTest, BotAircraftShootOneAnotherDownAndComeBack) {
    constexpr float kBattleSeconds = 180.0f;
    // The longest unbroken time, in seconds, that a bot in play may spend outside the zone. Short
    // overshoots in a turn are allowed.
    constexpr float kLongestOutside = 15.0f;
    // Set before the battle opens. The 240 s cover the 180 s run and a wait of up to 60 s for the
    // vehicles, so the battle's own clock does not end it midway.
    GameData::battleDuration = kBattleSeconds + 60.0f;
    kr_test::BattleScene battle(dataDir.Path() / "battle", {.seed = GetParam(), .scene = "scnb_yv_island", .title = Interface::Yorvath});
    ASSERT_EQ(battle.Open(), "");
    ASSERT_TRUE(battle.RunUntil([] { return kr_test::BattleScene::Own() != nullptr && kr_test::BattleScene::Bots().size() == 9; }, 60.0f))
        << kr_test::BattleScene::Bots().size() << " bots";
    Dispatcher::Subscribe(EventId::TankKilled, {this, &SeededAirBattleTest::OnKilled}, 3);
    Dispatcher::Subscribe(EventId::TankRespawned, {this, &SeededAirBattleTest::OnRespawned}, 3);
    const engine::Bounds zone = Map::OutOfMapRespawnCol()->bounds();
    kr_test::WreckWatch wrecks;
    // By player id, the last time the bot was inside the zone or out of play.
    std::map<std::int32_t, float> insideAt;
    float longestOutside = 0.0f;
    bool nonFinite = false;
    battle.Run(kBattleSeconds, [&] {
        // Watched at each step, since a wreck that shows and goes back between two looks would be
        // missed.
        wrecks.Watch();
        const float now = engine::Time::time();
        for (VehicleController* bot : kr_test::BattleScene::Bots()) {
            const engine::Vector3 at = bot->transform()->position();
            // Kept as a flag of its own and remembered, because a body may be put back at a finite
            // place before the run ends.
            nonFinite = nonFinite || !std::isfinite(at.x) || !std::isfinite(at.y) || !std::isfinite(at.z);
            // A bot seen for the first time starts at the present moment, so it has no time
            // outside yet; later steps get the stored entry back by reference.
            float& since = insideAt.try_emplace(bot->data->playerId, now).first->second;
            // Time out of play counts as inside, so a downed aircraft does not add to its time
            // outside. A bot last inside at 100 s and still out at 112 s has 12 s; coming back in
            // starts the count again from zero.
            if (!bot->IsAvailable() || zone.Contains(at)) since = now;
            longestOutside = std::max(longestOutside, now - since);
        }
    });
    // Both handlers are bound to this fixture and have to be dropped before it is destroyed.
    Dispatcher::Unsubscribe(EventId::TankKilled, {this, &SeededAirBattleTest::OnKilled});
    Dispatcher::Unsubscribe(EventId::TankRespawned, {this, &SeededAirBattleTest::OnRespawned});

    EXPECT_GE(kills, 10) << "few aircraft were shot down";
    EXPECT_GT(respawns, 0) << "no downed aircraft came back";
    EXPECT_GE(wrecks.Shown(), 10) << "few wrecks played";
    EXPECT_GT(wrecks.PutBack(), 0) << "no wreck went back";
    // The message is built only when the check fails, so the first element is read only when there
    // is one.
    EXPECT_TRUE(wrecks.ShowingInPlay().empty()) << "player " << *wrecks.ShowingInPlay().begin() << " flies beside its wreck";
    EXPECT_FALSE(nonFinite) << "a body went non-finite";
    EXPECT_LE(longestOutside, kLongestOutside) << "a bot stayed out of the playable zone";
}

// Two seeds give two different battles, and the same limits have to hold in both.
INSTANTIATE_TEST_SUITE_P(Seeds, SeededAirBattleTest, ::testing::Values(1, 2));

// The two flags at the end of a row are the stabilizer and the bot dispatcher: the first title has
// the dispatcher alone, the second the stabilizer alone.
INSTANTIATE_TEST_SUITE_P(Titles, FlightBattleSceneTest,
                         ::testing::Values(FlightMap{Interface::Yorvath, "scnb_yv_island", "Module_GunSightYV", "FireButtonYVH",
                                                     "AircraftController", false, true},
                                           FlightMap{Interface::Corvell, "scnb_cl_aurora", "Module_GunSightCL", "FireButtonCL",
                                                     "SpaceshipController", true, false}),
                         [](const ::testing::TestParamInfo<FlightMap>& info) { return EnumNames::Name(info.param.title); });

}  // namespace
