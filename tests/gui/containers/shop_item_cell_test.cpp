/*
 * Places shop cells in a scrolling strip, feeds them records and counts their redraws. The x
 * offset of the next cell is static and shared between cells, and InitScrollableArea() moves it
 * on, so the fixture resets it before each test.
 */
#include "src/gui/containers/shop_item_cell.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/scrollable_area.h"
#include "platform/ui/toggle_button.h"
#include "platform/ui/ui_layout.h"
#include "src/data/records/pattern_data.h"
#include "src/gui/pages/gui_controller.h"
#include "tests/testing/engine_fixture.h"

namespace {

// A concrete cell that draws nothing and counts how often it is asked to redraw.
class TestCell : public ShopItemCell {
public:
    std::string ButtonNamePrefix() const override { return "btnModule"; }
    void UpdateElements() override { ++redraws; }
    int redraws = 0;
};

class ShopItemCellTest : public kr_test::EngineTest {
protected:
    ShopItemCellTest() {
        area = engine::GameObject::Create("Strip")->AddComponent<ui::ScrollableArea>();
        area->contentContainer = engine::GameObject::Create("Content");
        GUIController::halfScreenWidth = 640.0f;
        // The reset takes its starting offset from halfScreenWidth, so it has to come after that
        // is set to 640.
        ShopItemCell::ResetCellOffset();
    }
    // A cell whose toggle's layout is 200 wide.
    TestCell* MakeCell() {
        TestCell* cell = engine::GameObject::Create("cell")->AddComponent<TestCell>();
        engine::GameObject* toggleObject = engine::GameObject::Create("toggle");
        toggleObject->transform()->SetParent(cell->transform(), false);
        cell->toggle = toggleObject->AddComponent<ui::ToggleButton>();
        auto* layout = toggleObject->AddComponent<ui::UILayout>();
        layout->bMin = {-100.0f, -50.0f, 0.0f};
        layout->bMax = {100.0f, 50.0f, 0.0f};
        return cell;
    }

    ui::ScrollableArea* area = nullptr;
};

TEST_F(ShopItemCellTest, CellsStandInAStripFromTheMiddleOfTheScreen) {
    // A cell moves the offset on by its width of 200 and a gap of 33, giving 640, 873, 1106 and
    // then 1339. The content length ends 200 beyond that last offset, at 1539.
    const float expected[] = {640.0f, 873.0f, 1106.0f};
    for (const float x : expected) {
        TestCell* cell = MakeCell();
        cell->InitScrollableArea(area);
        // The toggle is what moves into the strip, not the cell's own object.
        EXPECT_EQ(cell->toggle->transform()->parent(), area->contentContainer->transform());
        EXPECT_EQ(cell->toggle->transform()->localPosition(), engine::Vector3(x, 0.0f, 0.0f));
        EXPECT_EQ(cell->ParentScrollableArea(), area);
    }
    EXPECT_FLOAT_EQ(area->ContentLength(), 1539.0f);
    ShopItemCell::ResetCellOffset();
    EXPECT_FLOAT_EQ(ShopItemCell::CellOffsetX(), 640.0f);
}

TEST_F(ShopItemCellTest, DataComesFromTheFirstParameter) {
    TestCell* cell = MakeCell();
    PatternData pattern(JsonPrefs(std::string_view(R"({"id": 3})")));
    cell->Init({static_cast<EntityData*>(&pattern)});
    EXPECT_EQ(cell->GetData<PatternData>(), &pattern);
    // A first parameter that is not a record clears the one from the earlier Init(), so both
    // getters give null.
    cell->Init({std::string("not a record")});
    EXPECT_EQ(cell->Data(), nullptr);
    EXPECT_EQ(cell->GetData<PatternData>(), nullptr);
}

TEST_F(ShopItemCellTest, EnablingRedraws) {
    TestCell* cell = MakeCell();
    // Creating the cell may already have redrawn it, so the test counts the difference. Switching
    // off and on again adds one redraw, not two.
    const int before = cell->redraws;
    cell->gameObject()->SetActive(false);
    cell->gameObject()->SetActive(true);
    EXPECT_EQ(cell->redraws, before + 1);
}

}  // namespace
