// The three toggle behaviours, over one group of three toggles.
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/toggle_button.h"
#include "platform/ui/toggle_button_group.h"
#include "src/core/enum_names.h"
#include "src/gui/containers/toggle_behaviour_with_pages_base.h"
#include "src/gui/containers/toggle_behaviour_with_pages_enum.h"
#include "src/gui/containers/toggle_behaviour_without_pages_base.h"
#include "tests/testing/engine_fixture.h"

namespace {

// The values 0 to 2 match the indexes of the three toggles and pages, so `Shop::Kits` stands for
// toggle 2 and page 2.
enum class Shop : int32_t { Vehicles = 0, Modules = 1, Kits = 2 };
KR_ENUM_NAMES(Shop, Vehicles, Modules, Kits)

class Page : public engine::Behaviour, public ITogglablePageController {
public:
    // Both overrides work on the game object's own active flag, the same flag that `Shown` reads,
    // so a page switched by a behaviour can be seen from outside it.
    void SetActive(bool en) override { gameObject()->SetActive(en); }
    bool IsActive() const override { return gameObject()->activeSelf(); }
};

// Toggles are children of the group while pages are separate root objects. Each test constructs
// its own behaviour over this set, since the three behaviours take different arguments.
class ToggleBehavioursTest : public kr_test::EngineTest {
protected:
    ToggleBehavioursTest() {
        group = engine::GameObject::Create("Group")->AddComponent<ui::ToggleButtonGroup>();
        std::vector<ui::ToggleButton*> list;
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* object = engine::GameObject::Create("toggle" + std::to_string(i));
            object->transform()->SetParent(group->transform(), false);
            toggles.push_back(object->AddComponent<ui::ToggleButton>());
            list.push_back(toggles.back());
            engine::GameObject* page = engine::GameObject::Create("page" + std::to_string(i));
            page->AddComponent<Page>();
            pages.push_back(page);
        }
        // The list has to be in place before an index is selected, because the index refers to it.
        group->SetToggleBtns(list);
        // Toggle 0 is selected before a behaviour exists, so this selection is neither counted in
        // `changes` nor recorded as a previous toggle.
        group->SetSelectedIndex(0);
    }
    // Every entry is dereferenced, so a test that puts a null into `pages` must replace it before
    // calling this.
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (const engine::GameObject* page : pages) shown.push_back(page->activeSelf());
        return shown;
    }

    ui::ToggleButtonGroup* group = nullptr;
    std::vector<ui::ToggleButton*> toggles;
    std::vector<engine::GameObject*> pages;
    int changes = 0;
};

TEST_F(ToggleBehavioursTest, AUserChangeIsRecordedAndReported) {
    ToggleBehaviourWithoutPagesBase<int> behaviour(group, [this](ui::ToggleButtonGroup* g) {
        EXPECT_EQ(g, group);
        ++changes;
    });
    toggles[2]->SetIsOn(true);
    EXPECT_EQ(changes, 1);
    // The record holds the index that was switched to, 2, and not the index 0 that was left.
    ASSERT_EQ(behaviour.PreviousToggles().size(), 1u);
    EXPECT_EQ(behaviour.PreviousToggles().back(), 2);
    EXPECT_EQ(behaviour.CurrentToggle(), 2);
    EXPECT_FALSE(behaviour.ContainsIndex(3));
    EXPECT_TRUE(behaviour.ContainsIndex(2));
}

TEST_F(ToggleBehavioursTest, SelectingTheSelectedIndexAgain) {
    ToggleBehaviourWithoutPagesBase<int> behaviour(group, [this](ui::ToggleButtonGroup*) { ++changes; });
    int given = 0;
    // Without the forcing flag, selecting index 0 again still runs the given callback, but nothing
    // is reported or recorded.
    behaviour.SetCurrentToggleId(0, false, [&] { ++given; });
    EXPECT_EQ(given, 1);
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(behaviour.PreviousToggles().empty());

    // With the flag set, the same index counts as a change: it is reported once and recorded once.
    behaviour.SetCurrentToggleId(0, true, [&] {
        ++given;
        EXPECT_EQ(changes, 0);  // the given callback runs first
    });
    EXPECT_EQ(given, 2);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(behaviour.PreviousToggles().size(), 1u);

    // Going from 0 to 1 is a real change, so it is reported without the flag; a null callback is
    // accepted.
    behaviour.SetCurrentToggleId(1, false, nullptr);
    EXPECT_EQ(changes, 2);
}

TEST_F(ToggleBehavioursTest, TheDestroyedBehaviourStopsListening) {
    {
        // The inner scope ends the behaviour's life while the group and its toggles live on, so
        // the later change would reach a dead object if its subscription remained.
        ToggleBehaviourWithoutPagesBase<int> behaviour(group, [this](ui::ToggleButtonGroup*) { ++changes; });
    }
    toggles[1]->SetIsOn(true);
    EXPECT_EQ(changes, 0);
}

TEST_F(ToggleBehavioursTest, PagesFollowTheSelection) {
    pages[2] = nullptr;  // a toggle without a page object is skipped
    ToggleBehaviourWithPagesBase<int> behaviour(group, &pages, [this](ui::ToggleButtonGroup*) { ++changes; });
    // The behaviour took its controllers at construction, so this late object stays unknown to it:
    // it remains active in `Shown`, and the lookup for toggle 2 still gives null. It also gives
    // `Shown` a valid pointer to read.
    pages[2] = engine::GameObject::Create("unused");
    toggles[1]->SetIsOn(true);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, true}));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(behaviour.GetCurrentTogglablePageController(), pages[1]->GetComponent<Page>());
    EXPECT_EQ(behaviour.GetTogglablePageController(2), nullptr);
    EXPECT_EQ(behaviour.GetTogglablePageController(7), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ToggleBehaviour: no page controller for toggle 7"));
}

TEST_F(ToggleBehavioursTest, AChangeBeforeThePagesIsRefusedButRecorded) {
    ToggleBehaviourWithPagesBase<int> behaviour(group, nullptr, nullptr);
    // The null page list leaves no controllers to switch, which is logged as an error, yet the new
    // index still enters the record.
    toggles[1]->SetIsOn(true);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ToggleBehaviour: a toggle changed before the page controllers were set up"));
    EXPECT_EQ(behaviour.PreviousToggles().size(), 1u);
}

TEST_F(ToggleBehavioursTest, TheEnumerationVariant) {
    ToggleBehaviourWithPagesEnum<Shop> behaviour(group, [this](ui::ToggleButtonGroup*) { ++changes; });
    EXPECT_EQ(behaviour.GetTogglablePageController(Shop::Kits), nullptr);
    // Two objects for three enumeration names are refused as a whole: `Modules` has an object at
    // index 1 here and still gets no controller.
    const std::vector<engine::GameObject*> two{pages[0], pages[1]};
    behaviour.SetupTogglablePageControllers(&two);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "controllerObjects array must be the same size as enumType!"));
    EXPECT_EQ(behaviour.GetTogglablePageController(Shop::Modules), nullptr);

    // A refused setup can be followed by a valid one; selecting `Kits` then shows page 2 and hides
    // pages 0 and 1.
    behaviour.SetupTogglablePageControllers(&pages);
    behaviour.SetCurrentToggleId(Shop::Kits, false, nullptr);
    EXPECT_EQ(behaviour.CurrentToggle(), Shop::Kits);
    EXPECT_EQ(behaviour.PreviousToggles().back(), Shop::Kits);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true}));
}

}  // namespace
