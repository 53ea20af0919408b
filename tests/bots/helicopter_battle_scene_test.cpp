// The helicopter title's battle map opened from its bundles as the client opens it: the helicopter
// camera on the map's camera object, the interface's decoy, fire and missile buttons, sights and
// centred throttle, the baked ground mesh; its vehicle and bot templates with their moving parts;
// then a room of bot helicopters and the pilot's own, which fly their ways on the ground mesh below them
// and never onto the water, shoot each other down with gun and missile, and where every kill is
// credited once as its crash begins and explodes once at the contact that ends it. The map's lake is water: shells end
// on its surface, and the ground mesh, the bots' only guide, leaves it out.
#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/object_template.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/time.h"
#include "platform/engine/layer_mask.h"
#include "platform/engine/transform.h"
#include "platform/nav/nav_area.h"
#include "platform/nav/nav_mesh.h"
#include "platform/nav/nav_mesh_path.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/raycast_hit.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/quality_settings.h"
#include "src/battle_state/battle_state.h"
#include "src/bot_vehicles/helicopter_bot_controller.h"
#include "src/bots/brains/helicopter_bot_ai.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/fx/effects/particle_system_wrapper.h"
#include "src/fx/scenery/map_particles.h"
#include "src/hud/controls/fire_button_base.h"
#include "src/hud/shell/battle_gui.h"
#include "src/vehicles/air_sea/helicopter_animation_controller.h"
#include "src/vehicles/air_sea/helicopter_controller.h"
#include "src/vehicles/base/tank_data.h"
#include "src/weapons/shell.h"
#include "src/weapons/shell_pool_manager.h"
#include "tests/bots/support/battle_scene.h"
#include "tests/bots/support/mixed_sounds.h"
#include "tests/testing/engine_fixture.h"
#include "tests/testing/placed_components.h"

namespace {

using kr_test::Placement;

// A placement check answers with an empty string when the component is right and with the
// complaint otherwise. The cast is unchecked, so a table may pair this check only with names of
// FireButtonBase classes.
std::string HelicopterButtonOf(engine::Component& c, ShellType type) {
    return static_cast<FireButtonBase&>(c).shellType == type ? "" : "not the button of its shell type";
}

// Serves the player's template and the bot's alike, so the bot's controller has to be a
// HelicopterController for the cast to hold. The first group with something missing names the
// complaint and hides later ones.
std::string HelicopterParts(engine::Component& c) {
    auto& helicopter = static_cast<HelicopterController&>(c);
    if (!helicopter.shipTransform || !helicopter.animationController) return "no body or no rotor driver";
    if (!helicopter.ircmLaunchPoint || !helicopter.targetPoint || helicopter.rocketLaunchPoints.size() != 2)
        return "a launch or target point is missing";
    if (helicopter.Turret() == nullptr || helicopter.ShotPoint() == nullptr || helicopter.ForCam() == nullptr)
        return "no turret with its shot point and camera anchor";
    return helicopter.fireEffect && helicopter.smokeEffect ? "" : "no fire or smoke effect";
}

// The two templates differ here in the controller's name alone; the rest of the table is shared.
// An entry with empty braces brings no check of its own beyond the component's name.
std::vector<Placement> HelicopterTemplateTable(std::string_view controller) {
    return {{controller, HelicopterParts},
            {"HelicopterAnimationController",
             [](engine::Component& c) {
                 return static_cast<HelicopterAnimationController&>(c).rotors.size() == 2 ? "" : "not two rotors";
             }},
            {"Rotor", {}},
            {"FxVehicleAdapter", {}},
            {"BodykitController",
             [](engine::Component& c) {
                 return c.transform()->Find("GV_armor_shield") != nullptr ? "" : "no shield for the armour-shield consumable";
             }}};
}

class HelicopterContentTest : public kr_test::EngineTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(HelicopterContentTest, TheVehicleTemplatesCarryTheHelicopterAndItsRotors) {
    engine::Resources::SetRoot(std::filesystem::path(KR_SOURCE_DIR) / "content" / "resources");
    const std::string path = std::string("Gorvint/Vehicles/") + GetParam();
    const auto loaded = engine::Resources::Load<engine::ObjectTemplate>(path);
    ASSERT_NE(loaded, nullptr);
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    // The copy is made under an inactive parent, so it is not active in the scene while its parts
    // are looked over.
    holder->SetActive(false);
    engine::GameObject* root = engine::Instantiate(*loaded, holder->transform());
    // The name's ending picks the controller to expect: 01_Helicopter_bot asks for
    // HelicopterBotController, 01_Helicopter_Vityaz for HelicopterController. A bot template added
    // to the values below needs the same ending.
    const bool bot = std::string_view(GetParam()).ends_with("bot");
    const auto placed = kr_test::PlacedComponents({root});
    for (const std::string& missing :
         kr_test::MissingPlacements(placed, HelicopterTemplateTable(bot ? "HelicopterBotController" : "HelicopterController"))) {
        // Adds a failure without stopping, so one run lists every missing placement.
        ADD_FAILURE() << missing;
    }
    // The table checks that the animation controller refers to two rotors; this count also rules
    // out a third Rotor elsewhere in the template.
    EXPECT_EQ(placed.count("Rotor"), 2u);
    EXPECT_FALSE(log.ContainsPart(engine::LogLevel::Error, "content/")) << "the template reads whole";
}

INSTANTIATE_TEST_SUITE_P(Gorvint, HelicopterContentTest, ::testing::Values("01_Helicopter_Vityaz", "01_Helicopter_bot"));

class HelicopterBattleSceneTest : public kr_test::EngineTest {};

TEST_F(HelicopterBattleSceneTest, TheMapCarriesTheHelicopterCameraInterfaceAndGroundMesh) {
    kr_test::BattleScene battle(dataDir.Path() / "battle", {.bots = 0, .pilot = false, .scene = "scnb_gv_1", .title = Interface::Gorvint});
    ASSERT_EQ(battle.Open(), "");
    const auto placed = kr_test::PlacedComponents(engine::AllRootObjects());
    const std::vector<Placement> table{
        {"BattleController", {}},
        {"BotDispatcher", {}},
        {"HelicopterCameraController",
         [](engine::Component& c) {
             return c.transform()->Find("Main Camera") != nullptr ? "" : "no main camera under the rig";
         }},
        {"AudioDispatcher", kr_test::HearsThroughTheListener},
        {"MapParticles",
         [](engine::Component& c) { return static_cast<MapParticles&>(c).WaterTrail() != nullptr ? "" : "no water trail"; }},
        {"NavMeshSurface", {}},
        {"Map", {}},
        {"SpawnPoints", {}},
        {"InputWrapper", {}},
        {"CentredThrottleLevel", {}},
        {"FireButtonGVT", [](engine::Component& c) { return HelicopterButtonOf(c, ShellType::Usual); }},
        {"IRCMButtonGVT", [](engine::Component& c) { return HelicopterButtonOf(c, ShellType::IRCM); }},
        {"GunSightGVT", {}},
        {"StaticGunSightGVT", {}},
    };
    for (const std::string& missing : kr_test::MissingPlacements(placed, table)) ADD_FAILURE() << missing;
    // The table can only show that a component is there, so the absence of the other camera is
    // counted apart.
    EXPECT_EQ(placed.count("FlightCameraController"), 0u) << "the helicopter camera is the map's only one";
    BattleGUI* gui = BattleGUI::Instance();
    ASSERT_NE(gui, nullptr);
    EXPECT_EQ(gui->iGunSight(), nullptr) << "the title has no sight module";
    // The table finds the button in the scene; this shows that the interface also holds it under
    // its shell type, where a lookup by type would find it.
    EXPECT_TRUE(gui->FireButtons().contains(ShellType::IRCM));
    EXPECT_FALSE(log.ContainsPart(engine::LogLevel::Error, "navmesh"));
}

// The lake in the map's south-east corner, x 180 to 300 and z -300 to -160, its surface at 0.
constexpr float kLakeWest = 180.0f;
// North is towards greater z, so the lake's points have a z below this.
constexpr float kLakeNorth = -160.0f;
// Halfway between the shores: (180 + 300) / 2 = 240 and (-300 - 160) / 2 = -230, at the height of
// the surface.
const engine::Vector3 kLakeMiddle{240.0f, 0.0f, -230.0f};

// Two edges are enough because the lake fills the map's corner: x 200, z -200 is over it, x 100, z
// -230 is not. Height is ignored, so a point in the air above the water counts as well.
bool OverTheLake(engine::Vector3 point) { return point.x > kLakeWest && point.z < kLakeNorth; }

TEST_F(HelicopterBattleSceneTest, TheLakeIsWaterWhereShellsEndAndTheGroundMeshLeavesItOut) {
    kr_test::BattleScene battle(dataDir.Path() / "battle", {.bots = 0, .pilot = true, .scene = "scnb_gv_1", .title = Interface::Gorvint});
    ASSERT_EQ(battle.Open(), "");
    ASSERT_TRUE(battle.RunUntil([] { return kr_test::BattleScene::Own() != nullptr; }, 20.0f));

    physics::RaycastHit below;
    // The ray starts 50 above the surface and is 100 long, so it would reach 50 below it. It uses
    // the same hit mask as the shell fired further down, and so meets what the shell will meet.
    ASSERT_TRUE(physics::Physics::Raycast(kLakeMiddle + engine::Vector3{0.0f, 50.0f, 0.0f}, engine::Vector3::down(), below, 100.0f,
                                          BattleState::HitMask()));
    EXPECT_EQ(below.collider->gameObject()->layer(), engine::LayerMask::NameToLayer("Water"));
    EXPECT_NEAR(below.point.y, 0.0f, 1e-3f);

    // A shot straight down into the lake stops at its surface as a miss, as on the ground.
    VehicleController* own = kr_test::BattleScene::Own();
    std::vector<std::int32_t> missedBy;
    // Kept in a variable because Subscribe and Unsubscribe have to be given the same handler.
    const Dispatcher::EventSubscribeHandler missed([&missedBy](EventId, EventInfo* info) {
        missedBy.push_back(dynamic_cast<EventInfo_II*>(info)->int1);
    });
    Dispatcher::Subscribe(EventId::TankShotMissed, missed, 3);
    const engine::Vector3 from = kLakeMiddle + engine::Vector3{0.0f, 20.0f, 0.0f};
    engine::Task<Shell*> taking = ShellPoolManager::GetShell("Shell_1", from,
                                                              engine::Quaternion::LookRotation(engine::Vector3::down()));
    // The pool hands the shell over through a task, so the battle runs a little first, and the
    // result is read only once the task is done without a fault.
    battle.Run(0.1f);
    ASSERT_TRUE(taking.isDone() && !taking.IsFaulted());
    Shell* shell = taking.Result();
    // The own helicopter is passed as the shooter, which is why the miss has to carry its player
    // id.
    shell->Activate(*own, 10, BattleState::HitMask(), -1, ShellType::Usual);
    battle.Run(0.5f);
    Dispatcher::Unsubscribe(EventId::TankShotMissed, missed);
    EXPECT_FALSE(shell->gameObject()->activeSelf()) << "the shell flew on through the water";
    // Comparing with a list of one fails on no miss at all, on a second miss and on another
    // player's id.
    EXPECT_EQ(missedBy, std::vector<std::int32_t>{own->data->playerId});
    EXPECT_GE(shell->transform()->position().y, 0.0f) << "the shell went under the surface";

    // Nothing of the mesh lies on or under the water: no way leads into the lake, and one to just
    // off its shore stays on land.
    nav::NavMeshHit onMesh;
    // The search radius of 50 cannot reach land from the middle: the west and east shores are 60
    // away and the north and south ones 70. Whatever it found would therefore lie within the lake.
    EXPECT_FALSE(nav::NavMesh::SamplePosition(kLakeMiddle, onMesh, 50.0f, nav::NavArea::kAllAreas))
        << "walkable ground at " << onMesh.position.x << ", " << onMesh.position.z;
    nav::NavMeshPath path;
    EXPECT_FALSE(nav::NavMesh::CalculatePath({100.0f, 0.0f, -230.0f}, kLakeMiddle, nav::NavArea::kAllAreas, path));
    // The target at x 181 is one unit inside the lake, near enough to land for a path to be found,
    // unlike the middle. Its last corner then has to stay at x 180 or less.
    ASSERT_TRUE(nav::NavMesh::CalculatePath({100.0f, 0.0f, -230.0f}, {kLakeWest + 1.0f, 0.0f, -230.0f}, nav::NavArea::kAllAreas, path));
    // Without corners the loop below would pass having checked nothing.
    ASSERT_FALSE(path.corners().empty());
    for (const engine::Vector3& corner : path.corners()) EXPECT_FALSE(OverTheLake(corner)) << corner.x << ", " << corner.z;
}

// The own helicopter's copy of the map's water trail, at quality 2: on the water's surface below it
// within 35, fading with the height, and off higher up or over land.
TEST_F(HelicopterBattleSceneTest, TheWaterTrailShowsOnTheLakeBelowTheOwnHelicopterWithin35) {
    // The quality level is shared by the whole process, so the old one is kept here and put back
    // at the end.
    const int quality = render::QualitySettings::GetQualityLevel();
    // Set before the battle opens, so that the map and the helicopter are set up at this level.
    render::QualitySettings::SetQualityLevel(2);
    kr_test::BattleScene battle(dataDir.Path() / "battle", {.bots = 0, .pilot = false, .scene = "scnb_gv_1", .title = Interface::Gorvint});
    ASSERT_EQ(battle.Open(), "");
    ASSERT_TRUE(battle.RunUntil([] { return kr_test::BattleScene::Own() != nullptr; }, 20.0f));
    VehicleController* own = kr_test::BattleScene::Own();
    battle.Run(1.0f);  // its set-up ends after the base's
    // The argument takes in inactive children too; the trail is switched off over land and would
    // otherwise be missed.
    const std::vector<ParticleSystemWrapper*> trails = own->gameObject()->GetComponentsInChildren<ParticleSystemWrapper>(true);
    ASSERT_EQ(trails.size(), 1u) << "the helicopter carries one copy of the map's trail";
    struct Row {
        const char* what;
        engine::Vector3 at;
        bool shown;
    };
    // Heights 20 and 40 lie on either side of the limit of 35. The row over land repeats the
    // height of 20, so that what is below makes the difference and not the height.
    for (const Row& row : {Row{"20 above the lake", kLakeMiddle + engine::Vector3{0.0f, 20.0f, 0.0f}, true},
                           Row{"40 above the lake", kLakeMiddle + engine::Vector3{0.0f, 40.0f, 0.0f}, false},
                           Row{"over land", {0.0f, 20.0f, 0.0f}, false}}) {
        // Transform and body get the same place, so that neither still holds the old one when the
        // next steps run.
        own->transform()->SetPosition(row.at);
        own->rb->MovePosition(row.at);
        battle.Run(0.1f);
        EXPECT_EQ(trails[0]->gameObject()->activeSelf(), row.shown) << row.what;
        // The helicopter is at 20 in the shown row while the trail has to be at 0, so a trail that
        // merely followed its parent would fail.
        if (row.shown) {
            EXPECT_NEAR(trails[0]->transform()->position().y, 0.0f, 1e-2f) << "on the surface";
        }
    }
    render::QualitySettings::SetQualityLevel(quality);
}

// Counts the kills: the crash's credit (300) and the contact's explosion (504), by victim.
class KillLedger {
public:
    KillLedger() {
        Dispatcher::Subscribe(EventId::HelicopterKilled, {this, &KillLedger::OnCredited}, 3);
        Dispatcher::Subscribe(EventId::TankKilled, {this, &KillLedger::OnExploded}, 3);
    }
    // The handlers point at this object, which lives on the test's stack, so they must go before
    // it does.
    ~KillLedger() {
        Dispatcher::Unsubscribe(EventId::HelicopterKilled, {this, &KillLedger::OnCredited});
        Dispatcher::Unsubscribe(EventId::TankKilled, {this, &KillLedger::OnExploded});
    }
    void OnCredited(EventId, EventInfo* info) {
        const auto* kill = dynamic_cast<EventInfo_IIV*>(info);
        // A failed assertion here leaves the handler, not the test; the event is then not counted
        // and the battle goes on.
        ASSERT_NE(kill, nullptr);
        ++credited;
        attackers.push_back(kill->int2);
        // Looked up before the insert, which would otherwise make each victim find itself. With 5
        // credited once, a second credit for 5 fails until its explosion takes it out of the set;
        // after that 5 may be shot down again.
        EXPECT_FALSE(falling.contains(kill->int1)) << "a second credit while " << kill->int1 << " falls";
        falling.insert(kill->int1);
    }
    void OnExploded(EventId, EventInfo* info) {
        const auto* kill = dynamic_cast<EventInfo_III*>(info);
        ASSERT_NE(kill, nullptr);
        ++exploded;
        // The erase returns 1 for a victim that was falling and 0 for one never credited or
        // already exploded, so it checks the order and clears the entry in one step.
        EXPECT_TRUE(falling.erase(kill->int1) == 1) << kill->int1 << " exploded without a crash";
    }
    int credited = 0;
    int exploded = 0;
    std::vector<std::int32_t> attackers;
    // Victims credited but not yet exploded. This set ties the two events together: a credit puts
    // the victim in and its explosion takes it out.
    std::set<std::int32_t> falling;
};

// The frames in which each player started a gun burst (502) and launched a missile (600).
class FireLedger {
public:
    FireLedger() {
        Dispatcher::Subscribe(EventId::StartBurstAimedFire, {this, &FireLedger::OnBurst}, 3);
        Dispatcher::Subscribe(EventId::SecondaryWeaponUsed, {this, &FireLedger::OnLaunch}, 3);
    }
    ~FireLedger() {
        Dispatcher::Unsubscribe(EventId::StartBurstAimedFire, {this, &FireLedger::OnBurst});
        Dispatcher::Unsubscribe(EventId::SecondaryWeaponUsed, {this, &FireLedger::OnLaunch});
    }
    void OnBurst(EventId, EventInfo* info) {
        // Frames are kept as a set, so several bursts of a player within one frame leave one
        // entry.
        if (const auto* burst = dynamic_cast<EventInfo_III*>(info)) bursts[burst->int1].insert(engine::Time::frameCount());
    }
    void OnLaunch(EventId, EventInfo* info) {
        const auto* launch = dynamic_cast<EventInfo_IIIV*>(info);
        // The event also comes with other weapons in its second number; those launches are passed
        // over.
        if (launch != nullptr && launch->int2 == static_cast<std::int32_t>(ShellType::Missile_SACLOS)) {
            missiles[launch->int1].insert(engine::Time::frameCount());
        }
    }
    // Whether `playerId` launched a missile in a frame where its burst began.
    bool LaunchedWithABurst(std::int32_t playerId) const {
        // Looked up with find, because a player who never launched or never fired has no entry,
        // and the answer is then false.
        const auto launched = missiles.find(playerId);
        const auto fired = bursts.find(playerId);
        if (launched == missiles.end() || fired == bursts.end()) return false;
        // The frames must match exactly: launches in 120 and 340 with bursts in 100 and 340 give
        // true through 340, while a burst in 341 alone would not do.
        return std::ranges::any_of(launched->second, [&fired](int frame) { return fired->second.contains(frame); });
    }
    std::map<std::int32_t, std::set<int>> bursts;
    std::map<std::int32_t, std::set<int>> missiles;
};

TEST_F(HelicopterBattleSceneTest, BotHelicoptersFightAndEveryKillIsCreditedAtTheCrashAndExplodedAtTheContact) {
    kr_test::BattleScene battle(dataDir.Path() / "battle", {.bots = 3, .pilot = true, .scene = "scnb_gv_1", .title = Interface::Gorvint});
    ASSERT_EQ(battle.Open(), "");
    // The ledgers are declared after the battle, so they are destroyed and unsubscribed before its
    // scene goes. They listen from before the helicopters are waited for, and so miss no kill or
    // launch of the run.
    KillLedger ledger;
    FireLedger fire;
    ASSERT_TRUE(battle.RunUntil([] { return kr_test::BattleScene::Own() != nullptr && kr_test::BattleScene::Bots().size() == 3; }, 30.0f));
    // The bots hover high above the ground mesh and find their ways on it all the same. The first
    // corner is where the bot is; the others are where it steers.
    std::set<std::int32_t> foundAWay;
    int cornersOnWater = 0;
    // The callback looks at the bots' current paths as the minute runs, since a path seen only at
    // the end would say nothing of the earlier ones. The return value is the bots' travel added
    // up.
    const float travelled = battle.RunCountingBotTravel(60.0f, [&] {
        for (VehicleController* bot : kr_test::BattleScene::Bots()) {
            auto* brain = dynamic_cast<HelicopterBotAI*>(bot->GetBotAI());
            if (brain == nullptr) continue;
            const std::vector<engine::Vector3>& corners = brain->Path().corners();
            // A single corner is the bot's own place and no way. The set keeps player ids, so a
            // bot needs a real path just once in the minute to count.
            if (corners.size() > 1) foundAWay.insert(bot->data->playerId);
            // Starts at 1 to leave out the bot's own position, which may well be above the lake. A
            // corner is counted again each time the callback sees it, so the sum means something
            // only as zero or not zero.
            for (std::size_t i = 1; i < corners.size(); ++i) cornersOnWater += OverTheLake(corners[i]);
        }
    });
    EXPECT_EQ(foundAWay.size(), 3u) << "a bot found no way from the air";
    EXPECT_EQ(cornersOnWater, 0) << "a bot steered for the lake";
    for (VehicleController* bot : kr_test::BattleScene::Bots()) {
        EXPECT_EQ(kr_test::RegisteredName(*bot), "HelicopterBotController");
        EXPECT_NE(bot->GetBotAI(), nullptr) << "the master's bot has a brain";
    }
    // The travel is a sum over three bots, so the bound of 600 is an average of 200 each, and one
    // bot may make up for another.
    EXPECT_GT(travelled, 3 * 200.0f) << "the bots do not fly";
    EXPECT_GE(ledger.credited, 1) << "nobody was shot down";
    std::set<std::int32_t> bots;
    for (VehicleController* bot : kr_test::BattleScene::Bots()) bots.insert(bot->data->playerId);
    // The own pilot can earn credits too, so the count above does not show that a bot did; the
    // attackers are compared with the bots' ids for that.
    EXPECT_TRUE(std::ranges::any_of(ledger.attackers, [&bots](std::int32_t attacker) { return bots.contains(attacker); }))
        << "no bot shot anybody down";
    EXPECT_TRUE(std::ranges::any_of(bots, [&fire](std::int32_t bot) { return fire.LaunchedWithABurst(bot); }))
        << "no bot launched a missile as its burst began";
    // A helicopter credited shortly before the end may still be falling. Three bots and the own
    // one make four that can be in the air at once, so a greater difference means crashes without
    // their explosion.
    EXPECT_LE(ledger.credited - ledger.exploded, 4) << "crashes that never ended";
}

}  // namespace
