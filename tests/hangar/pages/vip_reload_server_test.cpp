// A VIP period that a server answer starts while the standard hangar is open: the premium hangar
// is asked for, and it opens on the main menu without the results of the last battle.
#include <optional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_manager.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/gui/pages/gui_pager.h"
#include "src/hangar/hangar_controller.h"
#include "src/hangar/pages/refill_gas_tank.h"
#include "src/hangar/pages/vip_manager.h"
#include "src/installers/hangar_installer.h"
#include "src/installers/links_installer.h"
#include "src/installers/project_installer.h"
#include "src/startup/loading.h"
#include "tests/hangar/support/hangar_scene_files.h"
#include "tests/hangar/support/texts_loaded.h"
#include "tests/server/support/server_fixture.h"
#include "tests/testing/scene_source_scope.h"

namespace {

// Names both the seeded profile on the server and the client's app guid; they must match for the
// client to receive that profile.
constexpr const char* kDevice = "vip-reload-device";

// Runs the real hangar scenes against the in-process server. The order in SetUp matters: the
// profile is seeded before the client asks for its data, and the project context is complete
// before Open hands it to a scene.
class VipReloadTest : public kr_test::ServerTest {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(KR_SOURCE_DIR "/content/resources");
        scenes.emplace(std::make_shared<kr_test::TitleSceneFolders>());
        LinksInstaller::Install();
        // The link holds a plain pointer to a member of this fixture, so TearDown clears it before
        // the member is destroyed.
        UpwardLink<StartupServices>::Install(&texts);
        StartServer();
        server->SeedProfile(kDevice, 5000, 100);
        // Today's daily bonus is taken, so no page but the main menu waits in the queue.
        server->SeedProfileData(kDevice, {{"DailyBattleBonus", {{"day", 2}, {"missed", 0}, {"isAvailable", false}}}});
        ProfileInfo::SetAppGuid(kDevice);
        gameData->ReceiveServerData();
        ASSERT_TRUE(Pump([] { return GameData::ServerDataReceived(); }));
        ProfileInfo::SetImportantUpdate(false);
        // The test is about VIP starting later, so the seeded profile must begin without it.
        ASSERT_FALSE(ProfileInfo::IsPlayerVIP());
        hangarProject.Install(projectInstaller);
        hangarProject.Complete();
        HangarController::SetFirstEnter(false);
        // Objects present now outlive the scene change in the test; those a scene makes later are
        // not marked and go with their scene.
        for (engine::GameObject* root : engine::AllRootObjects()) engine::DontDestroyOnLoad(root);
    }
    void TearDown() override {
        // The scene's context goes first, while the link and the server it may use still stand.
        scene.reset();
        UpwardLink<StartupServices>::Install(nullptr);
        ServerTest::TearDown();
    }
    // Opens a scene and waits until its controller is initialised; false if the scene could not be
    // made or the wait ran out. The new context is made before the assignment destroys the old
    // one.
    bool Open(const std::string& name) {
        scene = kr_test::OpenHangarScene(name, hangarProject, hangarInstaller, runtime);
        return scene != nullptr && Pump([] {
                   const HangarController* hangar = HangarController::Instance();
                   return hangar != nullptr && hangar->IsInitialized();
               });
    }
    // Empty when the pager has no active page, so a comparison fails plainly instead of reading
    // through null.
    static std::string ActivePage() {
        const std::string* name = GUIPager::ActivePageName();
        return name != nullptr ? *name : "";
    }

    std::optional<kr_test::SceneSourceScope> scenes;
    kr_test::TextsLoaded texts;
    KR::DI::ProjectInstaller projectInstaller;
    di::Context hangarProject;
    KR::DI::HangarInstaller hangarInstaller;
    // Declared after the project context and the installer: members are destroyed in reverse
    // order, so the scene's context never outlives them.
    std::unique_ptr<di::Context> scene;
};

TEST_F(VipReloadTest, AFutureVipExpirationInAnAnswerLoadsThePremiumHangarOnTheMainMenu) {
    ASSERT_TRUE(Open(GameData::GetHangarSceneName(false)));
    // An hour ahead of the client's corrected time, far enough not to run out during the test.
    const auto expiry = static_cast<std::int64_t>(GameData::CorrectedCurrentTimeStamp()) + 3600;
    // The expiry rides on the answer to a fuel purchase, so VIP starts as a side effect of a
    // request that is not about VIP.
    server->SetAnswerExtra(RefillGasTank::kBuyFullFuelPath, {{"profileChanges", {{"VipExpiration", expiry}}}});
    ProfileInfo::SetFuel(1.0);
    ASSERT_NE(RefillGasTank::Instance(), nullptr);
    RefillGasTank::Instance()->BuyFuel();
    ASSERT_TRUE(Pump([] { return ProfileInfo::IsPlayerVIP(); }));
    // This is just the name of the scene asked for; the test opens it itself below.
    EXPECT_EQ(Loading::SceneToLoad(), GameData::GetHangarSceneName(true));
    EXPECT_TRUE(VIPManager::IsHangarReloadRequired());

    // The loading scene opens the hangar asked for.
    ASSERT_TRUE(Open(GameData::GetHangarSceneName(true)));
    // The flag has to survive until the new hangar has taken note of it, and is then cleared.
    ASSERT_TRUE(Pump([] { return !VIPManager::IsHangarReloadRequired(); }));
    // The condition is never true, so this simply runs on for 50 rounds, giving a late page change
    // time to show.
    Pump([] { return false; }, 50);
    EXPECT_EQ(ActivePage(), "MainMenu") << "not the results of the last battle";
}

}  // namespace
