/*
 * Builds the hangar's shops for a test and drives them as a player would. The constructor goes in
 * a fixed order: resource root, empty hangar scene, sorted camouflages, pager with its page
 * templates, then the hangar controller, followed by frames for start-up. Only after those frames
 * are the shop pointers read from their singletons. Open and Press then work through the pager and
 * the action panel, and leave waiting for a server answer to the caller.
 */
#include "tests/hangar/shops_rig.h"

#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/object_template.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/transform.h"
#include "src/data/game_data.h"
#include "src/data/records/pattern_data.h"
#include "tests/hangar/bodykit_fixture.h"

namespace kr_test {

namespace {

// A wrapper holding the template, as the scenes place them.
void Place(const std::string& name) {
    engine::GameObject* wrapper = engine::GameObject::Create(name);
    const auto asset = engine::Resources::Load<engine::ObjectTemplate>("Ugrastan/GUIPrefabs/Hangar/" + name);
    EXPECT_NE(asset, nullptr) << name;
    // EXPECT above does not stop the function, so a missing template is reported and then skipped
    // here.
    if (asset) engine::Instantiate(*asset, wrapper->transform());
}

}  // namespace

ShopsRig::ShopsRig(engine::Runtime& runtime) : runtime(runtime) {
    engine::Resources::SetRoot(KR_SOURCE_DIR "/content/resources");
    // The shops run in the title's hangar scene, and what exists so far outlives its load.
    for (engine::GameObject* root : engine::AllRootObjects()) engine::DontDestroyOnLoad(root);
    OpenEmptyScene(GameData::HangarSceneName());
    runtime.RunFrames(1, 0.02f);
    // The loading scene lists the camouflages once their bundle is there; here every one is.
    if (GameData::patternInfos) {
        // The list is static and may still hold entries from an earlier setup; without clearing,
        // each camouflage would be listed twice.
        GameData::patternsSortedByPosition.clear();
        for (const auto& [id, pattern] : *GameData::patternInfos) GameData::patternsSortedByPosition.push_back(pattern);
        std::stable_sort(GameData::patternsSortedByPosition.begin(), GameData::patternsSortedByPosition.end(),
                         [](const auto& a, const auto& b) { return a->Position() < b->Position(); });
    }
    engine::GameObject* root = engine::GameObject::Create("GUIPager");
    // The pager's object stays inactive until its five pages are named and the templates placed,
    // so it never runs with a half-built page list.
    root->SetActive(false);
    pager = root->AddComponent<GUIPager>();
    pager->pages.resize(5);
    pager->pages[0].name = "MainMenu";
    const char* shops[] = {"VehicleShopWindow", "PatternShop", "DecalShop", "Armory"};
    for (int i = 0; i < 4; ++i) {
        // Slot 0 is the main menu, so shop i takes slot i + 1: "Armory", with i = 3, lands in slot
        // 4.
        pager->pages[i + 1].name = shops[i];
        Place(shops[i]);
    }
    Place("ActionPanel");
    root->SetActive(true);
    hangar = engine::GameObject::Create("HangarController")->AddComponent<HangarController>();
    runtime.RunFrames(3, 0.02f);
    GUIPager::SetActivePage("MainMenu");
    runtime.RunFrames(1, 0.02f);
    vehicles = VehicleShop::Instance();
    patterns = PatternShop::Instance();
    decals = DecalShop::Instance();
    panel = ActionBoxModule::Instance();
    modules = ModuleShop::Instance();
    EXPECT_TRUE(vehicles && patterns && decals && panel && modules);
}

void ShopsRig::Open(const std::string& page) {
    GUIPager::SetActivePage(page);
    runtime.RunFrames(1, 0.02f);
}

void ShopsRig::Press() {
    for (const engine::Ref<ui::UIItem>& button : panel->buttons) {
        if (button && button->gameObject()->activeInHierarchy()) {
            panel->OnClick(button.Get());
            return;
        }
    }
    // With no active button the click still reaches the panel, as a null button.
    panel->OnClick(nullptr);
}

}  // namespace kr_test
