// The battle's layout editor: the stored layout applied to the copy and to the real controls, a
// reset then back that asks and stores on yes, no restoring the saved values, hiding under the
// stat table, and pinch resizing within its limits without moving the element.
#include "src/hud/layout_editor/battle_interface_battle_page.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/object_template.h"
#include "platform/engine/prefs.h"
#include "platform/engine/resources.h"
#include "platform/engine/transform.h"
#include "platform/ui/toggle_button.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/data/battle_interface_layout.h"
#include "src/hud/layout_editor/battle_interface_agent.h"
#include "src/hud/layout_editor/battle_interface_prefab_holder.h"
#include "src/hud/layout_editor/battle_interface_scaleable.h"
#include "tests/testing/engine_fixture.h"
#include "tests/testing/value_scope.h"

namespace {

// A copy of two elements (ids 3 and 7); the second is resizable while its toggle is on.
constexpr const char* kCopy = R"({"objects": [{"id": 1, "name": "Copy",
  "components": [{"type": "BattleInterfacePrefabHolder", "fields": {"battleInterfaceAgents": [{"ref": 11}, {"ref": 12}]}}],
  "children": [
    {"name": "Fire", "transform": {"position": [100, 50, 0]}, "components": [{"id": 11, "type": "BattleInterfaceAgent", "fields": {"id": 3}}]},
    {"id": 2, "name": "Stick", "transform": {"position": [-200, -80, 0]},
     "components": [{"id": 12, "type": "BattleInterfaceAgent", "fields": {"id": 7}},
                    {"type": "BattleInterfaceScaleable", "fields": {"btnToggleable": {"ref": 13}, "battleInterfacePrefabHolder": {"ref": 1}}}],
     "children": [{"name": "Toggle", "components": [{"id": 13, "type": "ToggleButton"}]}]}]}]})";

// Builds the surroundings a BattleInterfaceBattlePage needs: a dispatcher, a message box and two
// real controls under one root. The members are initialised before the constructor body runs, so
// controlsRoot already exists when the controls are hung under it.
class BattlePageTest : public kr_test::EngineTest {
protected:
    BattlePageTest() {
        engine::GameObject::Create("Dispatcher")->AddComponent<Dispatcher>();
        // The order matters: RealFire stands at index 0 like the copy's Fire, RealStick at index 1
        // like Stick. Their ids are left unset, so only the position can pair them.
        for (const char* name : {"RealFire", "RealStick"}) {
            controls.push_back(engine::GameObject::Create(name)->AddComponent<BattleInterfaceAgent>());
            controls.back()->transform()->SetParent(controlsRoot->transform(), false);
        }
    }
    // Call it after the stored layout is set, since the page applies the layout while it wakes and
    // runs its first frame.
    BattleInterfaceBattlePage* Page() {
        engine::GameObject* object = engine::GameObject::Create("Page");
        // The object stays inactive while the fields are filled, so the page wakes with its
        // template, its controls root and its agents already in place.
        object->SetActive(false);
        auto* page = object->AddComponent<BattleInterfaceBattlePage>();
        page->battleInterfacePrefab = std::dynamic_pointer_cast<engine::ObjectTemplate>(
            engine::Resources::FromText(kCopy, typeid(engine::ObjectTemplate), "copy"));
        page->controls = controlsRoot;
        for (BattleInterfaceAgent* control : controls) page->agentsFromControls.emplace_back(control);
        object->SetActive(true);
        Frames(1);
        return page;
    }
    // Returns an element of the editor's copy, 0 for id 3 and 1 for id 7. The real controls are in
    // the controls member.
    static BattleInterfaceAgent* Element(BattleInterfaceBattlePage* page, int index) {
        return page->Holder()->battleInterfaceAgents[static_cast<std::size_t>(index)].Get();
    }
    // One call is one step of the gesture: both fingers go down or move together, then a frame
    // runs so the page sees them. Release has to follow before a new pinch begins.
    void Pinch(engine::Vector2 a, engine::Vector2 b, bool begin) {
        if (begin) {
            engine::Input::InjectTouchBegin(0, a);
            engine::Input::InjectTouchBegin(1, b);
        } else {
            engine::Input::InjectTouchMove(0, a);
            engine::Input::InjectTouchMove(1, b);
        }
        Frames(1);
    }
    void Release() {
        engine::Input::InjectTouchEnd(0);
        engine::Input::InjectTouchEnd(1);
        Frames(2);  // the touches end, then are gone
    }

    // The stored layout the page fills stays with this test, not with the next interface.
    const kr_test::ValueScope<std::vector<BattleInterfaceAgentRecord>> layout{BattleInterfaceLayout::battleInterfaceAgents};
    engine::Prefs prefs{dataDir.Path()};
    MessageBox* box = engine::GameObject::Create("MessageBox")->AddComponent<MessageBox>();
    engine::GameObject* controlsRoot = engine::GameObject::Create("Controls");
    std::vector<BattleInterfaceAgent*> controls;
};

TEST_F(BattlePageTest, TheStoredLayoutReachesTheCopyAndTheRealControlsByPosition) {
    BattleInterfaceLayout::battleInterfaceAgents = {{3, {10.0f, 20.0f}, {1.5f, 1.5f, 1.5f}}};
    BattleInterfaceBattlePage* page = Page();
    EXPECT_EQ(Element(page, 0)->PositionV2(), engine::Vector2(10.0f, 20.0f));
    EXPECT_EQ(controls[0]->PositionV2(), engine::Vector2(10.0f, 20.0f));
    EXPECT_EQ(controls[0]->Scale(), engine::Vector3(1.5f, 1.5f, 1.5f));
    EXPECT_EQ(Element(page, 1)->PositionV2(), engine::Vector2(-200.0f, -80.0f)) << "no entry: the template's place";
    // A control without an entry stays where it was, at the origin, and is not sent to the
    // template's (-200, -80).
    EXPECT_EQ(controls[1]->PositionV2(), engine::Vector2(0.0f, 0.0f));
    EXPECT_FALSE(page->Holder()->gameObject()->activeSelf()) << "the copy waits for the editor to open";
}

TEST_F(BattlePageTest, ResetThenBackAsksAndYesStoresTheTemplateValues) {
    BattleInterfaceLayout::battleInterfaceAgents = {{3, {10.0f, 20.0f}, {1.5f, 1.5f, 1.5f}}};
    BattleInterfaceBattlePage* page = Page();
    page->OnBattleInterfaceBtnClick();
    EXPECT_FALSE(controlsRoot->activeSelf());
    EXPECT_TRUE(page->Holder()->gameObject()->activeSelf());
    // Takes the first element from the stored (10, 20) back to the (100, 50) written in the
    // template, which is a change to ask about.
    page->OnReset();
    page->OnBack();
    EXPECT_TRUE(controlsRoot->activeSelf()) << "left without waiting for the answer";
    ASSERT_NE(box->Current(), nullptr);
    EXPECT_EQ(box->Current()->text, "lblSave ?");
    // The box's callback is called directly in place of a press on its button.
    box->Current()->answerCallback(MessageBox::Answer::Yes);
    EXPECT_EQ(controls[0]->PositionV2(), engine::Vector2(100.0f, 50.0f));
    const std::vector<BattleInterfaceAgentRecord> stored = BattleInterfaceAgent::Load();
    // Both elements are stored although the layout began with one entry, and the list in memory
    // grows to two as well.
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].id, 3);
    EXPECT_EQ(stored[0].PositionV2Server, engine::Vector2(100.0f, 50.0f));
    EXPECT_EQ(BattleInterfaceLayout::battleInterfaceAgents.size(), 2u);
}

TEST_F(BattlePageTest, AnsweringNoRestoresTheSavedValues) {
    BattleInterfaceLayout::battleInterfaceAgents = {{3, {10.0f, 20.0f}, {1.0f, 1.0f, 1.0f}}};
    BattleInterfaceBattlePage* page = Page();
    page->OnBattleInterfaceBtnClick();
    Element(page, 0)->SetPositionV2({55.0f, 66.0f});
    // The element was moved by code and not by a drag, so the test raises the flag itself to give
    // OnBack a change to ask about.
    page->Holder()->_isParamModified = true;
    page->OnBack();
    ASSERT_NE(box->Current(), nullptr);
    box->Current()->answerCallback(MessageBox::Answer::No);
    EXPECT_EQ(Element(page, 0)->PositionV2(), engine::Vector2(10.0f, 20.0f));
    // Answering no must leave the stored preferences untouched, so the key does not even come into
    // being.
    EXPECT_FALSE(prefs.HasKey(BattleInterfaceAgent::keySaveLoad));
}

TEST_F(BattlePageTest, ThePageHidesUnderTheStatTable) {
    BattleInterfaceBattlePage* page = Page();
    // Hiding comes first, so the second event has to reach a page that is already inactive. A page
    // that stopped listening when hidden would stay hidden.
    for (const bool shown : {true, false}) {
        EventInfo_B table(shown);
        Dispatcher::SendLocalEvent(EventId::OnStatTableChangeVisibility, &table);
        EXPECT_EQ(page->gameObject()->activeSelf(), !shown);
    }
}

TEST_F(BattlePageTest, APinchScalesWithinTheLimitsAndKeepsThePlace) {
    BattleInterfaceBattlePage* page = Page();
    page->OnBattleInterfaceBtnClick();
    BattleInterfaceAgent* stick = Element(page, 1);
    // The stick can be resized only while its toggle is on, so the pinches below depend on this.
    stick->gameObject()->GetComponentInChildren<ui::ToggleButton>()->SetIsOn(true);
    struct Case {
        float from, to, scale;
    };
    // From a scale of 1.5 the finger distances give 1.5 * 200 / 100 = 3, held at the upper limit
    // 2; 1.5 * 40 / 200 = 0.3, raised to the lower limit 0.5; and 1.5 * 110 / 100 = 1.65, which
    // lies between them.
    for (const Case c : {Case{100.0f, 200.0f, 2.0f}, {200.0f, 40.0f, 0.5f}, {100.0f, 110.0f, 1.65f}}) {
        // Every case starts again from 1.5, otherwise the result of one pinch would be the base of
        // the next.
        stick->SetScale({1.5f, 1.5f, 1.5f});
        Pinch({0.0f, 0.0f}, {c.from, 0.0f}, true);
        Pinch({0.0f, 0.0f}, {c.to, 0.0f}, false);
        EXPECT_NEAR(stick->Scale().x, c.scale, 1e-4f) << c.from << " to " << c.to;
        EXPECT_EQ(stick->PositionV2(), engine::Vector2(-200.0f, -80.0f));
        Release();
    }
    EXPECT_TRUE(page->Holder()->isParamsModified());

    stick->SetScale({1.0f, 1.0f, 1.0f});
    // A starting distance of 0 cannot be divided by. The half pixel of the next step is still too
    // little, so the scale keeps its 1.
    Pinch({50.0f, 50.0f}, {50.0f, 50.0f}, true);  // coincident fingers
    Pinch({50.0f, 50.0f}, {50.5f, 50.0f}, false);
    EXPECT_EQ(stick->Scale(), engine::Vector3::one()) << "nothing until a pixel apart";
    Pinch({50.0f, 50.0f}, {52.0f, 50.0f}, false);
    // The fingers go from 2 to 4 pixels apart, so the scale becomes 1 * 4 / 2 = 2, which is also
    // the upper limit.
    Pinch({50.0f, 50.0f}, {54.0f, 50.0f}, false);
    EXPECT_NEAR(stick->Scale().x, 2.0f, 1e-4f);
}

}  // namespace
