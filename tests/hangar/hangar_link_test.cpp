// The profile's answers reaching an open hangar through the links the program installs: the
// refresh of the hangar pages, the switch between the standard and premium scenes, the refuelling
// for the time away, the upgrades notice and the hangar's interface cameras.
#include "src/hangar/hangar_link.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/transform.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_camera.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/hangar/hangar_controller.h"
#include "src/hangar/hangar_page.h"
#include "src/installers/links_installer.h"
#include "src/startup/loading.h"
#include "tests/data/support/event_log.h"
#include "tests/hangar/support/server_data_received.h"
#include "tests/testing/engine_fixture.h"
#include "tests/testing/scene_source_scope.h"

namespace {

// Answers each scene name with an empty scene, so scene changes work without scene files.
class AnyEmptyScene : public engine::SceneSource {
public:
    std::optional<SceneFile> Read(std::string_view) override { return SceneFile{R"({"objects": []})", "test"}; }
};

// Counts the page's profile hook, which is how a refresh of the hangar pages becomes visible to a
// test.
class RefreshCountingPage : public HangarPage {
public:
    int refreshes = 0;

protected:
    void ProfileChanged() override { ++refreshes; }
};

// The standard hangar scene open past the start-up, with its controller (and its interface object
// "Hangar2D") past its start, and the program's links installed.
class InstalledHangarLinkTest : public kr_test::EngineTest {
protected:
    // The order matters: links, server data and profile come first, then the open scene, then the
    // controller with its interface object. A failed assertion here keeps the test body from
    // running.
    void SetUp() override {
        LinksInstaller::Install();
        kr_test::MarkServerDataReceived(*engine::GameObject::Create("GameData")->AddComponent<GameData>(), runtime);
        ProfileInfo::SetImportantUpdate(false);
        ProfileInfo::LoadDefaults();
        scenes.emplace(std::make_shared<AnyEmptyScene>());
        // Opens the standard scene, so that a change to VIP has a different scene to move to.
        engine::SceneManager::LoadScene(GameData::GetHangarSceneName(false));
        engine::GameObject* controller = engine::GameObject::Create("ControllerHangarUG");
        // Kept inactive while the child, the cameras and the pages are made, so the controller
        // starts only once they can be found.
        controller->SetActive(false);
        engine::GameObject* interface = engine::GameObject::Create("Hangar2D");
        interface->transform()->SetParent(controller->transform());
        camera = interface->AddComponent<render::Camera>();
        spriteCamera = interface->AddComponent<ui::UICamera>();
        hangar = controller->AddComponent<HangarController>();
        for (RefreshCountingPage*& page : pages) page = MakeShownPage();
        controller->SetActive(true);
        Frames(3);
        ASSERT_TRUE(hangar->IsInitialized());
        // Initialisation calls the same hook on the pages, so the counts start again from zero for
        // the answer under test.
        for (RefreshCountingPage* page : pages) page->refreshes = 0;
    }

    // The page needs a child named "Wrapper" to work, and it is switched on because a hidden page
    // holds its refresh back until it is next shown.
    RefreshCountingPage* MakeShownPage() {
        engine::GameObject* object = engine::GameObject::Create("Page");
        engine::GameObject::Create("Wrapper")->transform()->SetParent(object->transform());
        auto* page = object->AddComponent<RefreshCountingPage>();
        page->SetActive(true);
        return page;
    }

    // Optional because the scope is built in SetUp. It then keeps the empty scene source in place
    // until the fixture goes.
    std::optional<kr_test::SceneSourceScope> scenes;
    HangarController* hangar = nullptr;
    render::Camera* camera = nullptr;
    ui::UICamera* spriteCamera = nullptr;
    // Two pages, so a refresh that reached only one of them would be noticed.
    RefreshCountingPage* pages[2] = {};
};

TEST_F(InstalledHangarLinkTest, AProfileChangesAnswerRefreshesEveryOpenHangarPage) {
    ProfileInfo::ApplyProfileChanges(Json::parse(R"({"Gold": 25})"));
    EXPECT_EQ(ProfileInfo::gold, 25);
    for (const RefreshCountingPage* page : pages) EXPECT_EQ(page->refreshes, 1);
    // The answer leaves the VIP state alone, so the hangar scene stays and no load is requested.
    EXPECT_FALSE(Loading::SceneToLoad().has_value());
}

// The pages belong to a hangar that is about to be replaced, so the change of scene takes the
// place of their refresh.
TEST_F(InstalledHangarLinkTest, AVipChangeReopensTheOtherHangarSceneWithoutTheRefresh) {
    ProfileInfo::ApplyProfileChanges(Json::parse(R"({"IsPlayerVip": true})"));
    EXPECT_EQ(Loading::SceneToLoad().value_or(""), GameData::GetHangarSceneName(true));
    for (const RefreshCountingPage* page : pages) EXPECT_EQ(page->refreshes, 0);
}

// Fuel gained is the seconds away divided by the refuelling time, fractions included, and the
// total stops at maxFuel. From 1.0 with 60 seconds per unit, 180 seconds give 1 + 3 = 4.0, 30
// seconds give 1.5, and 6000 seconds would give 101 but stop at 10.
TEST_F(InstalledHangarLinkTest, TheTimeAwayRefuelsAtOneUnitPerRefuellingTime) {
    struct Case {
        std::int32_t refuellingTime;
        double secondsAway;
        double fuel;
    };
    // A refuelling time of nothing refuels nothing instead of making the fuel infinite.
    for (const Case c : {Case{60, 180.0, 4.0}, Case{60, 30.0, 1.5}, Case{60, 6000.0, 10.0}, Case{0, 180.0, 1.0}}) {
        GameData::refuellingTime = c.refuellingTime;
        // The profile is static, so each case has to start again from one unit.
        ProfileInfo::fuel = 1.0;
        ProfileInfo::maxFuel = 10;
        Json changes = Json::object();
        // The exact comparison below needs the time stamp to be the same here and when the answer
        // is applied.
        changes["LastVisit"] = GameData::CurrentTimeStamp() - c.secondsAway;
        ProfileInfo::ApplyProfileChanges(changes);
        EXPECT_DOUBLE_EQ(ProfileInfo::Fuel(), c.fuel) << c.refuellingTime << " " << c.secondsAway;
    }
}

// A visit 600 seconds ahead would count as minus 10 units at 60 seconds each and take the fuel
// below zero. It is rejected, as are a string and an array, and the fuel stays at 1.0.
TEST_F(InstalledHangarLinkTest, AVisitAheadOfTheClockOrNoNumberChangesNoFuel) {
    GameData::refuellingTime = 60;
    ProfileInfo::maxFuel = 10;
    const Json visits[] = {GameData::CurrentTimeStamp() + 600.0, "soon", Json::array()};
    for (const Json& visit : visits) {
        SCOPED_TRACE(visit.dump());
        ProfileInfo::fuel = 1.0;
        // Cleared for each visit, so the count below covers this one alone.
        log.Clear();
        Json changes = Json::object();
        changes["LastVisit"] = visit;
        ProfileInfo::ApplyProfileChanges(changes);
        EXPECT_DOUBLE_EQ(ProfileInfo::Fuel(), 1.0);
        // Exactly one message is required, and the sum of the two counts leaves open whether it is
        // a warning or an error.
        EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 1);
    }
}

TEST_F(InstalledHangarLinkTest, WithoutAHangarTheTimeAwayRefuelsNothing) {
    // Refuelling for the time away goes through the open hangar. With the controller gone, ten
    // minutes away change nothing, and the answer is still applied without a crash.
    engine::Object::DestroyImmediate(hangar->gameObject());
    ProfileInfo::fuel = 1.0;
    ProfileInfo::maxFuel = 10;
    Json changes = Json::object();
    changes["LastVisit"] = GameData::CurrentTimeStamp() - 600.0;
    ProfileInfo::ApplyProfileChanges(changes);
    EXPECT_DOUBLE_EQ(ProfileInfo::Fuel(), 1.0);
}

TEST_F(InstalledHangarLinkTest, AVehiclesAnswerSendsTheUpgradesNotice) {
    // The log has to exist before the answer is applied, because the notice is sent during that
    // call.
    kr_test::EventLog events({EventId::VehiclesUpgradesReceived});
    ProfileInfo::ApplyProfileChanges(Json::parse(R"({"Tanks": {"1": {"tankId": 1}}})"));
    EXPECT_EQ(events.entries.size(), 1u);
    ASSERT_TRUE(ProfileInfo::vehicleUpgrades);
    // The map's key and the tankId in the answer are both 1, so this lookup does not show which of
    // them becomes the key.
    EXPECT_TRUE(ProfileInfo::vehicleUpgrades->contains(1));
}

// Both cameras sit on "Hangar2D", a child of the controller, and are destroyed with it. The
// getters must then give null, not a pointer to a dead camera.
TEST_F(InstalledHangarLinkTest, TheHangarsInterfaceCamerasAreTheOpenScenesWhileItLives) {
    EXPECT_EQ(GameData::CurSceneGuiCamera(), camera);
    EXPECT_EQ(GameData::CurSceneSpriteGuiCamera(), spriteCamera);
    engine::Object::DestroyImmediate(hangar->gameObject());
    EXPECT_EQ(GameData::CurSceneGuiCamera(), nullptr);
    EXPECT_EQ(GameData::CurSceneSpriteGuiCamera(), nullptr);
}

}  // namespace
