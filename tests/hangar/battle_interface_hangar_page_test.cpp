// The hangar's layout editor: the stored layout applied by id and written back at once in the
// template's order (every element, unknown ids dropped), the copy following the page's wrapper, and
// a reset then back that asks and stores on yes.
#include "src/hangar/battle_interface_hangar_page.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/prefs.h"
#include "platform/engine/resources.h"
#include "platform/engine/transform.h"
#include "src/core/dispatcher.h"
#include "src/data/battle_interface_layout.h"
#include "src/gui/widgets/state_active_change_notifier.h"
#include "src/hud/layout_editor/battle_interface_agent.h"
#include "src/hud/layout_editor/battle_interface_prefab_holder.h"
#include "tests/testing/engine_fixture.h"

namespace {

// A copy of two elements, ids 3 and 7.
constexpr const char* kCopy = R"({"objects": [{"name": "Copy",
  "components": [{"type": "BattleInterfacePrefabHolder", "fields": {"battleInterfaceAgents": [{"ref": 11}, {"ref": 12}]}}],
  "children": [
    {"name": "Fire", "transform": {"position": [100, 50, 0]}, "components": [{"id": 11, "type": "BattleInterfaceAgent", "fields": {"id": 3}}]},
    {"name": "Stick", "transform": {"position": [-200, -80, 0]}, "components": [{"id": 12, "type": "BattleInterfaceAgent", "fields": {"id": 7}}]}]}]})";

// Each test opens the page on fresh objects and then checks two places: the live elements of the
// copy and the list that Load reads back.
class HangarLayoutPageTest : public kr_test::EngineTest {
protected:
    // Member initialisers run before this body, so the prefs and the message box already exist
    // when the dispatcher is created.
    HangarLayoutPageTest() { engine::GameObject::Create("Dispatcher")->AddComponent<Dispatcher>(); }
    BattleInterfaceHangarPage* Page() {
        engine::GameObject* object = engine::GameObject::Create("BattleInterfacePage");
        // Inactive until the wrapper and the prefab are assigned, so the page is first activated
        // with both fields in place.
        object->SetActive(false);
        engine::GameObject* wrapper = engine::GameObject::Create("Wrapper");
        wrapper->transform()->SetParent(object->transform());
        wrapper->AddComponent<StateActiveChangeNotifier>();
        // The page starts closed, which is why the copy is expected to be inactive right after
        // Page() returns.
        wrapper->SetActive(false);
        auto* page = object->AddComponent<BattleInterfaceHangarPage>();
        page->wrapper = wrapper;
        // The cast gives null if the text did not load as an object template.
        page->battleInterfacePrefab = std::dynamic_pointer_cast<engine::ObjectTemplate>(
            engine::Resources::FromText(kCopy, typeid(engine::ObjectTemplate), "copy"));
        object->SetActive(true);
        Frames(1);
        return page;
    }
    // The index is the template's order, not the element id: 0 is the element with id 3 and 1 the
    // one with id 7.
    static BattleInterfaceAgent* Element(BattleInterfaceHangarPage* page, int index) {
        return page->Holder()->battleInterfaceAgents[static_cast<std::size_t>(index)].Get();
    }

    // Kept in the test's own data directory and declared before the box, so it is constructed
    // first.
    engine::Prefs prefs{dataDir.Path()};
    MessageBox* box = engine::GameObject::Create("MessageBox")->AddComponent<MessageBox>();
};

TEST_F(HangarLayoutPageTest, WithNothingStoredTheTemplateValuesAreStored) {
    // Opening the page is the whole action here; the returned pointer is not needed, since opening
    // already writes the layout.
    Page();
    const std::vector<BattleInterfaceAgentRecord> stored = BattleInterfaceAgent::Load();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].id, 3);
    EXPECT_EQ(stored[0].PositionV2Server, engine::Vector2(100.0f, 50.0f));
    EXPECT_EQ(stored[1].id, 7);
    // The template gives no scale for either element, so the stored one is the default of one.
    EXPECT_EQ(stored[1].ScaleServer, engine::Vector3::one());
}

TEST_F(HangarLayoutPageTest, StoredEntriesApplyByIdAndUnknownIdsAreDropped) {
    // Id 9 is not in the template, and id 7 comes twice: (5, 6) is applied first and then
    // overwritten by (8, 9).
    BattleInterfaceAgent::Save(std::vector<BattleInterfaceAgentRecord>{
        {9, {1.0f, 1.0f}, {1.0f, 1.0f, 1.0f}}, {7, {5.0f, 6.0f}, {2.0f, 2.0f, 2.0f}}, {7, {8.0f, 9.0f}, {1.5f, 1.5f, 1.5f}}});
    BattleInterfaceHangarPage* page = Page();
    EXPECT_EQ(Element(page, 1)->PositionV2(), engine::Vector2(8.0f, 9.0f)) << "the last entry of an id wins";
    EXPECT_EQ(Element(page, 1)->Scale(), engine::Vector3(1.5f, 1.5f, 1.5f));
    // Nothing is stored for id 3, so this element keeps the template's position.
    EXPECT_EQ(Element(page, 0)->PositionV2(), engine::Vector2(100.0f, 50.0f));
    const std::vector<BattleInterfaceAgentRecord> stored = BattleInterfaceAgent::Load();
    // Three entries went in and two come out: 9 is gone, the two entries of 7 became one, and 3
    // was added from the template.
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].id, 3);
    EXPECT_EQ(stored[1].PositionV2Server, engine::Vector2(8.0f, 9.0f));
    ASSERT_EQ(BattleInterfaceLayout::battleInterfaceAgents.size(), 2u) << "the battle page reads this list";
    EXPECT_EQ(BattleInterfaceLayout::battleInterfaceAgents[1].ScaleServer, engine::Vector3(1.5f, 1.5f, 1.5f));
}

TEST_F(HangarLayoutPageTest, TheCopyFollowsThePage) {
    BattleInterfaceHangarPage* page = Page();
    EXPECT_FALSE(page->Holder()->gameObject()->activeSelf());
    page->SetActive(true);
    EXPECT_TRUE(page->Holder()->gameObject()->activeSelf());
    page->SetActive(false);
    EXPECT_FALSE(page->Holder()->gameObject()->activeSelf());
}

TEST_F(HangarLayoutPageTest, ResetThenBackAsksAndYesStoresTheTemplateValues) {
    // The stored values differ from the template's, so the reset has something to change. Id 7 is
    // missing here and is filled in when the page opens.
    BattleInterfaceAgent::Save(std::vector<BattleInterfaceAgentRecord>{{3, {10.0f, 20.0f}, {1.5f, 1.5f, 1.5f}}});
    BattleInterfaceHangarPage* page = Page();
    page->OnBack();
    EXPECT_EQ(box->Current(), nullptr) << "no change, no question";
    page->OnReset();
    page->OnBack();
    ASSERT_NE(box->Current(), nullptr);
    EXPECT_EQ(box->Current()->text, "lblSave ?");
    // The test answers by calling the box's callback itself. Load is read straight afterwards with
    // no frame between, so the storing has to happen inside the callback.
    box->Current()->answerCallback(MessageBox::Answer::Yes);
    const std::vector<BattleInterfaceAgentRecord> stored = BattleInterfaceAgent::Load();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].PositionV2Server, engine::Vector2(100.0f, 50.0f));
    EXPECT_EQ(stored[0].ScaleServer, engine::Vector3::one());
}

TEST_F(HangarLayoutPageTest, AnsweringNoRestoresTheSavedValues) {
    BattleInterfaceHangarPage* page = Page();
    // The element is moved directly and the flag is set by hand, because OnBack asks its question
    // only when something counts as changed.
    Element(page, 0)->SetPositionV2({55.0f, 66.0f});
    page->Holder()->_isParamModified = true;
    page->OnBack();
    ASSERT_NE(box->Current(), nullptr);
    box->Current()->answerCallback(MessageBox::Answer::No);
    // No puts the live element back to the saved values and leaves the stored list alone: (55, 66)
    // must appear in neither.
    EXPECT_EQ(Element(page, 0)->PositionV2(), engine::Vector2(100.0f, 50.0f));
    EXPECT_EQ(BattleInterfaceAgent::Load()[0].PositionV2Server, engine::Vector2(100.0f, 50.0f));
}

}  // namespace
