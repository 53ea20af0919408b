// The air and sea titles' templates carry their wrecks: the crash component of the vehicle kind
// beside the controller, with a hidden `CrashTransformVehicle` child and the references the crash
// plays; the Yorvath landmine its air-mine look with its clips; the naval battle interface its
// sight with the turret indicator and its fire button. Built under an inactive holder, so the
// table reads what the content stores before anything wakes.
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "platform/engine/animation.h"
#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/json_text.h"
#include "platform/engine/object_template.h"
#include "platform/engine/resources.h"
#include "platform/engine/transform.h"
#include "src/fx/scenery/crash_transform_vehicle.h"
#include "src/hud/shell/module_gun_sight_dq.h"
#include "src/vehicles/air_sea/air_mine_yvh.h"
#include "src/vehicles/air_sea/crashable_vehicle_aircraft.h"
#include "src/vehicles/air_sea/crashable_vehicle_spaceship.h"
#include "src/vehicles/air_sea/ship_controller.h"
#include "src/vehicles/air_sea/spaceship_controller.h"
#include "src/vehicles/base/variables_collection_data.h"
#include "src/weapons/landmine.h"
#include "tests/testing/engine_fixture.h"
#include "tests/testing/placed_components.h"

namespace {

using kr_test::Placement;

// The wreck is a hidden child of the vehicle.
std::string HiddenWreck(engine::Component& c) {
    // The true asks for inactive children as well; the wreck is hidden and the holder is inactive,
    // so it would not be found without it. activeSelf reads the wreck's own switch, whereas its
    // state in the hierarchy would be inactive under the holder in any case. Like the other
    // checks, it returns an empty string when all is well and otherwise the text to report.
    const auto* wreck = c.gameObject()->GetComponentInChildren<CrashTransformVehicle>(true);
    if (wreck == nullptr) return "no CrashTransformVehicle below the vehicle";
    return wreck->gameObject()->activeSelf() ? "the wreck is shown while the vehicle lives" : "";
}

std::string AircraftCrash(engine::Component& c) {
    // The cast relies on the table, which pairs this check with the component of that name.
    const auto& crash = static_cast<CrashableVehicleAircraft&>(c);
    // The animation, the body it moves and the explosion must all be set; after that the shared
    // check of the hidden wreck decides.
    if (!crash.animation || !crash.animatedBody || crash.explosionPrefab == nullptr) return "a crash reference is missing";
    return HiddenWreck(c);
}

std::string SpaceshipCrash(engine::Component& c) {
    return static_cast<CrashableVehicleSpaceship&>(c).animation ? HiddenWreck(c) : "no crash animation";
}

// The muzzle the aim is cast from and the shots leave.
std::string SpaceshipShotPoint(engine::Component& c) {
    // The same check serves the player's ship and the bot. A component that is not a
    // SpaceshipController gives null here and is reported instead of being read.
    const auto* ship = dynamic_cast<SpaceshipController*>(&c);
    return ship != nullptr && ship->ShotPoint() != nullptr ? "" : "no shot point";
}

std::string ShipWreck(engine::Component& c) {
    const auto* wreck = c.gameObject()->GetComponentInChildren<CrashTransformVehicle>(true);
    // A wreck that is missing altogether passes this line and is reported by HiddenWreck, so the
    // two faults keep separate messages.
    if (wreck != nullptr && !wreck->turret) return "the wreck has no turret";
    return HiddenWreck(c);
}

std::string ShipTuned(engine::Component& c) {
    // Used for the player's ship and for the bot. The conditions are tested in turn and the first
    // that fails is reported, so the values must exist before their ranges are looked up.
    auto& ship = static_cast<ShipController&>(c);
    const VariablesCollectionData* values = ship.VariablesCD();
    if (values == nullptr) return "no tuning collection";
    using R = VariablesCollectionRangeEnum;
    // The helm's gear limits and the tilt limits come from these two ranges, the same two that the
    // ship tests put into their own tuning.
    if (!VariablesCollectionData::Has(values, R::CountGear) || !VariablesCollectionData::Has(values, R::MaxTiltAngleX))
        return "no gear or pitch range";
    if (ship.Turret() == nullptr || ship.vehicleSettings[InnerTransformEnum::ShipCannon] == nullptr ||
        ship.vehicleSettings[InnerTransformEnum::ShipCannonEnd] == nullptr)
        return "no turret or cannon points";
    // The self-aiming turret follows the look point: carrying it, it would never turn.
    const engine::Transform* main = ship.vehicleSettings[InnerTransformEnum::ShipTurret];
    const engine::Transform* look = ship.LookPoint();
    // The self-aiming turret must exist, differ from the player's own turret and not be an
    // ancestor of the look point.
    if (main == nullptr || main == ship.Turret() || look == nullptr || look->IsChildOf(*main))
        return "no self-aiming turret apart from the look point";
    return ship.transform()->Find("Cols") != nullptr ? "" : "no colliders under \"Cols\"";
}

// One row of the suite: the test's name, the template's path below the resources folder, and the
// components it must carry. An empty check in the table asks for no more than that the component
// is there.
struct WreckTemplate {
    const char* name;
    const char* path;
    std::vector<Placement> table;
};

class WreckTemplatesPlacementTest : public kr_test::EngineTest, public ::testing::WithParamInterface<WreckTemplate> {};

TEST_P(WreckTemplatesPlacementTest, TheVehicleCarriesItsWreck) {
    // Reads the content straight from the source tree, so the test does not depend on the folder
    // it is run from.
    engine::Resources::SetRoot(std::filesystem::path(KR_SOURCE_DIR) / "content" / "resources");
    const auto loaded = engine::Resources::Load<engine::ObjectTemplate>(GetParam().path);
    ASSERT_NE(loaded, nullptr);
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    // The holder is switched off before the template is built under it. In the other order the
    // components would wake while being built and could change the stored references before they
    // are read.
    holder->SetActive(false);
    engine::GameObject* root = engine::Instantiate(*loaded, holder->transform());
    const auto placed = kr_test::PlacedComponents({root});
    // Each missing placement is a failure of its own that does not stop the test, so one run lists
    // all that a template lacks.
    for (const std::string& missing : kr_test::MissingPlacements(placed, GetParam().table)) ADD_FAILURE() << missing;
    EXPECT_FALSE(log.ContainsPart(engine::LogLevel::Error, "content/")) << "the template reads whole";
}

// The check for shot points, tuning or wreck is shared between a title's player vehicle and its
// bot, so both rows must stay in step. The name function makes each case readable by its row, such
// as DolquayBot; these names hold letters alone because GoogleTest allows no spaces or punctuation
// in them.
INSTANTIATE_TEST_SUITE_P(
    AirAndSea, WreckTemplatesPlacementTest,
    ::testing::Values(
        WreckTemplate{"YorvathAircraft", "Yorvath/Vehicles/01_aircraft_Vityaz", {{"CrashableVehicleAircraft", AircraftCrash}}},
        WreckTemplate{"YorvathBot",
                      "Yorvath/Vehicles/01_aircraft_bot",
                      {{"AircraftBotController", {}}, {"CrashableVehicleAircraft", AircraftCrash}}},
        WreckTemplate{"CorvellSpaceship",
                      "Corvell/Vehicles/CL_01_ship_Vityaz",
                      {{"SpaceshipController", SpaceshipShotPoint}, {"CrashableVehicleSpaceship", SpaceshipCrash}}},
        WreckTemplate{"CorvellBot",
                      "Corvell/Vehicles/CL_01_ship_bot",
                      {{"SpaceshipBotController", SpaceshipShotPoint}, {"CrashableVehicleSpaceship", SpaceshipCrash}}},
        WreckTemplate{"DolquayShip",
                      "Dolquay/Vehicles/01_DQ_battle",
                      {{"ShipController", ShipTuned}, {"CrashableVehicleShip", ShipWreck}, {"FxVehicleAdapter", {}}}},
        WreckTemplate{"DolquayBot",
                      "Dolquay/Vehicles/01_DQ_bot",
                      {{"ShipBotController", ShipTuned}, {"CrashableVehicleShip", ShipWreck}, {"FxVehicleAdapter", {}}}}),
    [](const ::testing::TestParamInfo<WreckTemplate>& info) { return std::string(info.param.name); });

// For templates that need checks of their own instead of a row in the table. Resources are read
// from the source tree here too, and bundle files by their path below the content folder.
class AirSeaTemplatesTest : public kr_test::EngineTest {
protected:
    AirSeaTemplatesTest() { engine::Resources::SetRoot(std::filesystem::path(KR_SOURCE_DIR) / "content" / "resources"); }
    // A template of a bundle folder, read as the packer reads it, built under an inactive holder.
    engine::GameObject* FromBundle(const char* relative) {
        // Bundle files lie directly under content and not under its resources folder, so they are
        // opened as files and parsed here. Text that does not parse fails the expectation and
        // gives null, which the caller has to assert before using the result.
        const auto path = std::filesystem::path(KR_SOURCE_DIR) / "content" / relative;
        std::ifstream file(path);
        std::stringstream text;
        text << file.rdbuf();
        const std::optional<Json> json = JsonText::Parse(text.str());
        EXPECT_TRUE(json.has_value()) << path;
        if (!json) return nullptr;
        // Builds the template from the first entry of the file's object list; the path goes with
        // it.
        templates.push_back(std::make_unique<engine::ObjectTemplate>((*json)["objects"][0], path.string()));
        engine::GameObject* holder = engine::GameObject::Create("Holder");
        holder->SetActive(false);
        return engine::Instantiate(*templates.back(), holder->transform());
    }
    // Keeps the templates alive until the end of the test, since the objects built from them are
    // used after FromBundle has returned.
    std::vector<std::unique_ptr<engine::ObjectTemplate>> templates;
};

TEST_F(AirSeaTemplatesTest, YorvathsLandmineIsAnAirMineWithItsClips) {
    engine::GameObject* mine = FromBundle("yorvath/vehicles/Landmine.template.json");
    ASSERT_NE(mine, nullptr);
    EXPECT_NE(mine->GetComponent<AirMineYVH>(), nullptr);
    EXPECT_NE(mine->GetComponent<Landmine>(), nullptr);
    const auto* clips = mine->GetComponent<engine::Animation>();
    ASSERT_NE(clips, nullptr);
    // The references above are read while the holder is still off. Switching it on wakes the mine,
    // and the animation then turns its stored clips into states that can be counted.
    mine->transform()->parent()->gameObject()->SetActive(true);
    EXPECT_EQ(clips->GetClipCount(), 2) << "both clips become states";
    EXPECT_FALSE(log.ContainsPart(engine::LogLevel::Error, "content/"));
}

TEST_F(AirSeaTemplatesTest, TheNavalInterfaceCarriesItsSightAndFireButton) {
    const auto loaded = engine::Resources::Load<engine::ObjectTemplate>("Dolquay/GUIPrefabs/Battle/BattleGUI_DQ");
    ASSERT_NE(loaded, nullptr);
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    // Switched off before building, as for the vehicles, so the interface does not start up
    // without a battle around it.
    holder->SetActive(false);
    engine::GameObject* root = engine::Instantiate(*loaded, holder->transform());
    const auto placed = kr_test::PlacedComponents({root});
    // The interface and its fire button need only be present; the sight must also hold the
    // indicator that shows the turret's rotation.
    const std::vector<Placement> table{
        {"BattleGUI", {}},
        {"Module_GunSightDQ",
         [](engine::Component& c) {
             return static_cast<Module_GunSightDQ&>(c).indicatorRotationTurret ? "" : "no turret indicator";
         }},
        {"FireButtonDQ", {}}};
    for (const std::string& missing : kr_test::MissingPlacements(placed, table)) ADD_FAILURE() << missing;
}

}  // namespace
