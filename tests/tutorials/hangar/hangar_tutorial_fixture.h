// Where the hangar tutorials' tests start: the current title's "tutorials" bundle packed from content/
// (its templates replaceable per test), a pager with the pages the steps show on, the main menu's
// buttons, an accepted licence, a recorder of the tutorial events and a counter of profile saves.
// Test thread only.
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/application.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/upward_link.h"
#include "src/data/profile_info.h"
#include "src/data/profile_server.h"
#include "src/gui/pages/gui_pager.h"
#include "src/gui/pages/main_menu_buttons.h"
#include "src/startup/asset_bundle_manager.h"
#include "src/startup/asset_bundle_utility.h"
#include "src/tutorials/hangar/go_to_super_weapon_tutorial.h"
#include "src/tutorials/tutorials_controller.h"
#include "tests/testing/engine_fixture.h"
#include "tests/testing/value_scope.h"
#include "tools/bundler/bundle_packer.h"

namespace kr_test {

class HangarTutorialTest : public EngineTest {
protected:
    // Each handled event with its int payload (-1 without one).
    using Record = std::pair<EventId, int>;

    class SaveCounter : public ProfileServer {
    public:
        bool Post(std::string_view path, const Fields&, AnswerHandler) override {
            if (path == "/player/save") ++saves;
            return false;
        }
        int saves = 0;
    };

    static constexpr EventId kRecorded[] = {EventId::TutorialsInitialized, EventId::TutorialStarted,
                                            EventId::TutorialCompleted, EventId::VoiceRequired};

    HangarTutorialTest() {
        // A super weapon once seen stays seen for the run; each test is a run that has seen none.
        GoToSuperWeaponTutorial::hasSuperWeaponBought = false;
        UpwardLink<ProfileServer>::Install(&server);
        ProfileInfo::SetEULA(true);
        for (auto& [tutorial, done] : ProfileInfo::accomplishedTutorials) done = false;
        for (const EventId id : kRecorded) {
            handlers.emplace_back([this, id](EventId, EventInfo* info) {
                const auto* value = dynamic_cast<const EventInfo_I*>(info);
                // The pager's own voice requests carry no key.
                if (id == EventId::VoiceRequired && (value == nullptr || value->int1 < 0)) return;
                events.emplace_back(id, value != nullptr ? value->int1 : -1);
                if (id == EventId::TutorialCompleted) indexDuringCompleted = ProfileInfo::TutorialIndex();
            });
            Dispatcher::Subscribe(id, handlers.back(), 0);
        }
    }
    ~HangarTutorialTest() override {
        for (std::size_t i = 0; i < handlers.size(); ++i) Dispatcher::Unsubscribe(kRecorded[i], handlers[i]);
        UpwardLink<ProfileServer>::Install(nullptr);
    }

    // The title's bundle from content/, with `replaced` templates (file name to text) in place of its own.
    void OpenBundle(const std::map<std::string, std::string>& replaced = {}) {
        const std::filesystem::path source =
            std::filesystem::path(KR_SOURCE_DIR) / "content" / AssetBundleManager::TitleBundleFolder() / "tutorials";
        const std::filesystem::path content = dataDir.Path() / "content";
        const std::filesystem::path folder = content / AssetBundleManager::TitleBundleFolder() / "tutorials";
        std::filesystem::create_directories(folder);
        for (const auto& file : std::filesystem::directory_iterator(source)) {
            std::filesystem::copy_file(file.path(), folder / file.path().filename());
        }
        for (const auto& [name, text] : replaced) std::ofstream(folder / name, std::ios::binary | std::ios::trunc) << text;
        // The shared templates the bundle names stay where they are.
        std::filesystem::create_directory_symlink(std::filesystem::path(KR_SOURCE_DIR) / "content" / "resources",
                                                  content / "resources");
        const std::string platform = Utility::GetPlatformName();
        EXPECT_EQ(bundler::PackBundles(content, dataDir.Path() / "assets" / platform, platform), "");
        engine::Application::SetStreamingAssetsPath(dataDir.Path().string());
        engine::GameObject::Create("Bundles")->AddComponent<AssetBundleManager>();
        AssetBundleManager::SetSourceAssetBundleAbsoluteDirectory((dataDir.Path() / "assets").string());
        AssetBundleManager::Initialize();
        Frames(3);
    }

    // The pager with one empty page per name, "MainMenu" shown.
    void OpenPager() {
        engine::GameObject* object = engine::GameObject::Create("GUIPager");
        object->SetActive(false);
        auto* pager = object->AddComponent<GUIPager>();
        for (const char* name : {"MainMenu", "EnterName", "Armory", "PatternShop", "VehicleShopWindow", "MapSelection",
                                 "ConsumablesPage"}) {
            GUIPager::Page page;
            page.name = name;
            page.objects = {engine::GameObject::Create(name)};
            pager->pages.push_back(page);
        }
        object->SetActive(true);
        ShowPage("MainMenu");
    }
    void ShowPage(const std::string& name) {
        GUIPager::SetActivePage(name);
        Frames(2);
    }

    MainMenuButtons* MakeButtons() {
        auto* buttons = engine::GameObject::Create("MainMenu")->AddComponent<MainMenuButtons>();
        const auto button = [buttons](const char* name, engine::Vector3 at) {
            engine::GameObject* object = engine::GameObject::Create(name);
            object->transform()->SetParent(buttons->transform(), false);
            object->transform()->SetLocalPosition(at);
            return engine::Ref<engine::Transform>(object->transform());
        };
        buttons->vehicleShopBtn = button("btnShopWindow", {100, 50, 0});
        buttons->moduleShopBtn = button("btnArmory", {300, 50, 0});
        buttons->patternShopBtn = button("btnPattern", {500, 50, 0});
        buttons->goToBattleBtn = button("btnToBattle", {800, 40, 0});
        buttons->backBtn = button("btnBack", {40, 600, 0});
        return buttons;
    }

    // A controller on a fresh object, with the scene's values set before it wakes.
    TutorialsController* MakeController(bool battleOn = true, bool hangarOn = true) {
        engine::GameObject* object = engine::GameObject::Create("TutorialsController");
        object->SetActive(false);
        auto* controller = object->AddComponent<TutorialsController>();
        controller->isBattleTutorialOn = battleOn;
        controller->isHangarTutorialOn = hangarOn;
        controller->mainMenuButtons = MakeButtons();
        object->SetActive(true);
        return controller;
    }

    // The hangar's start-up announced: the controller builds. Without a hangar controller the
    // steps made then wait for the next announcement to initialise, which the second one is.
    void AfterHangarInit() {
        for (int i = 0; i < 2; ++i) {
            Dispatcher::SendLocalEvent(EventId::AfterHangarInit);
            Frames(6);
        }
    }

    static void SetDone(int count) {
        for (auto& [tutorial, done] : ProfileInfo::accomplishedTutorials) done = static_cast<int>(tutorial) < count;
    }

    std::vector<Record> Events(EventId id) const {
        std::vector<Record> found;
        for (const Record& record : events) {
            if (record.first == id) found.push_back(record);
        }
        return found;
    }

    ValueScope<bool> seenSuperWeapon{GoToSuperWeaponTutorial::hasSuperWeaponBought};
    SaveCounter server;
    std::vector<Record> events;
    std::vector<Dispatcher::EventSubscribeHandler> handlers;
    int indexDuringCompleted = -1;
};

}  // namespace kr_test
