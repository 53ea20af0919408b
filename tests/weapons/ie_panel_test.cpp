// The effects panel: its row of cells centred on the wrapper, a cell per UI id, item cells cleared,
// and a cell's icon, countdown and count.
#include "src/weapons/ie_panel.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/json.h"
#include "platform/engine/object_template.h"
#include "platform/engine/transform.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/text_mesh.h"
#include "src/weapons/ie_cell.h"
#include "tests/testing/engine_fixture.h"

namespace {

class IEPanelTest : public kr_test::EngineTest {
protected:
    IEPanelTest() {
        engine::GameObject* object = engine::GameObject::Create("EffectsPanel");
        engine::GameObject* wrapper = engine::GameObject::Create("Cells");
        wrapper->transform()->SetParent(object->transform());
        // The height of 7 is there to show that centring the row changes the wrapper's x alone; a
        // zero height could not reveal a lost y.
        wrapper->transform()->SetLocalPosition({0.0f, 7.0f, 0.0f});
        panel = object->AddComponent<IEPanel>();
        panel->cellsWrapper = wrapper->transform();
        panel->ieCellTemplate = std::make_shared<engine::ObjectTemplate>(
            Json{{"name", "Cell"}, {"components", Json::array({{{"type", "IECell"}}})}}, "test");
    }
    // GetCell returns null for an id without a cell, so ask only for ids that are in the row.
    float X(std::int32_t uiId) const { return panel->GetCell(uiId)->transform()->localPosition().x; }
    float WrapperX() const { return panel->cellsWrapper->localPosition().x; }

    IEPanel* panel = nullptr;
};

// Cells sit 100 apart, each new one further left, and the wrapper moves right by half the span:
// three cells at 0, -100 and -200 give 200 / 2 = 100.
TEST_F(IEPanelTest, TheRowGrowsToTheLeftAndStaysCentred) {
    EXPECT_EQ(IEPanel::Instance(), panel);
    panel->AddCell(3, "Bonus_Attack");
    EXPECT_FLOAT_EQ(X(3), 0.0f);
    EXPECT_FLOAT_EQ(WrapperX(), 0.0f);
    panel->AddCell(5, "Boost");
    panel->AddCell(1007, "repair");
    EXPECT_FLOAT_EQ(X(3), 0.0f);
    EXPECT_FLOAT_EQ(X(5), -100.0f);
    EXPECT_FLOAT_EQ(X(1007), -200.0f);
    EXPECT_FLOAT_EQ(WrapperX(), 100.0f);
    EXPECT_FLOAT_EQ(panel->cellsWrapper->localPosition().y, 7.0f);

    // Removing a middle cell closes the gap: 1007 moves from -200 to -100, and the wrapper follows
    // to 100 / 2 = 50.
    panel->RemoveCell(5);
    EXPECT_EQ(panel->GetCell(5), nullptr);
    EXPECT_FLOAT_EQ(X(1007), -100.0f);
    EXPECT_FLOAT_EQ(WrapperX(), 50.0f);
    panel->RemoveCell(5);  // none: nothing happens
    EXPECT_EQ(panel->CellCount(), 2u);
}

TEST_F(IEPanelTest, AUIIdHasOneCellAndAnEmptyIconNoneAtAll) {
    IECell* first = panel->AddCell(3, "Bonus_Attack");
    ASSERT_NE(first, nullptr);
    // Adding an id that is already shown hands back the existing cell, so callers may repeat the
    // call without making a duplicate.
    EXPECT_EQ(panel->AddCell(3, "Bonus_Attack"), first);
    EXPECT_EQ(panel->AddCell(4, ""), nullptr);
    EXPECT_EQ(panel->CellCount(), 1u);
}

TEST_F(IEPanelTest, ItemCellsAreClearedAndTheOthersStayWhereTheyAre) {
    panel->AddCell(3, "Bonus_Attack");
    // A new cell counts as an effect; clearing this flag is what makes cell 5 an item, and so the
    // one that RemoveAllItemsCells takes.
    panel->AddCell(5, "Boost")->SetIsEffect(false);
    panel->AddCell(7, "Missile");
    panel->RemoveAllItemsCells();
    EXPECT_EQ(panel->GetCell(5), nullptr);
    EXPECT_EQ(panel->CellCount(), 2u);
    // Unlike RemoveCell, the bulk removal leaves a hole: cell 7 keeps the third place at -200
    // although only two cells remain.
    EXPECT_FLOAT_EQ(X(7), -200.0f) << "not laid out again";
}

TEST_F(IEPanelTest, ACellShowsItsIconAndClampedNumbers) {
    engine::GameObject* object = engine::GameObject::Create("Cell");
    auto* timer = engine::GameObject::Create("Timer")->AddComponent<ui::TextMesh>();
    auto* count = engine::GameObject::Create("Count")->AddComponent<ui::TextMesh>();
    auto* sprite = engine::GameObject::Create("Icon")->AddComponent<ui::Sprite>();
    engine::GameObject* sparkle = engine::GameObject::Create("Sparkle");
    auto* cell = object->AddComponent<IECell>();
    cell->timerTextMesh = timer;
    cell->countTextMesh = count;
    cell->sprite = sprite;
    // The entry is matched by its icon name, "Boost"; it carries the sprite's scale and the
    // objects to switch on while that icon is shown.
    cell->bonusesData = {{"Boost", "", "boost_big", {2.0f, 2.0f, 2.0f}, {sparkle}}};
    // Awake is called once the fields are filled, because it works on them: afterwards the entry's
    // sparkle is hidden and only the timer text is on.
    cell->Awake();
    EXPECT_FALSE(sparkle->activeSelf());
    EXPECT_TRUE(timer->gameObject()->activeSelf());
    EXPECT_FALSE(count->gameObject()->activeSelf());

    cell->SetTimer(-3);
    EXPECT_EQ(cell->Timer(), 0);
    EXPECT_EQ(timer->text(), "0");
    cell->SetCount(12);
    EXPECT_EQ(count->text(), "12");
    // The two texts exclude each other: an effect shows its countdown, an item its count.
    cell->SetIsEffect(false);
    EXPECT_FALSE(timer->gameObject()->activeSelf());
    EXPECT_TRUE(count->gameObject()->activeSelf());

    cell->SetIconName("Boost");
    EXPECT_TRUE(sparkle->activeSelf());
    EXPECT_EQ(sprite->scale(), (engine::Vector3{2.0f, 2.0f, 2.0f}));
    // No entry in bonusesData bears this name, so the shown sprite is the icon name with "_square"
    // added.
    cell->SetIconName("repair");
    EXPECT_EQ(cell->ShownSprite(), "repair_square") << "framed by default";
}

}  // namespace
