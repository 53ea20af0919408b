// The bodykit's extra objects: special objects of the "specialobjects" bundle under their parents,
// the super-weapon model shown when the own vehicle joins, and the Dolquay shield's timing.
#include "src/hangar/bodykit_controller.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/data/game_data.h"
#include "src/data/records/consumable_info.h"
#include "src/data/records/vehicle_info.h"
#include "src/fx/effects/shield_test_effects.h"
#include "src/vehicles/base/fx_vehicle_adapter.h"
#include "src/vehicles/base/tank_data.h"
#include "tests/hangar/bodykit_fixture.h"
#include "tests/vehicles/support/vehicle_fixture.h"

namespace {

// Builds the text of a template with one bare root object: Part("Flag") gives {"objects":
// [{"name": "Flag"}]}. The name goes in unescaped, so it must hold no quotes or backslashes.
std::string Part(const std::string& name) { return R"({"objects": [{"name": ")" + name + R"("}]})"; }

// Each test builds the objects it needs under fixed names ("Body", "Turret", "Add-Weapons") before
// it calls the controller, because those names are what the controller's results are checked
// against.
class BodykitSpecialsTest : public kr_test::VehicleTest {
protected:
    // A hangar model of `vehicleId` with its body and turret.
    BodykitController* Model(std::int32_t vehicleId) {
        // The nesting is Model > Body > Turret, so the parent's name alone tells which of the
        // three places an object was attached to. The children exist before the controller is
        // added.
        engine::GameObject* model = engine::GameObject::Create("Model");
        kr_test::AddChild(kr_test::AddChild(model, "Body"), "Turret");
        auto* bodykit = model->AddComponent<BodykitController>();
        bodykit->SetVehicleId(vehicleId);
        return bodykit;
    }
    // Reads the direct parent only, and needs an object that has one.
    static std::string ParentOf(const engine::Transform* object) { return object->parent()->gameObject()->name(); }
};

TEST_F(BodykitSpecialsTest, SpecialObjectsAreAttachedToTheirParentsWhenEnabled) {
    // The catalogue knows vehicle 7 alone; vehicle 9, used below, is neither here nor in the
    // settings.
    GameData::vehicleInfos = std::make_unique<std::map<std::int32_t, std::shared_ptr<VehicleInfo>>>();
    Json record = Json::object();
    record["id"] = 7;
    (*GameData::vehicleInfos)[7] = std::make_shared<VehicleInfo>(JsonPrefs(&record));
    // "lamps" is present and true while "newYear" has no entry at all, which is the difference
    // between the Lamp and Garland objects below.
    GameData::offerCheckboxes = {{"lamps", true}};
    // The first three entries differ in parentType (0, 1, 2), expected under Model, Body and
    // Turret. The last two carry an activation key instead.
    const std::string settings = R"({"type": "SpecialObjectsSettings", "fields": {"objectsToVehicles": [
        {"vehicleId": 7, "specialObjects": [
            {"bundleName": "Flag", "parentType": 0},
            {"bundleName": "Box", "parentType": 1},
            {"bundleName": "_Tube", "includeVehiclePrefabName": true, "parentType": 2},
            {"bundleName": "Lamp", "activationType": 1, "activationKey": "lamps"},
            {"bundleName": "Garland", "activationType": 1, "activationKey": "newYear"}]}]}})";
    // With includeVehiclePrefabName the asset looked up for "_Tube" is "07_UG_Tube", so the bundle
    // holds it under that longer name. Its root object is still called "Tube", and the clone takes
    // its name from the root.
    kr_test::OpenTestBundles(dataDir.Path(), {{"specialobjects/bundle.json", "{}"},
                                              {"specialobjects/SpecialObjectsSettings.asset.json", settings},
                                              {"specialobjects/Flag.template.json", Part("Flag")},
                                              {"specialobjects/Box.template.json", Part("Box")},
                                              {"specialobjects/07_UG_Tube.template.json", Part("Tube")},
                                              {"specialobjects/Lamp.template.json", Part("Lamp")},
                                              {"specialobjects/Garland.template.json", Part("Garland")}});
    Frames(2);
    BodykitController* seven = Model(7);
    BodykitController* none = Model(9);
    // The battle vehicle is player 4 but its bodykit is told vehicle 7, so it gets the same entry
    // of the settings as the hangar model.
    kr_test::TestVehicle* vehicle = Spawn(4);
    kr_test::AddChild(vehicle->gameObject(), "Body");
    auto* battleKit = vehicle->gameObject()->AddComponent<BodykitController>();
    battleKit->SetVehicleId(7);
    // This field links the vehicle to its bodykit; the adapter is asked below for the objects of
    // that kit.
    vehicle->bodykitController = battleKit;
    auto* adapter = vehicle->gameObject()->AddComponent<FxVehicleAdapter>();
    // All three loads start before a frame runs, so they overlap on one bundle. The objects are
    // looked at only after the frames below.
    for (BodykitController* bodykit : {seven, none, battleKit}) bodykit->SpecialObjectsLoading();
    Frames(12);
    // The wreck of the battle vehicle reaches them through its effects adapter.
    ASSERT_EQ(adapter->SpecialObjectTransforms().size(), 4u);
    // The objects keep the order of the settings, so index 1 is Box with parentType 1.
    EXPECT_EQ(ParentOf(adapter->SpecialObjectTransforms()[1]), "Body");
    EXPECT_FALSE(none->HasSpecialObjects()) << "no entry in the settings";
    ASSERT_EQ(seven->SpecialObjectTransforms().size(), 4u) << "the one whose key is missing is skipped";
    // A span is a view and owns nothing; no frame runs between taking it and the last check.
    const std::span<engine::Transform* const> objects = seven->SpecialObjectTransforms();
    EXPECT_EQ(objects[0]->gameObject()->name(), "SpecialObject_Flag(Clone)");
    EXPECT_EQ(ParentOf(objects[0]), "Model");
    EXPECT_EQ(ParentOf(objects[1]), "Body");
    EXPECT_EQ(ParentOf(objects[2]), "Turret");
    EXPECT_EQ(objects[2]->gameObject()->name(), "SpecialObject_Tube(Clone)");
    EXPECT_EQ(objects[3]->gameObject()->name(), "SpecialObject_Lamp(Clone)");
}

TEST_F(BodykitSpecialsTest, ATitleWithoutTheBundleAsksOnceForAllItsVehicles) {
    // The title has a bundle, but not "specialobjects", so the lookup itself is what fails.
    kr_test::OpenTestBundles(dataDir.Path(), {{"patterns/bundle.json", "{}"}});
    Frames(2);
    // Drops what opening the bundles logged, so the count below covers the loads alone.
    log.Clear();
    // Three models ask before any frame runs and a fourth asks after the first answer is in. Each
    // is a new controller, so a single error means the failed lookup is shared between them, both
    // while it runs and afterwards.
    for (int i = 0; i < 3; ++i) Model(7)->SpecialObjectsLoading();
    Frames(4);
    Model(7)->SpecialObjectsLoading();
    Frames(4);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << "one lookup for four vehicles, no download of a nameless bundle";
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Failed downloading bundle"));
}

TEST_F(BodykitSpecialsTest, TheSuperWeaponModelShowsWhenTheOwnVehicleJoins) {
    kr_test::TestVehicle* vehicle = Spawn(4);
    engine::GameObject* weapons = kr_test::AddChild(kr_test::AddChild(kr_test::AddChild(vehicle->gameObject(), "Body"), "Turret"), "Add-Weapons");
    // Both weapon models start inactive, so one found active was switched on by the controller.
    engine::GameObject* missile = kr_test::AddChild(weapons, "LK_armor_ptur_2", false);
    engine::GameObject* gun = kr_test::AddChild(weapons, "UG_GUN", false);
    Json record = Json::object();
    record["id"] = 21;
    record["prefabName"] = "Missile";
    // The super weapon is known before the controller is added and before the vehicle joins.
    vehicle->SuperWeaponInfo = std::make_shared<ConsumableInfo>(record);
    vehicle->gameObject()->AddComponent<BodykitController>();
    // The foreign id goes first: once the missile is on, a wrongly accepted event could no longer
    // be seen.
    EventInfo_I other(5);
    Dispatcher::SendLocalEvent(EventId::TankJoinedBattle, &other);
    EXPECT_FALSE(missile->activeSelf()) << "another player's vehicle joined";
    EventInfo_I own(4);
    Dispatcher::SendLocalEvent(EventId::TankJoinedBattle, &own);
    // "Missile" selects "LK_armor_ptur_2" and leaves its neighbour "UG_GUN" off. No frame runs in
    // between, so the event is handled within the send.
    EXPECT_TRUE(missile->activeSelf());
    EXPECT_FALSE(gun->activeSelf());
}

TEST_F(BodykitSpecialsTest, TheDolquayShieldAnimationEndsASecondEarlyAndTheShieldStaysUp) {
    // The game is chosen first because the shield's object name is built from that game's short
    // name.
    GameData::SetCurrentGame(Game::Dolquay);
    kr_test::TestVehicle* vehicle = Spawn(4);
    engine::GameObject* shield = kr_test::AddChild(vehicle->gameObject(), GameData::InterfaceShortName() + "_armor_shield", false);
    auto* animation = shield->AddComponent<test_DL_Shield_Animator>();
    auto* bodykit = vehicle->gameObject()->AddComponent<BodykitController>();
    bodykit->ShowShield(true, 10.0f);
    EXPECT_TRUE(shield->activeSelf());
    EXPECT_TRUE(animation->ShieldActivate);
    // A 10 second shield ends its animation at 10 - 1 = 9 seconds. Looking at 9.5 falls between
    // the two ends: the flag is already down, the object still up.
    For(9.5f);
    EXPECT_FALSE(animation->ShieldActivate);
    EXPECT_TRUE(shield->activeSelf());
    // Hiding takes effect within the call, with no frame needed.
    bodykit->ShowShield(false, 0.0f);
    EXPECT_FALSE(shield->activeSelf());
}

}  // namespace
