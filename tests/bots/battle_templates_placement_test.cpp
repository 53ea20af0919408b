// The title's tank templates carry the sound, effect, skid-mark, marker and validation components
// and the settings their vehicle reads, with their references set. Built under an inactive holder,
// so the table reads what the content stores before anything wakes.
#include <cmath>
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
#include "platform/physics/box_collider.h"
#include "platform/render/particle_system.h"
#include "src/fx/effects/particle_system_wrapper.h"
#include "src/fx/effects/vehicle_effects_controller_ug.h"
#include "src/fx/fx_vehicle_clips.h"
#include "src/vehicles/base/fx_vehicle_adapter.h"
#include "src/vehicles/base/vehicle_controller.h"
#include "src/vehicles/cars/car_controller.h"
#include "src/vehicles/parts/engine_controller.h"
#include "src/vehicles/parts/transmission_controller.h"
#include "src/vehicles/tanks/dust_controller.h"
#include "src/vehicles/parts/smart_wheel_zk.h"
#include "src/vehicles/parts/transform_validate.h"
#include "src/vehicles/parts/wheel.h"
#include "src/vehicles/tanks/tank_controller_lk.h"
#include "src/vehicles/tanks/tank_controller_zk.h"
#include "src/weapons/bonus_item.h"
#include "src/weapons/vehicle_effect.h"
#include "tests/testing/engine_fixture.h"
#include "tests/testing/placed_components.h"

namespace {

using kr_test::Placement;

// The camera reads the near and far points as offsets from the turret, so both sit on it.
std::string CameraPoints(VehicleController& vehicle) {
    // All four pointers are tested before the lines below follow them, so a template with a lost
    // reference gives a message instead of a crash.
    engine::Transform* turret = vehicle.Turret();
    if (turret == nullptr || vehicle.ForCam() == nullptr || vehicle.CameraEndPoint() == nullptr || vehicle.LookPoint() == nullptr)
        return "a camera point is missing";
    if (vehicle.ForCam()->parent() != turret || vehicle.CameraEndPoint()->parent() != turret) return "a camera point is off the turret";
    // Both points are children of the turret by now, so their local z values share one axis and
    // can be compared directly. A near point at z -4 with a far point at z -9 passes; equal values
    // fail.
    if (vehicle.CameraEndPoint()->localPosition().z >= vehicle.ForCam()->localPosition().z) return "the far point is not behind the near one";
    return "";
}

// Like every Check here, this returns an empty string for a pass and the first failure's text
// otherwise. The cast has no runtime test, so the row that calls it must name a type derived from
// VehicleController.
std::string VehicleReferences(engine::Component& c) {
    const auto& vehicle = static_cast<VehicleController&>(c);
    if (vehicle.VariablesCD() == nullptr) return "no tuning collection in its settings";
    if (vehicle.shotSound == nullptr || vehicle.explosionSound == nullptr || vehicle.blowSound == nullptr)
        return "a shot, explosion or hit sound is missing";
    if (vehicle.hitPrefab == nullptr || vehicle.shotPrefab == nullptr || vehicle.explosionEffect == nullptr)
        return "a shot, hit or explosion effect is missing";
    return "";
}

// The parameter is the LK type, yet the UG controller is passed in too, which works only while
// that type derives from this one. Changing the inheritance breaks the Ugrastan row.
std::string FireSmokeAndStart(const VehicleEffectsControllerLK& fx) {
    if (!fx.fireEffect || !fx.smokeEffect || !fx.startEffect) return "no fire, smoke or start effect";
    // The size is tested first, so the two index reads are reached only when both elements exist.
    return fx.dustEffectPoints.size() == 2 && fx.dustEffectPoints[0] && fx.dustEffectPoints[1] ? "" : "not two dust points";
}

using Check = std::string (*)(engine::Component&);

// What every title's tank carries; `own` checks what the title's controller adds.
std::vector<Placement> TankTable(std::string_view controller, Check own) {
    // Each row pairs a component's type name with a check on it, and {} leaves a row without a
    // check of its own. The lambda in the first row captures `own` by value because the row
    // outlives this call.
    return {
        {controller,
         [own](engine::Component& c) {
             // The shared references come first, and the title's own check runs only when they are
             // complete. A null `own` is allowed and leaves just the shared result.
             const std::string missing = VehicleReferences(c);
             return missing.empty() && own != nullptr ? own(c) : missing;
         }},
        {"FxVehicleAdapter",
         [](engine::Component& c) {
             const FxVehicleClips& clips = static_cast<FxVehicleAdapter&>(c).clips;
             return clips.turretRotationSound != nullptr && clips.reloadingSound != nullptr ? "" : "no turret or reload clip";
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

// The parts of each title's own tank.
std::vector<Placement> UgrastanParts() {
    return {
        {"EngineSound", {}},
        {"SoundControllerTankUG",
         [](engine::Component& c) {
             // Fewer than two keys counts as no curve, since a single key could only hold the
             // pitch at one value.
             return static_cast<SoundControllerTankUG&>(c).enginePitch.length() >= 2 ? "" : "no engine pitch curve";
         }},
        {"VehicleEffectsControllerUG", [](engine::Component& c) { return FireSmokeAndStart(static_cast<VehicleEffectsControllerUG&>(c)); }},
    };
}

// Wheel has a row here to require its presence; the exact number is tested later through
// TankTemplate::wheel.
std::vector<Placement> LokmaraParts() {
    return {
        {"SoundControllerTankLK", {}},
        {"VehicleEffectsControllerLK", [](engine::Component& c) { return FireSmokeAndStart(static_cast<VehicleEffectsControllerLK&>(c)); }},
        {"TransmissionControllerLK", {}},
        {"Wheel", {}},
    };
}

std::string LokmaraClips(engine::Component& c) {
    const auto& tank = static_cast<TankControllerLK&>(c);
    return tank.idleSound && tank.trackSound && tank.accelerationSound && tank.reverseSound ? ""
                                                                                            : "an engine or track clip is missing";
}

std::vector<Placement> ZundrakParts() {
    return {
        {"EngineSound", {}},
        {"SmartWheelZK",
         [](engine::Component& c) {
             // The same lower limit as for the engine pitch: a curve needs two keys before its
             // value can change over time.
             return static_cast<SmartWheelZK&>(c).mutationOverTimeWithoutGroun.length() >= 2 ? "" : "no mutation curve";
         }},
    };
}

// A hit-scan shot counts only when the ray back from the hit meets something: in the open that is
// the shooter's own turret, so the shot point lies inside the turret's box.
bool ShotPointInsideTurret(const TankControllerZK& tank) {
    engine::Transform* turret = tank.Turret();
    engine::Transform* shot = tank.ShotPoint();
    const auto* box = turret != nullptr ? turret->gameObject()->GetComponent<physics::BoxCollider>() : nullptr;
    // The parent test is what makes the subtraction below valid: only for a direct child of the
    // turret is the local position in the same space as the box's centre.
    if (box == nullptr || shot == nullptr || shot->parent() != turret) return false;
    const engine::Vector3 offset = shot->localPosition() - box->center();
    const engine::Vector3 half = box->size() * 0.5f;
    return std::fabs(offset.x) < half.x && std::fabs(offset.y) < half.y && std::fabs(offset.z) < half.z;
}

std::string ZundrakPoints(engine::Component& c) {
    const auto& tank = static_cast<TankControllerZK&>(c);
    if (!tank.middleBottomPoint) return "no middle bottom point";
    // A missing turret, box or shot point and a wrong parent also end in this message, because the
    // helper returns false for each of them.
    if (!ShotPointInsideTurret(tank)) return "the shot point is not inside the turret's box";
    return tank.respawnEffect != nullptr && tank.hitTerrainSound != nullptr ? "" : "no respawn effect or terrain hit sound";
}

// One row for each template under test. `parts` is a function rather than a ready list, so each
// run gets a fresh vector whose rows it may move out.
struct TankTemplate {
    const char* path;
    const char* controller;
    std::vector<Placement> (*parts)();
    // May be null, as in the Ugrastan rows; TankTable tests it before calling.
    Check own;
    // The wheels the driving reads: the ground tanks' rays or the wheel colliders.
    const char* wheel;
};

class BattleTemplatesPlacementTest : public kr_test::EngineTest, public ::testing::WithParamInterface<TankTemplate> {};

TEST_P(BattleTemplatesPlacementTest, TheTankTemplateCarriesItsParts) {
    const TankTemplate& tank = GetParam();
    // The root has to be set before the load, since the template paths are relative to it.
    // Building it from the source directory keeps the test independent of the working directory.
    engine::Resources::SetRoot(std::filesystem::path(KR_SOURCE_DIR) / "content" / "resources");
    const auto loaded = engine::Resources::Load<engine::ObjectTemplate>(tank.path);
    // A fatal assertion, because the pointer is dereferenced below.
    ASSERT_NE(loaded, nullptr);
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    // This must come before Instantiate. A copy made under a holder that was still active could
    // wake before the table had read it.
    holder->SetActive(false);
    engine::GameObject* root = engine::Instantiate(*loaded, holder->transform());
    const auto placed = kr_test::PlacedComponents({root});
    std::vector<Placement> table = TankTable(tank.controller, tank.own);
    // Shared rows and title rows go into one table, so a single pass reports on both.
    for (Placement& part : tank.parts()) table.push_back(std::move(part));
    // ADD_FAILURE does not end the test, so one run lists each missing part instead of just the
    // first.
    for (const std::string& missing : kr_test::MissingPlacements(placed, table)) ADD_FAILURE() << missing;
    // The table's row asks for the type by name; this count pins the exact number, so a lost or
    // doubled point fails as well.
    EXPECT_EQ(placed.count("SkidmarksPoint"), 2u) << "one behind each track";
    EXPECT_EQ(placed.count(tank.wheel), 4u);
    // Asking for the base type finds whichever title's controller sits on the root object, so the
    // same camera check serves all the rows.
    auto* vehicle = root->GetComponent<VehicleController>();
    ASSERT_NE(vehicle, nullptr);
    EXPECT_EQ(CameraPoints(*vehicle), "");
    // Read last, so that errors logged during both the load and the instantiation are covered.
    EXPECT_FALSE(log.ContainsPart(engine::LogLevel::Error, "content/")) << "the template reads whole";
}

// The battle and bot rows of a title share their parts and differ in path and controller. The name
// generator uses the controller because test names cannot hold the slashes of a path; the names
// must therefore stay unique among the rows.
INSTANTIATE_TEST_SUITE_P(
    Tanks, BattleTemplatesPlacementTest,
    ::testing::Values(TankTemplate{"Ugrastan/Vehicles/TankUG_battle", "TankControllerUG", UgrastanParts, nullptr, "WheelUG"},
                      TankTemplate{"Ugrastan/Vehicles/TankUG_bot", "TankBotControllerUG", UgrastanParts, nullptr, "WheelUG"},
                      TankTemplate{"Lokmara/Vehicles/TankLK_battle", "TankControllerLK", LokmaraParts, LokmaraClips, "Wheel"},
                      TankTemplate{"Lokmara/Vehicles/TankLK_bot", "TankBotControllerLK", LokmaraParts, LokmaraClips, "Wheel"},
                      TankTemplate{"Zundrak/Vehicles/TankZK_battle", "TankControllerZK", ZundrakParts, ZundrakPoints, "SmartWheelZK"},
                      TankTemplate{"Zundrak/Vehicles/TankZK_bot", "TankBotControllerZK", ZundrakParts, ZundrakPoints,
                                   "SmartWheelZK"}),
    [](const ::testing::TestParamInfo<TankTemplate>& info) { return std::string(info.param.controller); });

// The car title's car: the base vehicle's references, the engine and transmission it drives
// through, its weapons' points and colliders, and the four wheel boxes that make the three terrain
// contacts it needs to count as landed.
class CarTemplateTest : public kr_test::EngineTest {};

TEST_F(CarTemplateTest, TheCarTemplateCarriesItsParts) {
    engine::Resources::SetRoot(std::filesystem::path(KR_SOURCE_DIR) / "content" / "resources");
    const auto loaded = engine::Resources::Load<engine::ObjectTemplate>("Dunmire/Vehicles/Car_battle");
    ASSERT_NE(loaded, nullptr);
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    holder->SetActive(false);
    engine::GameObject* root = engine::Instantiate(*loaded, holder->transform());
    const auto placed = kr_test::PlacedComponents({root});
    // The explicit return type is needed: without it the lambda would return const char* and would
    // not convert to Check. It runs as `own`, so the base vehicle's references are already known
    // to be present.
    std::vector<Placement> table = TankTable("CarController", [](engine::Component& c) -> std::string {
        const auto& car = static_cast<CarController&>(c);
        if (!car.engineController || !car.transmissionController || !car.dustController) return "no engine, transmission or dust";
        if (!car.cannonEnd || !car.indicatorPoint || !car.bumper || !car.critZones) return "a point of the car is missing";
        if (car.rocketLaunchPoints.size() != 2 || !car.rocketLaunchPoints[0] || !car.rocketLaunchPoints[1])
            return "not two missile launch points";
        if (!car.bodyCollider || !car.turretCollider) return "no body or turret collider";
        // Without them the gun fires no shell and the camera has no heading or zoomed view.
        if (car.Turret() == nullptr || car.ShotPoint() == nullptr) return "no turret or shot point";
        if (car.shootEffectPoints.empty() || car.shootEffectPoints[0] == nullptr) return "no muzzle to fire from";
        return car.stuckSound && car.skidSound && !car.crashSounds.empty() && !car.jumpSounds.empty() ? "" : "a car sound is missing";
    });
    // The shared table asks for skid-mark points, which this test does not require of the car. The
    // other shared rows stay in force.
    std::erase_if(table, [](const Placement& row) { return row.type == "SkidmarksPoint"; });
    for (const std::string& missing : kr_test::MissingPlacements(placed, table)) ADD_FAILURE() << missing;
    int wheels = 0;
    for (const char* name : {"WheelFL", "WheelFR", "WheelRL", "WheelRR"}) {
        const engine::Transform* wheel = root->transform()->Find(name);
        // Adds one only when the child exists and carries a box; the null test comes first and
        // guards the lookup. One missing box gives 3, and the loop still visits the rest.
        wheels += wheel != nullptr && wheel->gameObject()->GetComponent<physics::BoxCollider>() != nullptr;
    }
    EXPECT_EQ(wheels, 4);
    // The transmission spins and steers the wheels below it.
    auto* transmission = root->GetComponent<TransmissionController>();
    ASSERT_NE(transmission, nullptr);
    // The true argument includes inactive objects. Everything here hangs under the inactive
    // holder, so a search of active objects alone would find no wheels. Wheels outside the
    // transmission's own subtree are not counted.
    EXPECT_EQ(transmission->gameObject()->GetComponentsInChildren<Wheel>(true).size(), 4u);
    EXPECT_NE(root->transform()->Find("DN_armor_shield"), nullptr) << "the shield item shows the title's bodykit child";
    EXPECT_FALSE(log.ContainsPart(engine::LogLevel::Error, "content/")) << "the template reads whole";
}

// The title's effect bonuses, read from their bundle folder as the packer reads them.
struct EffectBonus {
    // The file name without its ending: "Bonus_Attack" is read from Bonus_Attack.template.json.
    const char* name;
    EffectParameterType parameter;
};

class EffectBonusTemplateTest : public kr_test::EngineTest, public ::testing::WithParamInterface<EffectBonus> {};

TEST_P(EffectBonusTemplateTest, TheBonusCarriesItsEffect) {
    const auto path = std::filesystem::path(KR_SOURCE_DIR) / "content/ugrastan/vehicles" /
                      (std::string(GetParam().name) + ".template.json");
    // A file that cannot be opened raises nothing here and leaves the text empty, so the assertion
    // after the parse prints the path.
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    const std::optional<Json> json = JsonText::Parse(text.str());
    ASSERT_TRUE(json.has_value()) << path;
    // Just the first entry of the file's object list is built, so the bonus has to stand there.
    const engine::ObjectTemplate bonus((*json)["objects"][0], path.string());
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    holder->SetActive(false);
    const auto* item = engine::Instantiate(bonus, holder->transform())->GetComponent<BonusItem>();
    ASSERT_NE(item, nullptr);
    // Fatal as well, since the checks below call through this pointer.
    ASSERT_NE(item->tankEffect, nullptr);
    EXPECT_EQ(item->tankEffect->Type(), GetParam().parameter);
    // The type could match while the amount was left at zero, so the amount is tested separately.
    EXPECT_NE(item->tankEffect->ModValue(), 0.0f);
    EXPECT_FALSE(log.ContainsPart(engine::LogLevel::Error, "tankEffect"));
}

// The pairs are worth checking by hand when a bonus is added, as the names do not always match:
// the landmine acts on Armor, the reload on RoF and the missile on RocketAttack.
INSTANTIATE_TEST_SUITE_P(Bonuses, EffectBonusTemplateTest,
                         ::testing::Values(EffectBonus{"Bonus_Attack", EffectParameterType::Attack},
                                           EffectBonus{"Bonus_Reload", EffectParameterType::RoF},
                                           EffectBonus{"Bonus_Speedup", EffectParameterType::Speed},
                                           EffectBonus{"Bonus_Landmine", EffectParameterType::Armor},
                                           EffectBonus{"Bonus_Missile", EffectParameterType::RocketAttack}));

}  // namespace
