/*
 * Checks the parts of `GUIController`: sending button clicks to listeners by the item's name,
 * working out half the screen width, stepping a scroll area towards a target, and finding objects
 * by path. Listening goes through static functions but needs a living controller, which the
 * fixture creates before each test body. The width is read after a frame, and the scroll step uses
 * the length of the last frame.
 */
#include "src/gui/pages/gui_controller.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/ui/scrollable_area.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/ui_camera.h"
#include "platform/ui/ui_item.h"
#include "src/core/upward_link.h"
#include "src/gui/pages/pager_hangar_link.h"
#include "tests/testing/engine_fixture.h"

namespace {

class GUIControllerTest : public kr_test::EngineTest {
protected:
public:
    // The handlers are public because a test body belongs to a derived class, and C++ does not let
    // that class form a pointer to a protected member through the base's name.
    void OnFirst(const std::string& name) { calls.push_back("first " + name); }
    void OnSecond(const std::string& name) { calls.push_back("second " + name); }

protected:
    ui::UIItem* Item(const std::string& name) { return engine::GameObject::Create(name)->AddComponent<ui::UIItem>(); }

    GUIController* controller = engine::GameObject::Create("GUIController")->AddComponent<GUIController>();
    std::vector<std::string> calls;
};

TEST_F(GUIControllerTest, ClicksReachTheHandlersOfTheButtonsName) {
    GUIController::ListenButtonClick("btnArmory", {this, &GUIControllerTest::OnFirst});
    GUIController::ListenButtonClick("btnArmory", {this, &GUIControllerTest::OnSecond});
    ui::UIItem* armory = Item("btnArmory");
    controller->ButtonClick(armory);
    // A name without listeners is ignored, so this click adds nothing to `calls`.
    controller->ButtonClick(Item("btnUnknown"));
    EXPECT_EQ(calls, (std::vector<std::string>{"first btnArmory", "second btnArmory"}));

    calls.clear();
    GUIController::RemoveButtonClickListener("btnArmory", {this, &GUIControllerTest::OnSecond});
    // Removing a listener a second time does nothing, and the first handler stays registered.
    GUIController::RemoveButtonClickListener("btnArmory", {this, &GUIControllerTest::OnSecond});
    controller->ButtonClick(armory);
    EXPECT_EQ(calls, std::vector<std::string>{"first btnArmory"});
    GUIController::RemoveButtonClickListener("btnArmory", {this, &GUIControllerTest::OnFirst});
    calls.clear();
    controller->ButtonClick(armory);
    EXPECT_TRUE(calls.empty());

    ui::UIItem* clicked = nullptr;
    // This kind of listener also receives the clicked item itself, and is reached through
    // `ButtonClickUIItem`.
    GUIController::ListenButtonClickUIItem("btnRow", [&](const std::string&, ui::UIItem* item) { clicked = item; });
    ui::UIItem* row = Item("btnRow");
    controller->ButtonClickUIItem(row);
    EXPECT_EQ(clicked, row);
}

TEST_F(GUIControllerTest, ListeningWithoutADispatcherIsRefused) {
    engine::Object::DestroyImmediate(controller->gameObject());
    GUIController::ListenButtonClick("btnArmory", {this, &GUIControllerTest::OnFirst});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "GUIController.ListenButtonClick(btnArmory): no GUIController yet"));
    // The refused listener was not kept for later, so a click through the new controller reaches
    // nobody.
    engine::GameObject::Create("GUIController")->AddComponent<GUIController>()->ButtonClick(Item("btnArmory"));
    EXPECT_TRUE(calls.empty());
}

// The hangar's interface camera as the pager's link gives it.
struct HangarWithCamera : PagerHangarLink {
    ui::UICamera* SpriteGuiCamera() const override { return camera; }
    ui::UICamera* camera = nullptr;
};

TEST_F(GUIControllerTest, TheHalfScreenWidthIsHalfTheHangarCamerasWidth) {
    Frames(1);
    EXPECT_FLOAT_EQ(GUIController::halfScreenWidth, 480.0f) << "no hangar: the toolkit's default width";

    HangarWithCamera hangar;
    hangar.camera = engine::GameObject::Create("Hangar2D")->AddComponent<ui::UICamera>();
    hangar.camera->nativeResolutionWidth = 1280;
    UpwardLink<PagerHangarLink>::Install(&hangar);
    // The old controller goes first, so that a new one reads the hangar's camera in its first
    // frame: 1280 / 2 = 640.
    engine::Object::DestroyImmediate(controller->gameObject());
    engine::GameObject::Create("GUIController")->AddComponent<GUIController>();
    Frames(1);
    EXPECT_FLOAT_EQ(GUIController::halfScreenWidth, 640.0f);
    // `hangar` is a local object, so the link must be cleared before the test ends or it would
    // point to a dead object.
    UpwardLink<PagerHangarLink>::Install(nullptr);
}

TEST_F(GUIControllerTest, ScrollPanelSteps) {
    struct Case {
        float start, target, expectedValue, expectedResult;
    };
    // The result is the target still to be reached, or -1 when none is left. A target of 2.25 sets
    // the value 2.25 - 2 = 0.25 at once, while 0.5 moves it by 0.7 * 0.1 = 0.07 and stays pending.
    const Case cases[] = {
        {0.0f, 2.25f, 0.25f, -1.0f},  // a jump
        {0.6f, -1.0f, 0.6f, -1.0f},   // nothing pending
        {0.0f, 0.5f, 0.07f, 0.5f},    // 0.7 a second for 0.1 s
    };
    auto* area = engine::GameObject::Create("Area")->AddComponent<ui::ScrollableArea>();
    // No frame runs inside the loop, so each case steps with this same 0.1 s.
    Frames(1, 0.1f);  // the frame time the step reads
    for (const Case& c : cases) {
        // The cases share one area, so each must first put its own start value in place.
        area->SetValue(c.start);
        EXPECT_FLOAT_EQ(GUIController::ScrollPanel(*area, c.target), c.expectedResult) << c.target;
        EXPECT_NEAR(area->Value(), c.expectedValue, 1e-6f) << c.target;
    }
}

TEST_F(GUIControllerTest, LookUpsByPathLogWhatTheyMiss) {
    engine::GameObject* root = engine::GameObject::Create("BattleGUI");
    engine::GameObject* sight = engine::GameObject::Create("GunSight");
    sight->transform()->SetParent(root->transform(), false);
    engine::GameObject* set = engine::GameObject::Create("Set");

    // An object that is already set is returned as it is, even though the path leads nowhere.
    EXPECT_EQ(GUIController::CheckReferentObject(root->transform(), "Nowhere", set), set);
    EXPECT_EQ(GUIController::CheckReferentObject(root->transform(), "GunSight", nullptr), sight);
    EXPECT_EQ(GUIController::CheckReferentObject(root->transform(), "Nowhere", nullptr), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"Nowhere\" not found!"));

    const auto found = GUIController::CheckReferentObject(root->transform(), std::vector<std::string>{"GunSight", "Gone"}, nullptr);
    // The list form leaves out paths it cannot find, so the result can be shorter than the input
    // and its indexes need not match: two paths give one transform here.
    EXPECT_EQ(found, std::vector<engine::Transform*>{sight->transform()});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"Gone\" not found!"));

    // The object exists but lacks the component, which has a message of its own, different from
    // the one for a missing object.
    EXPECT_EQ(GUIController::CheckReferentObject<ui::TextMesh>(root->transform(), "GunSight", nullptr), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Cannot find component \"TextMesh\" in \"GunSight\"!"));
    // The last argument turns the logging off, so a miss gives null without an error.
    EXPECT_EQ(GUIController::CheckReferentObject<ui::TextMesh>(root->transform(), "Quiet", nullptr, false), nullptr);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "\"Quiet\" not found!"));
}

}  // namespace
