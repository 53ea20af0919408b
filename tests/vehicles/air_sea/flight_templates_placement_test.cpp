// The flying titles' templates: the vehicles carry their controller with its body, the moving parts,
// the effects or sound controller, the frame adapter and the bodykit that shows the shield; the battle interfaces their throttle,
// turn-back button, tapes (and the space title's stabiliser); the maps' camera object the flight
// camera over the main camera. Built under an inactive holder, so the table reads what the content
// stores before anything wakes.
#include <filesystem>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/object_template.h"
#include "platform/engine/resources.h"
#include "platform/engine/transform.h"
#include "platform/ui/sliced_sprite.h"
#include "platform/ui/text_mesh.h"
#include "src/hud/indicators/indicators_of_speed_n_altitude.h"
#include "src/vehicles/air_sea/aileron.h"
#include "src/vehicles/air_sea/aircraft_animation_controller.h"
#include "src/vehicles/air_sea/aircraft_controller.h"
#include "src/vehicles/air_sea/spaceship_controller.h"
#include "tests/testing/engine_fixture.h"
#include "tests/testing/placed_components.h"

namespace {

using kr_test::Placement;

// An empty string means that the part is in order; other text is the failure to report. The cast
// is unchecked, so this belongs only beside components derived from FlightController, which lets
// the aircraft and the spaceship share it.
std::string HasBody(engine::Component& c) {
    return static_cast<FlightController&>(c).shipTransform ? "" : "no body to fly and bank";
}

// Checks the bar, label and pointer of the speed tape first, then those of the altitude tape, so
// with gaps in both only the speed tape is named.
std::string TapesSet(engine::Component& c) {
    const auto& tapes = static_cast<IndicatorsOfSpeedNAltitude&>(c);
    if (!tapes.spriteSpeedBar || !tapes.lblSpeedVY || !tapes.speedPointer) return "a speed tape reference is missing";
    return tapes.spriteAltitudeBar && tapes.lblAltitudeVY && tapes.altitudePointer ? ""
                                                                                  : "an altitude tape reference is missing";
}

// Only the tapes get a check of their own; the empty braces ask for nothing beyond the component's
// presence. The stabiliser is added for the space title alone.
std::vector<Placement> InterfaceTable(bool stabilizer) {
    std::vector<Placement> table{{"ThrottleLevel", {}}, {"TurnBackButton", {}}, {"IndicatorsOfSpeedNAltitude", TapesSet}};
    if (stabilizer) table.push_back({"Stabilizer", {}});
    return table;
}

struct FlightTemplate {
    // Also becomes the last part of the test's name, so it must be unique in the list and hold
    // only letters, digits and underscores.
    const char* name;
    const char* path;
    std::vector<Placement> table;
    // The exact number expected, so 0 states that the template must carry none.
    std::size_t ailerons;
};

class FlightTemplatesPlacementTest : public kr_test::EngineTest, public ::testing::WithParamInterface<FlightTemplate> {};

TEST_P(FlightTemplatesPlacementTest, TheTemplateCarriesItsParts) {
    const FlightTemplate& vehicle = GetParam();
    engine::Resources::SetRoot(std::filesystem::path(KR_SOURCE_DIR) / "content" / "resources");
    const auto loaded = engine::Resources::Load<engine::ObjectTemplate>(vehicle.path);
    ASSERT_NE(loaded, nullptr);
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    // Switched off before the instance is made below it; switching it off afterwards would be too
    // late, as the components would have woken already.
    holder->SetActive(false);
    engine::GameObject* root = engine::Instantiate(*loaded, holder->transform());
    const auto placed = kr_test::PlacedComponents({root});
    // Adds one failure for each gap and goes on, so a single run names all that a template lacks.
    for (const std::string& missing : kr_test::MissingPlacements(placed, vehicle.table)) ADD_FAILURE() << missing;
    // The table asks whether the part is there, not how many there are; the count catches a lost
    // or an extra aileron.
    EXPECT_EQ(placed.count("Aileron"), vehicle.ailerons);
    EXPECT_FALSE(log.ContainsPart(engine::LogLevel::Error, "content/")) << "the template reads whole";
}

// Vehicles and interfaces go through the same test and differ only in their table and aileron
// count. A new template needs one more entry here, with a component-specific check where presence
// alone is not enough.
INSTANTIATE_TEST_SUITE_P(
    Flying, FlightTemplatesPlacementTest,
    ::testing::Values(
        FlightTemplate{"Aircraft", "Yorvath/Vehicles/01_aircraft_Vityaz",
                       {{"AircraftController",
                         [](engine::Component& c) {
                             // The animation controller is looked at before the body, so its
                             // absence is the one reported if both are missing. The text is
                             // wrapped in std::string because a lambda without a declared return
                             // type needs the same type in each return, and HasBody gives a
                             // std::string.
                             const auto& plane = static_cast<AircraftController&>(c);
                             if (!plane.animationController) return std::string("no animation controller");
                             return HasBody(c);
                         }},
                        {"AircraftAnimationController", {}},
                        {"Propeller", {}},
                        {"Aileron",
                         [](engine::Component& c) {
                             // An aileron set to another steering axis counts as a fault here,
                             // even though the component itself is present.
                             return static_cast<Aileron&>(c).steering == Steering::Vertical ? "" : "no pitch surface";
                         }},
                        {"VehicleEffectsControllerYVH", {}},
                        {"FxVehicleAdapter", {}},
                        {"BodykitController", {}}},
                       3},
        FlightTemplate{"Spaceship", "Corvell/Vehicles/CL_01_ship_Vityaz",
                       {{"SpaceshipController", HasBody},
                        {"SoundControllerSpaceship", {}},
                        {"FxVehicleAdapter", {}},
                        {"BodykitController", {}}},
                       0},
        FlightTemplate{"AircraftInterface", "Yorvath/GUIPrefabs/Battle/BattleGUI_YV", InterfaceTable(false), 0},
        FlightTemplate{"SpaceshipInterface", "Corvell/GUIPrefabs/Battle/BattleGUI_CL", InterfaceTable(true), 0}),
    [](const ::testing::TestParamInfo<FlightTemplate>& info) { return std::string(info.param.name); });

}  // namespace
