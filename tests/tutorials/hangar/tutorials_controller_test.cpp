// The tutorial sequence: which tutorial the controller builds, skips or ends by the profile's
// progress and the title, the events of each build, the switches of the scene, the purchase
// handlers and the order of closing a tutorial.
#include <gtest/gtest.h>

#include "platform/engine/scene_manager.h"
#include "src/data/game_data.h"
#include "src/data/records/vehicle_upgrades.h"
#include "src/tutorials/hangar/after_purchase_steps.h"
#include "src/tutorials/hangar/first_steps.h"
#include "tests/tutorials/hangar/hangar_tutorial_fixture.h"

namespace {

using kr_test::HangarTutorialTest;

// Tests lean on SetDone(n), which leaves n as the current tutorial index, so it has to run before
// the controller reads the profile. Build covers the whole start-up; tests that need to act
// between its stages call Open and MakeController themselves.
class TutorialsControllerTest : public HangarTutorialTest {
protected:
    // Leaves `opened` untouched, so a test that calls this directly must not call Build
    // afterwards, or the bundle and the pager are opened a second time.
    void Open() {
        OpenBundle();
        OpenPager();
    }
    // A build as the hangar's start-up starts it.
    TutorialsController* Build() {
        // A test may build several controllers in turn; the bundle and pager are opened for the
        // first one only.
        if (!opened) Open();
        opened = true;
        TutorialsController* controller = MakeController();
        AfterHangarInit();
        return controller;
    }
    bool opened = false;
    // Counts live groups, not map entries: a key whose reference is empty adds nothing. It
    // dereferences the controller, so one must exist.
    static int GroupCount() {
        const TutorialsController* controller = TutorialsController::Instance();
        int count = 0;
        for (const auto& [index, group] : controller->tutorialGroups) count += group ? 1 : 0;
        return count;
    }
    // Replaces every vehicle's upgrades with one entry, vehicle 5, whose engine is at `level`.
    // Level 1 counts as an upgrade already made, level 0 leaves the module tutorial still to do.
    static void OwnModuleAtLevel(int level) {
        ProfileInfo::vehicleUpgrades = std::make_unique<ProfileInfo::VehicleUpgradesMap>();
        VehicleUpgrades::LevelMap levels{{ModuleType::Engine, level}};
        (*ProfileInfo::vehicleUpgrades)[5] =
            std::make_shared<VehicleUpgrades>(5, 0, levels, ModuleType::None, 0.0, 0, 0);
    }
};

// Index 7 means every tutorial is marked; 6 is the super-weapon, which this title does not run.
// The second pass can build afresh because the first controller has already destroyed itself.
TEST_F(TutorialsControllerTest, AllDoneOrTheSuperWeaponOutsideItsTitleDestroysTheControllerSilently) {
    for (const int done : {7, 6}) {
        SetDone(done);
        events.clear();
        Build();
        EXPECT_EQ(TutorialsController::Instance(), nullptr) << done;
        EXPECT_TRUE(events.empty()) << done;
    }
}

// Index 5 has no steps of its own, so the group count stays 0, yet both the initialised and the
// started events go out exactly once.
TEST_F(TutorialsControllerTest, TheVehicleTutorialBuildsNothingButIsAnnounced) {
    Open();
    SetDone(5);
    MakeController();
    Dispatcher::SendLocalEvent(EventId::AfterHangarInit);
    Frames(6);
    EXPECT_EQ(GroupCount(), 0);
    EXPECT_EQ(Events(EventId::TutorialsInitialized).size(), 1u);
    EXPECT_EQ(Events(EventId::TutorialStarted), (std::vector<Record>{{EventId::TutorialStarted, 5}}));
}

// The licence has to be refused before the build. The completion event is then sent by hand, since
// a controller that reacted to it would go on to build the next group.
TEST_F(TutorialsControllerTest, WithoutTheLicenceNothingHappensEvenOnACompletedTutorial) {
    ProfileInfo::SetEULA(false);
    SetDone(2);
    TutorialsController* controller = Build();
    EventInfo_I completed(1);
    Dispatcher::SendLocalEvent(EventId::TutorialCompleted, &completed);
    Frames(5);
    EXPECT_EQ(Events(EventId::TutorialsInitialized).size(), 0u);
    EXPECT_TRUE(controller->tutorialGroups.empty());
}

// With the engine at level 1, tutorial 3 is finished during the build itself: its completion is
// sent, no group 3 is kept and group 4 is made in the same pass.
TEST_F(TutorialsControllerTest, AnUpgradedModuleCompletesTheModuleTutorialAndTheNextIsBuilt) {
    SetDone(3);
    OwnModuleAtLevel(1);
    Build();
    EXPECT_TRUE(ProfileInfo::accomplishedTutorials[Tutorials::vehicleUpgrade]);
    ASSERT_FALSE(Events(EventId::TutorialCompleted).empty());
    EXPECT_EQ(Events(EventId::TutorialCompleted).front().second, 3);
    EXPECT_EQ(TutorialsController::Instance()->tutorialGroups.count(3), 0u);
    EXPECT_EQ(TutorialsController::Instance()->tutorialGroups.count(4), 1u) << "the camouflage steps follow";
}

// Level 0 keeps tutorial 3 open, so its group stays. Build has already initialised the controller,
// and the two further Init calls must find the group present and neither duplicate it nor announce
// it again.
TEST_F(TutorialsControllerTest, EachGroupIsBuiltOnceWithItsStepsUnderTheController) {
    SetDone(3);
    OwnModuleAtLevel(0);
    TutorialsController* controller = Build();
    controller->Init();
    controller->Init();
    Frames(5);
    ASSERT_EQ(GroupCount(), 1);
    engine::GameObject* group = controller->tutorialGroups.at(3).Get();
    EXPECT_EQ(group->name(), "vehicleUpgrade");
    EXPECT_EQ(group->transform()->parent(), controller->transform());
    const std::vector<std::string> names{"GoToModuleShopTutorial", "BuyModuleUpgradeTutorial",
                                         "GoToBattleAfterModuleUpgradeTutorial", "GoBackTutorial"};
    // Checked first and fatally, because the loop and the GetChild(3) below index the children by
    // position.
    ASSERT_EQ(group->transform()->childCount(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(group->transform()->GetChild(i)->gameObject()->name(), names[i]);
    auto* back = group->transform()->GetChild(3)->GetComponent<GoBackTutorial>();
    EXPECT_EQ(back->Page(), "Armory");
    EXPECT_EQ(back->Index(), 3);
    EXPECT_EQ(Events(EventId::TutorialsInitialized).size(), 1u) << "a second build of a group sends nothing";
}

// The two arguments switch the battle and the hangar tutorials. Battle off marks just the battle
// tutorial and keeps the controller; both off marks all seven; hangar off alone marks nothing. In
// the last two cases the controller goes away.
TEST_F(TutorialsControllerTest, TheSceneSwitches) {
    Open();
    SetDone(0);
    MakeController(false, true);
    Frames(1);
    EXPECT_TRUE(ProfileInfo::accomplishedTutorials[Tutorials::battleTutorial]);
    EXPECT_FALSE(ProfileInfo::accomplishedTutorials[Tutorials::enterName]);
    EXPECT_NE(TutorialsController::Instance(), nullptr);
    // This controller survives its case, so it is removed at once rather than at the end of a
    // frame; otherwise Instance() could still find it in the cases below.
    TutorialsController::Instance()->gameObject()->SetActive(false);
    engine::Object::DestroyImmediate(TutorialsController::Instance()->gameObject());

    SetDone(0);
    MakeController(false, false);
    Frames(1);
    EXPECT_EQ(ProfileInfo::TutorialIndex(), 7) << "every tutorial marked";
    EXPECT_EQ(TutorialsController::Instance(), nullptr);

    SetDone(0);
    MakeController(true, false);
    Frames(1);
    EXPECT_EQ(ProfileInfo::TutorialIndex(), 0) << "nothing marked";
    EXPECT_EQ(TutorialsController::Instance(), nullptr);
}

// A skip differs from a completion: the entry is marked in the profile, but nothing is sent or
// saved, and the build moves straight on to group 2.
TEST_F(TutorialsControllerTest, ANameAlreadyGivenSkipsTheNameStepWithoutASave) {
    SetDone(1);
    ProfileInfo::nickEntered = true;
    Build();
    EXPECT_TRUE(ProfileInfo::accomplishedTutorials[Tutorials::enterName]);
    EXPECT_EQ(server.saves, 0);
    EXPECT_EQ(Events(EventId::TutorialCompleted).size(), 0u);
    EXPECT_EQ(TutorialsController::Instance()->tutorialGroups.count(2), 1u);
}

TEST_F(TutorialsControllerTest, ClosingSendsBeforeMarkingAndOnlyFromTheCurrentTutorial) {
    SetDone(2);
    Build();
    auto* step = engine::FindObjectOfType<GoToBattleTutorial>();
    ASSERT_NE(step, nullptr);
    // Moves the profile back while the step of tutorial 2 is still alive, so the step's index and
    // the current one disagree and closing must do nothing.
    SetDone(1);
    step->CloseTutorial();
    EXPECT_TRUE(Events(EventId::TutorialCompleted).empty()) << "not the current tutorial";
    SetDone(2);
    Dispatcher::SendLocalEvent(EventId::WentToBattle);
    ASSERT_EQ(Events(EventId::TutorialCompleted).size(), 1u);
    EXPECT_EQ(Events(EventId::TutorialCompleted).front().second, 2);
    // The index is sampled while the completion event is being handled. Still 2 there means
    // listeners see the tutorial as current; marking first would have shown 3.
    EXPECT_EQ(indexDuringCompleted, 2) << "the entry is marked after the event";
    EXPECT_TRUE(ProfileInfo::accomplishedTutorials[Tutorials::goToBattle]);
    EXPECT_EQ(server.saves, 1);
    // The finished group leaves the map only after the frames have run, not within the event.
    Frames(2);
    EXPECT_EQ(TutorialsController::Instance()->tutorialGroups.count(2), 0u);
}

// No build is run, so there are no steps and the controller's own handlers do the marking. Their
// order differs by purchase: the camouflage is marked and then announced, while the module is
// announced when bought and marked only when received.
TEST_F(TutorialsControllerTest, PurchaseHandlersMarkWithoutSteps) {
    Open();
    SetDone(4);
    MakeController();
    Dispatcher::SendLocalEvent(EventId::CamouflageBought);
    EXPECT_EQ(indexDuringCompleted, 5) << "the camouflage is marked before it is announced";
    EXPECT_EQ(server.saves, 1);
    Dispatcher::SendLocalEvent(EventId::CamouflageBought);
    EXPECT_EQ(Events(EventId::TutorialCompleted).size(), 1u) << "once";

    SetDone(3);
    // Drops the camouflage's completion, which would otherwise stand before the module's in the
    // exact list compared below.
    events.clear();
    Dispatcher::SendLocalEvent(EventId::ModuleBought);
    EXPECT_EQ(Events(EventId::TutorialCompleted), (std::vector<Record>{{EventId::TutorialCompleted, 3}}));
    EXPECT_FALSE(ProfileInfo::accomplishedTutorials[Tutorials::vehicleUpgrade]) << "still being delivered";
    Dispatcher::SendLocalEvent(EventId::ModuleReceived);
    EXPECT_TRUE(ProfileInfo::accomplishedTutorials[Tutorials::vehicleUpgrade]);

    Dispatcher::SendLocalEvent(EventId::VehicleBought);
    EXPECT_TRUE(ProfileInfo::accomplishedTutorials[Tutorials::buyVehicle]);
}

// The title is set before anything opens because it decides the path: here index 5 is marked and
// saved without being announced, and index 6, which ends the controller in the other title, starts
// the super-weapon step.
TEST_F(TutorialsControllerTest, VyndralMarksTheVehicleTutorialAndGoesOnToTheSuperWeapon) {
    GameData::SetCurrentGame(Game::Vyndral);
    Open();
    SetDone(5);
    TutorialsController* controller = MakeController();
    engine::GameObject* wrapper = engine::GameObject::Create("WrapperSuperWeapon");
    // Starts inactive so that its being active at the end proves the controller switched it on. It
    // is also assigned before Init, which is the call that needs it.
    wrapper->SetActive(false);
    controller->wrapperSuperWeapon = wrapper;
    controller->Init();
    Frames(6);
    EXPECT_TRUE(ProfileInfo::accomplishedTutorials[Tutorials::buyVehicle]);
    EXPECT_GE(server.saves, 1);
    EXPECT_TRUE(wrapper->activeSelf());
    EXPECT_EQ(Events(EventId::TutorialStarted), (std::vector<Record>{{EventId::TutorialStarted, 6}}));
}

}  // namespace
