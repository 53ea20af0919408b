// The title's tank templates carry the sound, effect, skid-mark, marker and validation components
// and the settings their vehicle reads, with their references set. Built under an inactive holder,
// so the table reads what the content stores before anything wakes.
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/json_text.h"
#include "platform/engine/object_template.h"
#include "platform/engine/resources.h"
#include "src/fx/audio/sound_controller_tank_ug.h"
#include "platform/render/particle_system.h"
#include "src/fx/effects/particle_system_wrapper.h"
#include "src/fx/effects/vehicle_effects_controller_ug.h"
#include "src/fx/fx_vehicle_clips.h"
#include "src/vehicles/base/fx_vehicle_adapter.h"
#include "src/vehicles/base/vehicle_controller.h"
#include "src/vehicles/parts/transform_validate.h"
#include "src/weapons/bonus_item.h"
#include "src/weapons/vehicle_effect.h"
#include "tests/testing/engine_fixture.h"
#include "tests/testing/placed_components.h"

namespace {

using kr_test::Placement;

std::string VehicleReferences(engine::Component& c) {
    const auto& vehicle = static_cast<VehicleController&>(c);
    if (vehicle.VariablesCD() == nullptr) return "no tuning collection in its settings";
    if (vehicle.shotSound == nullptr || vehicle.explosionSound == nullptr || vehicle.blowSound == nullptr)
        return "a shot, explosion or hit sound is missing";
    if (vehicle.hitPrefab == nullptr || vehicle.shotPrefab == nullptr || vehicle.explosionEffect == nullptr)
        return "a shot, hit or explosion effect is missing";
    return "";
}

std::vector<Placement> TankTable(std::string_view controller) {
    return {
        {controller, VehicleReferences},
        {"FxVehicleAdapter",
         [](engine::Component& c) {
             const FxVehicleClips& clips = static_cast<FxVehicleAdapter&>(c).clips;
             return clips.turretRotationSound != nullptr && clips.reloadingSound != nullptr ? "" : "no turret or reload clip";
         }},
        {"EngineSound", {}},
        {"SoundControllerTankUG",
         [](engine::Component& c) {
             return static_cast<SoundControllerTankUG&>(c).enginePitch.length() >= 2 ? "" : "no engine pitch curve";
         }},
        {"VehicleEffectsControllerUG",
         [](engine::Component& c) {
             const auto& fx = static_cast<VehicleEffectsControllerUG&>(c);
             if (!fx.fireEffect || !fx.smokeEffect || !fx.startEffect) return "no fire, smoke or start effect";
             return fx.dustEffectPoints.size() == 2 && fx.dustEffectPoints[0] && fx.dustEffectPoints[1] ? ""
                                                                                                        : "not two dust points";
         }},
        {"SkidmarksPoint", {}},
        {"VehicleMarker", {}},
        {"TransformValidate",
         [](engine::Component& c) {
             return static_cast<TransformValidate&>(c).typeObjectValidate == TypeObjectValidate::Vehicle ? ""
                                                                                                        : "not validating a vehicle";
         }},
        {"DustController", {}},
    };
}

class BattleTemplatesPlacementTest : public kr_test::EngineTest,
                                     public ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(BattleTemplatesPlacementTest, TheTankTemplateCarriesItsParts) {
    const auto [path, controller] = GetParam();
    engine::Resources::SetRoot(std::filesystem::path(KR_SOURCE_DIR) / "content" / "resources");
    const auto tank = engine::Resources::Load<engine::ObjectTemplate>(path);
    ASSERT_NE(tank, nullptr);
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    holder->SetActive(false);
    engine::GameObject* root = engine::Instantiate(*tank, holder->transform());
    const auto placed = kr_test::PlacedComponents({root});
    for (const std::string& missing : kr_test::MissingPlacements(placed, TankTable(controller))) ADD_FAILURE() << missing;
    EXPECT_EQ(placed.count("SkidmarksPoint"), 2u) << "one behind each track";
    EXPECT_FALSE(log.ContainsPart(engine::LogLevel::Error, "content/")) << "the template reads whole";
}

INSTANTIATE_TEST_SUITE_P(Tanks, BattleTemplatesPlacementTest,
                         ::testing::Values(std::pair{"Ugrastan/Vehicles/TankUG_battle", "TankControllerUG"},
                                           std::pair{"Ugrastan/Vehicles/TankUG_bot", "TankBotControllerUG"}));

// The title's effect bonuses, read from their bundle folder as the packer reads them.
struct EffectBonus {
    const char* name;
    EffectParameterType parameter;
};

class EffectBonusTemplateTest : public kr_test::EngineTest, public ::testing::WithParamInterface<EffectBonus> {};

TEST_P(EffectBonusTemplateTest, TheBonusCarriesItsEffect) {
    const auto path = std::filesystem::path(KR_SOURCE_DIR) / "content/ugrastan/vehicles" /
                      (std::string(GetParam().name) + ".template.json");
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    const std::optional<Json> json = JsonText::Parse(text.str());
    ASSERT_TRUE(json.has_value()) << path;
    const engine::ObjectTemplate bonus((*json)["objects"][0], path.string());
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    holder->SetActive(false);
    const auto* item = engine::Instantiate(bonus, holder->transform())->GetComponent<BonusItem>();
    ASSERT_NE(item, nullptr);
    ASSERT_NE(item->tankEffect, nullptr);
    EXPECT_EQ(item->tankEffect->Type(), GetParam().parameter);
    EXPECT_NE(item->tankEffect->ModValue(), 0.0f);
    EXPECT_FALSE(log.ContainsPart(engine::LogLevel::Error, "tankEffect"));
}

INSTANTIATE_TEST_SUITE_P(Bonuses, EffectBonusTemplateTest,
                         ::testing::Values(EffectBonus{"Bonus_Attack", EffectParameterType::Attack},
                                           EffectBonus{"Bonus_Reload", EffectParameterType::RoF},
                                           EffectBonus{"Bonus_Speedup", EffectParameterType::Speed},
                                           EffectBonus{"Bonus_Landmine", EffectParameterType::Armor},
                                           EffectBonus{"Bonus_Missile", EffectParameterType::RocketAttack}));

}  // namespace
