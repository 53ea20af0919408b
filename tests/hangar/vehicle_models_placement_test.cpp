// Where the vehicle models stand in the content: the hangar scene's vehicle storage with a
// placeholder per catalogue vehicle, the bodykit on both battle templates, the hangar models with
// their bodykit and stickers, the camouflages with their masks and the special objects.
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/di/context.h"
#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/object_template.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/transform.h"
#include "platform/render/texture_2d.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/data/records/module_type.h"
#include "src/data/records/pattern_entity.h"
#include "src/data/records/vehicle_info.h"
#include "src/fx/scenery/special_objects_settings.h"
#include "src/hangar/bodykit_controller.h"
#include "src/hangar/sticker_kit.h"
#include "src/hangar/vehicle_storage.h"
#include "src/installers/project_installer.h"
#include "src/startup/asset_bundle_manager.h"
#include "tests/hangar/support/hangar_scene_files.h"
#include "tests/hangar/support/server_data_received.h"
#include "tests/testing/engine_fixture.h"
#include "tests/testing/placed_components.h"
#include "tests/vehicles/support/shell_bundle.h"
#include "tests/testing/scene_source_scope.h"

namespace {

// Both tests read real content: the first opens a hangar scene and loads battle templates from the
// resources, the second goes through the title's bundles with Asset.
class VehicleModelsPlacementTest : public kr_test::EngineTest {
protected:
    VehicleModelsPlacementTest() { engine::Resources::SetRoot(KR_SOURCE_DIR "/content/resources"); }

    // Returns null both for an asset that is not there and for a load still running after three
    // frames.
    template <class T>
    std::shared_ptr<T> Asset(const std::string& bundle, const std::string& name) {
        auto task = AssetBundleManager::LoadGameAssetAsync<T>(bundle, name);
        Frames(3);
        return task.isDone() ? task.Result() : nullptr;
    }
};

TEST_F(VehicleModelsPlacementTest, TheStandardHangarMakesAPlaceholderPerVehicleAndBattleTemplatesCarryTheBodykit) {
    // Declared first so that the scene files can be found for as long as the test runs; the scene
    // is read from them when OpenHangarScene loads it by name.
    const kr_test::SceneSourceScope scenes(std::make_shared<kr_test::TitleSceneFolders>());
    KR::DI::ProjectInstaller projectInstaller;
    di::Context project;
    project.Install(projectInstaller);
    project.Complete();
    kr_test::MarkServerDataReceived(*engine::GameObject::Create("GameData")->AddComponent<GameData>(), runtime);
    // Marking the data as received goes through an answer with an important update, so that flag
    // is cleared before the hangar opens.
    ProfileInfo::SetImportantUpdate(false);
    // Replaces the catalogue with ids 1 to 8 and nothing else in each record, so the placeholders
    // checked below depend on the id alone.
    GameData::vehicleInfos = std::make_unique<std::map<std::int32_t, std::shared_ptr<VehicleInfo>>>();
    for (std::int32_t id = 1; id <= 8; ++id) {
        Json record = Json::object();
        record["id"] = id;
        (*GameData::vehicleInfos)[id] = std::make_shared<VehicleInfo>(JsonPrefs(&record));
    }
    // Keeps GameData and the other roots made so far across the scene load. It has to come after
    // they are created and before the scene opens, and it also keeps them out of the roots given
    // to the scene's context.
    for (engine::GameObject* root : engine::AllRootObjects()) engine::DontDestroyOnLoad(root);
    KR::DI::HangarInstaller hangarInstaller;
    const std::unique_ptr<di::Context> scene = kr_test::OpenHangarScene("scnh_ug_standart", project, hangarInstaller, runtime);
    ASSERT_NE(scene, nullptr);
    VehicleStorage* storage = VehicleStorage::Instance();
    // The storage is reached through its static instance, so this also shows that the scene holds
    // one.
    ASSERT_NE(storage, nullptr);
    ASSERT_TRUE(storage->hangarVehicles);
    std::vector<std::string> names;
    // Names are gathered in the storage's own order, and the comparison covers order and number:
    // vehicle 1 must give "01_UG_hangar" first, and a ninth placeholder would fail as much as a
    // missing one.
    for (const auto& [id, placeholder] : *storage->hangarVehicles) names.push_back(placeholder->gameObject()->name());
    EXPECT_EQ(names, (std::vector<std::string>{"01_UG_hangar", "02_UG_hangar", "03_UG_hangar", "04_UG_hangar", "05_UG_hangar",
                                               "06_UG_hangar", "07_UG_hangar", "08_UG_hangar"}));

    for (const char* path : {"Ugrastan/Vehicles/TankUG_battle", "Ugrastan/Vehicles/TankUG_bot"}) {
        const auto battle = engine::Resources::Load<engine::ObjectTemplate>(path);
        ASSERT_NE(battle, nullptr) << path;
        engine::GameObject* vehicle = engine::Instantiate(*battle);
        EXPECT_NE(vehicle->GetComponent<BodykitController>(), nullptr) << path;
        // The path is followed from the vehicle's root, so moving or renaming either Body or the
        // stickers object in a template fails here. The kit itself may sit anywhere below it.
        engine::Transform* stickers = vehicle->transform()->Find("Body/UG_Obves_stickers");
        ASSERT_NE(stickers, nullptr) << path;
        EXPECT_NE(stickers->gameObject()->GetComponentInChildren<StickerKit>(true), nullptr) << path;
    }
}

TEST_F(VehicleModelsPlacementTest, TheTitleBundlesHoldTheHangarModelsCamouflagesAndSpecialObjects) {
    kr_test::OpenTitleBundles(dataDir, {"vehicleshangar", "patterns", "specialobjects"});
    Frames(2);
    // Held to the same three components as the numbered models, but left out of the camera point
    // check further down.
    std::vector<std::string> models{"Tank_ComingSoon"};
    // The id is padded to two digits, so 1 gives "01_UG_hangar" and 8 gives "08_UG_hangar".
    for (int id = 1; id <= 8; ++id) models.push_back(fmt::format("{0:02}_UG_hangar", id));
    for (const std::string& name : models) {
        const auto model = Asset<engine::ObjectTemplate>("vehicleshangar", name);
        ASSERT_NE(model, nullptr) << name;
        const auto placed = kr_test::PlacedComponents({engine::Instantiate(*model)});
        // The result lists what was not found, so an empty list is the pass and a failure prints
        // the missing component.
        EXPECT_EQ(kr_test::MissingPlacements(placed, {{"BodykitController", nullptr}, {"StickerKit", nullptr},
                                                      {"HangarVehicleCamParams", nullptr}}),
                  std::vector<std::string>{})
            << name;
        // The hangar camera's look point and pivot for every module a vehicle's model shows.
        if (name == "Tank_ComingSoon") continue;
        engine::GameObject* instance = engine::Instantiate(*model);
        // Finding the pivot also proves the module's look point above it, as the path runs through
        // both. A value added to kModuleTypes is required of all eight models at once.
        for (ModuleType type : kModuleTypes) {
            const std::string point = "CamLookPoints/" + std::string(EnumNames::Name(type)) + "/pivot";
            EXPECT_NE(instance->transform()->Find(point), nullptr) << name << " " << point;
        }
    }
    // A camouflage needs two assets under one id: for 5, the entity "Pattern_5" and the texture
    // "mask_5".
    for (const int id : {5, 7}) {
        const auto pattern = Asset<PatternEntity>("patterns", fmt::format("Pattern_{0}", id));
        ASSERT_NE(pattern, nullptr) << id;
        EXPECT_NE(Asset<engine::Texture2D>("patterns", fmt::format("mask_{0}", id)), nullptr) << id;
    }
    const auto settings = Asset<SpecialObjectsSettings>("specialobjects", "SpecialObjectsSettings");
    ASSERT_NE(settings, nullptr);
    // The id has to agree with the "08_UG" prefix below, since the names are built for this one
    // vehicle.
    const std::vector<SpecialObject>* objects = settings->GetObjectsByVehicleIdOrDefault(8);
    ASSERT_NE(objects, nullptr);
    for (const SpecialObject& object : *objects) {
        // With the flag set, the vehicle's prefix is joined directly to the bundle name, so "_x"
        // becomes "08_UG_x"; without it, the bundle name is used as it stands.
        const std::string name = object.includeVehiclePrefabName ? "08_UG" + object.bundleName : object.bundleName;
        EXPECT_NE(Asset<engine::ObjectTemplate>("specialobjects", name), nullptr) << name;
    }
}

}  // namespace
