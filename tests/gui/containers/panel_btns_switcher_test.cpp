/*
 * Exercises the static calls of the button switcher, which find buttons and fields by their object
 * names and turn colliders and depth masks on or off. The fixture builds two buttons, one field
 * and a box reached through the installed scores link, then runs a frame. Tests call the static
 * functions and look at the colliders, the masks and the error log.
 */
#include "src/gui/containers/panel_btns_switcher.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/hit_box.h"
#include "src/core/upward_link.h"
#include "src/gui/containers/scores_link.h"
#include "tests/testing/engine_fixture.h"

namespace {

// Hands out the arrow alone. The collider that the tests watch is on the arrow's parent, so the
// arrow has to be parented to the box for the switcher to reach it.
struct Scores : ScoresLink {
    engine::Transform* ToggleArrow() const override { return arrow; }
    engine::Transform* arrow = nullptr;
};

class PanelBtnsSwitcherTest : public kr_test::EngineTest {
protected:
    PanelBtnsSwitcherTest() {
        engine::GameObject* box = engine::GameObject::Create("ScoresBox");
        boxCollider = box->AddComponent<ui::HitBox>();
        scores.arrow = engine::GameObject::Create("arrow")->transform();
        scores.arrow->SetParent(box->transform(), false);
        UpwardLink<ScoresLink>::Install(&scores);
        switcher = engine::GameObject::Create("Switcher")->AddComponent<PanelBtnsSwitcher>();
        for (const char* name : {"btnShop", "btnBattle"}) switcher->hangarBtnsList.emplace_back(Button(name));
        auto* field = engine::GameObject::Create("fldGold")->AddComponent<UIField>();
        field->depthmask = engine::GameObject::Create("mask");
        switcher->hangarFieldsList.emplace_back(field);
        // The lists are filled after AddComponent, so the frame comes last and the switcher finds
        // them complete.
        Frames(1);
    }
    // The link points at the `scores` member, so it is cleared before that member is destroyed.
    ~PanelBtnsSwitcherTest() override { UpwardLink<ScoresLink>::Install(nullptr); }
    static UIButton* Button(const char* name) {
        auto* button = engine::GameObject::Create(name)->AddComponent<UIButton>();
        button->boxCollider = button->gameObject()->AddComponent<ui::HitBox>();
        button->depthMask = engine::GameObject::Create("mask");
        return button;
    }
    const UIButton& At(size_t i) const { return *switcher->hangarBtnsList[i]; }

    Scores scores;
    ui::HitBox* boxCollider = nullptr;
    PanelBtnsSwitcher* switcher = nullptr;
};

TEST_F(PanelBtnsSwitcherTest, OnlyTheNamedButtonStaysUsable) {
    ASSERT_EQ(PanelBtnsSwitcher::Instance(), switcher);
    PanelBtnsSwitcher::SetActiveJustThisBtn("btnBattle", true);
    // btnShop loses its collider, btnBattle keeps its collider and mask, and the scores box is
    // switched off along with the other button.
    EXPECT_FALSE(At(0).boxCollider->enabled());
    EXPECT_TRUE(At(1).boxCollider->enabled());
    EXPECT_TRUE(At(1).depthMask->activeSelf());
    EXPECT_FALSE(boxCollider->enabled());
    PanelBtnsSwitcher::SetActiveAllBtns(true);
    EXPECT_TRUE(At(0).boxCollider->enabled());
    EXPECT_TRUE(boxCollider->enabled());
}

TEST_F(PanelBtnsSwitcherTest, FieldsAndUnknownNames) {
    PanelBtnsSwitcher::SetFieldVisibleThruBlackLayer("fldGold", false);
    EXPECT_FALSE(switcher->hangarFieldsList[0]->depthmask->activeSelf());
    PanelBtnsSwitcher::SetActiveBtn("btnMissing", false);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "PanelBtnsSwitcher: no button or field named btnMissing"));
    engine::Object::DestroyImmediate(switcher->gameObject());
    EXPECT_EQ(PanelBtnsSwitcher::Instance(), nullptr);
    PanelBtnsSwitcher::SetActiveAllBtns(false);  // no instance: nothing happens
    EXPECT_TRUE(boxCollider->enabled());
}

TEST_F(PanelBtnsSwitcherTest, OfTwoEqualNamesTheLaterWins) {
    // After the frame below, the static calls reach this second switcher and not the fixture's.
    // SetActiveBtn therefore acts on its list, where the last btnShop is switched off and the
    // first keeps its collider.
    auto* twice = engine::GameObject::Create("Switcher")->AddComponent<PanelBtnsSwitcher>();
    UIButton* first = Button("btnShop");
    UIButton* later = Button("btnShop");
    twice->hangarBtnsList = {first, later};
    Frames(1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "PanelBtnsSwitcher: btnShop is listed twice; the later one is used"));
    PanelBtnsSwitcher::SetActiveBtn("btnShop", false);
    EXPECT_TRUE(first->boxCollider->enabled());
    EXPECT_FALSE(later->boxCollider->enabled());
}

}  // namespace
