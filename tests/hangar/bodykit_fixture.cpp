/*
 * Builds the small world the bodykit tests paint on: empty scenes, packed bundles, pattern
 * records, an owned vehicle and a model with known materials. Catalogue and profile data go into
 * the static GameData and ProfileInfo, where the controller finds them, so they outlast the call
 * that set them. Pattern masks come from a loader that can be told to wait, and the textures it
 * returns carry only a name. A test normally opens its scene first, then makes the model, then
 * paints it.
 */
#include "tests/hangar/bodykit_fixture.h"

#include <fstream>

#include <gtest/gtest.h>

#include "platform/engine/application.h"
#include "platform/engine/game_object.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/transform.h"
#include "platform/render/renderer.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/data/purchased_pattern.h"
#include "src/data/records/vehicle_upgrades.h"
#include "src/data/records/pattern_entity.h"
#include "src/hangar/bodykit_controller.h"
#include "src/startup/asset_bundle_manager.h"
#include "src/startup/asset_bundle_utility.h"
#include "tests/testing/scene_source_scope.h"
#include "tools/bundler/bundle_packer.h"

namespace kr_test {

namespace {

// Answers each scene name with a scene that has no objects, so a test can choose the name freely
// without a scene file.
class NamedEmptyScenes : public engine::SceneSource {
public:
    std::optional<SceneFile> Read(std::string_view sceneName) override {
        return SceneFile{R"({ "objects": [] })", std::string(sceneName)};
    }
};

}  // namespace

engine::GameObject* AddChild(engine::GameObject* parent, const std::string& name, bool active) {
    engine::GameObject* child = engine::GameObject::Create(name);
    child->transform()->SetParent(parent->transform(), false);
    child->SetActive(active);
    return child;
}

// Replaces the whole upgrades map, so the vehicle is the only one owned afterwards, and makes it
// the current one.
void OwnVehicleWearing(std::int32_t vehicleId, std::int32_t camoId) {
    ProfileInfo::vehicleUpgrades = std::make_unique<ProfileInfo::VehicleUpgradesMap>();
    auto upgrades = std::make_shared<VehicleUpgrades>(vehicleId, 0, std::nullopt, ModuleType::None, 0.0, 0, 0);
    // The pattern is entered as owned before it is put on. Its 24 hours keep it from running out
    // during a test that is not about rentals.
    upgrades->OwnedCamouflages()[camoId] = std::make_shared<PurchasedPattern>(camoId, 24.0);
    upgrades->SetCamouflageById(camoId);
    (*ProfileInfo::vehicleUpgrades)[vehicleId] = upgrades;
    ProfileInfo::currentVehicle = vehicleId;
}

void OpenEmptyScene(const std::string& name) {
    // Only for this load: a later test of the process opens no scene it did not add.
    const SceneSourceScope scenes(std::make_shared<NamedEmptyScenes>());
    engine::SceneManager::LoadScene(name);
}

void OpenTestBundles(const std::filesystem::path& dataDir, const std::map<std::string, std::string>& files) {
    const std::filesystem::path content = dataDir / "content";
    for (const auto& [relative, text] : files) {
        // The folder follows the current title, so the title has to be set before this is called.
        const std::filesystem::path path = content / AssetBundleManager::TitleBundleFolder() / relative;
        std::filesystem::create_directories(path.parent_path());
        // The stream is a temporary and closes at the end of the statement, so the text is on disk
        // before the packer reads it.
        std::ofstream(path, std::ios::binary) << text;
    }
    const std::string platform = Utility::GetPlatformName();
    // The packer returns an error text; an empty one means success, and a failure shows its text
    // in the test output.
    EXPECT_EQ(bundler::PackBundles(content, dataDir / "assets" / platform, platform), "");
    engine::Application::SetStreamingAssetsPath(dataDir.string());
    engine::GameObject::Create("Bundles")->AddComponent<AssetBundleManager>();
    // Takes the folder above the platform's own, although the bundles were packed one level
    // deeper. It is set before Initialize, which starts the manager on it.
    AssetBundleManager::SetSourceAssetBundleAbsoluteDirectory((dataDir / "assets").string());
    AssetBundleManager::Initialize();
}

void AddPattern(std::int32_t id, engine::Color tint, std::int32_t scaledVehicle) {
    auto entity = std::make_shared<PatternEntity>();
    entity->Id = id;
    entity->SetName("Pattern_" + std::to_string(id));
    entity->texturePath.assetPath = "Patterns/Masks/mask_" + std::to_string(id) + ".png";
    entity->colors = {{"_Color1", tint}, {"_Color2", tint}, {"_Color3", tint}};
    // The scale equals the id, so a test can tell from the scale alone which pattern was applied:
    // 3 gives (3, 3). A scaledVehicle of 0 leaves the pattern without any scale.
    const float scale = static_cast<float>(id);
    if (scaledVehicle != 0) entity->scales = {{scaledVehicle, {scale, scale}}};
    GameData::patternEntities[id] = entity;
    // The loaded textures are static and stay after a test; dropping the entry makes the next
    // paint load its mask again.
    GameData::patternTextureParams.erase(id);
}

engine::Task<std::shared_ptr<engine::Texture2D>> HeldPatternTextures::LoadGameTexture(std::string, std::string textureName) {
    // Recorded before the wait, so a mask still held back is already in the list.
    requests.push_back(textureName);
    if (held.contains(textureName)) {
        // The name was taken by value and lives in the coroutine's frame, so this pointer stays
        // valid while the task is suspended.
        const std::string* name = &textureName;
        // The condition reads the held set of this object again until the name is gone, so the
        // object must outlive the tasks waiting on it.
        engine::WaitUntil released{[this, name] { return !held.contains(*name); }};
        co_await released;
    }
    auto texture = std::make_shared<engine::Texture2D>();
    // The name is what the tests compare when they expect a mask such as mask_3; the texture has
    // no content of its own.
    texture->SetName(textureName);
    co_return texture;
}

// Reads the renderer's own copies, where paint lands; the hull comes first because it was set
// first.
render::MaterialPtr PaintedModel::HullInstance() const {
    return root->transform()->Find("Body")->gameObject()->GetComponent<render::MeshRenderer>()->materials().front();
}

// Reads the shared material, so the result can be compared by pointer with the hull to show that
// no copy was made.
render::MaterialPtr PaintedModel::GlassMaterial() const {
    return root->transform()->Find("Body/Glass")->gameObject()->GetComponent<render::MeshRenderer>()->sharedMaterial();
}

PaintedModel MakePaintedModel(engine::GameObject* root) {
    PaintedModel model;
    // A battle vehicle passes its own object and gets the model's parts added to it; otherwise a
    // new root is made.
    model.root = root != nullptr ? root : engine::GameObject::Create("Model");
    model.hull = std::make_shared<render::Material>("Hull", "Custom/Pattern");
    // The empty mask and the white colour are the default look that the tests expect back when a
    // camouflage is taken off.
    model.hull->SetTexture("_MaskTex", "");
    model.hull->SetColor("_Color1", engine::Color::white());
    model.wheels = std::make_shared<render::Material>("Wheels", "Custom/Plain");
    engine::GameObject* body = engine::GameObject::Create("Body");
    body->transform()->SetParent(model.root->transform(), false);
    body->AddComponent<render::MeshRenderer>()->SetSharedMaterials({model.hull, model.wheels});
    engine::GameObject* glass = engine::GameObject::Create("Glass");
    // The tag keeps this renderer out of painting. It shares the hull's material, so paint written
    // to the shared material by mistake would show here.
    glass->SetTag("IgnoreMaterial");
    glass->transform()->SetParent(body->transform(), false);
    glass->AddComponent<render::MeshRenderer>()->SetSharedMaterial(model.hull);
    // Added after the renderers, but the defaults are not taken yet: the caller sets the vehicle
    // id and refreshes them.
    model.bodykit = model.root->AddComponent<BodykitController>();
    return model;
}

}  // namespace kr_test
