#include "tests/hangar/shops_rig.h"

#include <memory>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/object_template.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/transform.h"
#include "src/data/game_data.h"
#include "tests/hangar/bodykit_fixture.h"

namespace kr_test {

namespace {

// The page object: an inactive wrapper holding the template, as the scenes place them.
engine::GameObject* Place(const std::string& name, engine::Transform* parent) {
    engine::GameObject* wrapper = engine::GameObject::Create(name);
    wrapper->SetActive(false);
    wrapper->transform()->SetParent(parent, false);
    const auto asset = engine::Resources::Load<engine::ObjectTemplate>("Ugrastan/GUIPrefabs/Hangar/" + name);
    EXPECT_NE(asset, nullptr) << name;
    if (asset) engine::Instantiate(*asset, wrapper->transform());
    return wrapper;
}

}  // namespace

ShopsRig::ShopsRig(engine::Runtime& runtime) : runtime(runtime) {
    engine::Resources::SetRoot(KR_SOURCE_DIR "/content/resources");
    // The shops run in the title's hangar scene, and what exists so far outlives its load.
    for (engine::GameObject* root : engine::AllRootObjects()) engine::DontDestroyOnLoad(root);
    OpenEmptyScene(GameData::HangarSceneName());
    runtime.RunFrames(1, 0.02f);
    engine::GameObject* root = engine::GameObject::Create("GUIPager");
    root->SetActive(false);
    pager = root->AddComponent<GUIPager>();
    engine::GameObject* panelObject = Place("ActionPanel", root->transform());
    pager->pages.resize(4);
    pager->pages[0].name = "MainMenu";
    const char* shops[] = {"VehicleShopWindow", "PatternShop", "DecalShop"};
    for (int i = 0; i < 3; ++i) {
        GUIPager::Page& page = pager->pages[i + 1];
        page.name = shops[i];
        page.awakeOnLoad = true;
        page.objects = {Place(shops[i], root->transform()), panelObject};
    }
    root->SetActive(true);
    hangar = engine::GameObject::Create("HangarController")->AddComponent<HangarController>();
    runtime.RunFrames(3, 0.02f);
    GUIPager::SetActivePage("MainMenu");
    runtime.RunFrames(1, 0.02f);
    vehicles = VehicleShop::Instance();
    patterns = PatternShop::Instance();
    decals = DecalShop::Instance();
    panel = ActionBoxModule::Instance();
    EXPECT_TRUE(vehicles && patterns && decals && panel);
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
    panel->OnClick(nullptr);
}

}  // namespace kr_test
