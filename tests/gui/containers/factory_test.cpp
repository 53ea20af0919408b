/*
 * Tests a grid that makes cells from templates, places them by index and keeps a scroll area's
 * content length in step. Filling it from a list of records either rebuilds the cells or refills
 * those present; single cells can be added and removed. Each cell receives its record and the
 * common parameters, and its id feeds a lookup. The fixture sets the cell size and gaps, and the
 * tests choose columns or rows before filling, because positions are worked out at that moment.
 */
#include "src/gui/containers/factory.h"

#include <any>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/resources.h"
#include "platform/engine/transform.h"
#include "platform/ui/scrollable_area.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/ui_camera.h"
#include "platform/ui/ui_layout.h"
#include "src/core/game_state_lookup.h"
#include "src/core/upward_link.h"
#include "src/gui/param_dict.h"
#include "tests/gui/containers/boxes.h"
#include "tests/testing/engine_fixture.h"

// A grid cell whose id is its record (a text) and whose size is a stored field.
class FactoryTestItem : public engine::Behaviour, public IItem {
public:
    // Read from the template's JSON through the registration below, so templates can make cells of
    // different sizes.
    engine::Vector2 size{100.0f, 50.0f};
    std::string record;
    bool hadCommon = false;

    bool IsDestroyed() const override { return false; }
    engine::Vector2 GetSize() const override { return size; }
    void Initialize(const std::vector<std::any>& parameters) override {
        // The first parameter has to hold a std::string, or the cast throws. The second has to be
        // present but may be empty, which is why the tests pass an empty std::any when they call
        // Create directly.
        record = std::any_cast<std::string>(parameters.at(0));
        hadCommon = parameters.at(1).has_value();
    }
    std::string GetUniqId() const override { return record; }
    engine::Transform* MainTransform() override { return transform(); }
    void UpdateElements() override {}
};
KR_COMPONENT(FactoryTestItem, KR_FIELD(size));

namespace {

std::shared_ptr<engine::ObjectTemplate> Template(const std::string& json) {
    // The cast gives null if the text does not load as an object template.
    return std::dynamic_pointer_cast<engine::ObjectTemplate>(
        engine::Resources::FromText(json, typeid(engine::ObjectTemplate), "cell template"));
}

std::shared_ptr<engine::ObjectTemplate> Cell(float w, float h) {
    return Template(R"({"objects": [{"name": "cell", "components": [{"type": "FactoryTestItem", "fields": {"size": [)" +
                    std::to_string(w) + "," + std::to_string(h) + "]}}]}]}");
}

// The records are numbers as text, and they double as ids: a count of 2 from 10 gives "10" and
// "11".
std::vector<std::any> Records(int count, int first = 0) {
    std::vector<std::any> records;
    for (int i = 0; i < count; ++i) records.emplace_back(std::to_string(first + i));
    return records;
}

class FactoryTest : public kr_test::EngineTest {
protected:
    FactoryTest() {
        factory = engine::GameObject::Create("Grid")->AddComponent<Factory>();
        factory->itemsParent = factory->transform();
        factory->prefab = Cell(100.0f, 50.0f);
        factory->horizontalOffset = 10.0f;
        factory->verticalOffset = 5.0f;
    }

    ui::ScrollableArea* AddScrollArea(bool withBar) {
        auto* area = factory->gameObject()->AddComponent<ui::ScrollableArea>();
        // Without a bar the area still tracks its content length, but scrolling to an item reports
        // an error.
        if (withBar) area->scrollBar = engine::GameObject::Create("bar")->AddComponent<ui::Scrollbar>();
        factory->scrollableArea = area;
        return area;
    }
    engine::Vector3 PositionOf(int index) const { return factory->Items().at(index)->MainTransform()->localPosition(); }
    FactoryTestItem* ItemAt(int index) const { return dynamic_cast<FactoryTestItem*>(factory->Items().at(index).Get()); }

    Factory* factory = nullptr;
};

// A case with columns fills line by line downwards, and one with rows fills column by column; the
// other count is 0. Uncentred, index 4 in three columns is column 1 of row 1, so x = 7 + 110 = 117
// and y = -(3 + 55) = -58.
struct GridCase {
    const char* name;
    int cols;
    int rows;
    // Centring puts the middle of each line at 0 and ignores the padding along it. Three cells are
    // 3 x 100 + 2 x 10 = 320 wide, so the first starts at -160 and the next at -160 + 110 = -50.
    // The seventh is alone in its line and starts at -50.
    bool centred;
    // In an uncentred grid the flag adds half the cell width: 117 + 50 = 167. Across a centred
    // line it works the other way: the lone cell sits at 0 without the flag and at -50 with it.
    bool xFlag;
    bool yFlag;
    int count;
    int index;
    float x;
    float y;
};

TEST_F(FactoryTest, GridPositions) {
    // Cells 100 x 50, gaps 10 and 5 (pitches 110 and 55), left padding 7, top padding 3.
    const GridCase cases[] = {
        {"vertical, first cell", 3, 0, false, false, false, 7, 0, 7.0f, -3.0f},
        {"vertical, second row", 3, 0, false, false, false, 7, 4, 117.0f, -58.0f},
        {"vertical, anchor flags add half the cell", 3, 0, false, true, true, 7, 4, 167.0f, -83.0f},
        {"vertical 3 x 7 centred, first row", 3, 0, true, true, false, 7, 0, -160.0f, -3.0f},
        {"vertical 3 x 7 centred, middle cell", 3, 0, true, true, false, 7, 4, -50.0f, -58.0f},
        {"vertical 3 x 7 centred, the last alone at minus half the width", 3, 0, true, true, false, 7, 6, -50.0f, -113.0f},
        {"vertical 3 x 7 centred without flags", 3, 0, true, false, false, 7, 6, 0.0f, -113.0f},
        {"horizontal, second column", 0, 2, false, false, false, 4, 3, 117.0f, -58.0f},
        {"horizontal centred, column of three", 0, 3, true, true, false, 4, 0, 57.0f, -80.0f},
        {"horizontal centred, the X flag subtracts half the height", 0, 3, true, true, false, 4, 3, 167.0f, -25.0f},
    };
    // In the horizontal centred cases the first of three cells has its middle at -55, and the X
    // flag takes off half the height: -55 - 25 = -80. The lone cell of the next column gets 0 - 25
    // = -25. Along x the padding still counts: 7 + 50 = 57.
    for (const GridCase& c : cases) {
        factory->DestroyAll();
        factory->cols = c.cols;
        factory->rows = c.rows;
        factory->alignItemsByCenter = c.centred;
        factory->addItemHalfSizeXOffset = c.xFlag;
        factory->addItemHalfSizeYOffset = c.yFlag;
        factory->leftPadding = 7.0f;
        factory->topPadding = 3.0f;
        // Passing no templates makes the grid use its own prefab, and true asks for a rebuild
        // instead of a refill.
        factory->CreateAll(Records(c.count), nullptr, true, nullptr);
        ASSERT_EQ(factory->Items().size(), static_cast<size_t>(c.count)) << c.name;
        EXPECT_EQ(PositionOf(c.index), engine::Vector3(c.x, c.y, 0.0f)) << c.name;
    }
}

TEST_F(FactoryTest, ContentLengthFollowsTheLines) {
    ui::ScrollableArea* area = AddScrollArea(false);
    factory->cols = 3;
    factory->topPadding = 3.0f;
    factory->bottomPadding = 4.0f;
    factory->CreateAll({}, nullptr, true, nullptr);
    EXPECT_FLOAT_EQ(area->ContentLength(), 2.0f);  // start + end - gap
    factory->CreateAll(Records(7), nullptr, true, nullptr);
    // Seven cells in three columns need three lines, the last one partly filled, so the length is
    // 3 + 150 + 10 + 4 = 167.
    EXPECT_FLOAT_EQ(area->ContentLength(), 3.0f + 3 * 50.0f + 2 * 5.0f + 4.0f);
    factory->DestroyAll();
    EXPECT_FLOAT_EQ(area->ContentLength(), 2.0f);
}

TEST_F(FactoryTest, TheFirstItemEverMadeFixesThePitch) {
    factory->cols = 1;
    factory->Create(nullptr, {std::string("a"), std::any()});
    // Create takes a raw pointer, so this shared pointer keeps the template alive across the
    // calls.
    const auto big = Cell(300.0f, 200.0f);
    factory->Create(big.get(), {std::string("b"), std::any()});
    EXPECT_EQ(PositionOf(1), engine::Vector3(0.0f, -55.0f, 0.0f));
    // Emptying the grid does not reset the pitch. The next two cells are 200 high, yet they are
    // still placed 50 + 5 = 55 apart.
    factory->DestroyAll();
    factory->Create(big.get(), {std::string("c"), std::any()});
    factory->Create(big.get(), {std::string("d"), std::any()});
    EXPECT_EQ(PositionOf(1), engine::Vector3(0.0f, -55.0f, 0.0f));
}

TEST_F(FactoryTest, CreateWithoutCentringPlacesOnlyTheNewItem) {
    factory->cols = 3;
    factory->CreateAll(Records(2), nullptr, true, nullptr);
    // An odd position that marks the cell: it survives as long as the older cells are not placed
    // again.
    factory->Items()[0]->MainTransform()->SetLocalPosition({999.0f, 0.0f, 0.0f});
    factory->Create(nullptr, {std::string("x"), std::any()});
    EXPECT_EQ(PositionOf(0).x, 999.0f);
    EXPECT_EQ(PositionOf(2), engine::Vector3(220.0f, 0.0f, 0.0f));
    // With centring a new cell can shift its whole line, so the grid places the older cells again
    // as well. The first line is full at 320 wide, and without the X flag its first cell lies at
    // -160 + 50 = -110.
    factory->alignItemsByCenter = true;
    factory->Create(nullptr, {std::string("y"), std::any()});
    EXPECT_EQ(PositionOf(0).x, -110.0f);
}

TEST_F(FactoryTest, RefillInPlaceKeepsPositionsIdsAndLength) {
    ui::ScrollableArea* area = AddScrollArea(false);
    factory->cols = 2;
    factory->CreateAll(Records(3), nullptr, true, nullptr);
    const float length = area->ContentLength();
    const engine::Vector3 third = PositionOf(2);
    IItem* first = factory->Items()[0].Get();
    ParamDict common;
    common.Add("k", 1);
    // Two records for three cells: the first two cells are initialised again with the new record
    // and the common parameters, and no cell is made or removed.
    factory->CreateAll(Records(2, 10), nullptr, false, &common);
    ASSERT_EQ(factory->Items().size(), 3u);
    EXPECT_EQ(factory->Items()[0].Get(), first);
    EXPECT_EQ(ItemAt(0)->record, "10");
    EXPECT_TRUE(ItemAt(0)->hadCommon);
    EXPECT_EQ(ItemAt(2)->record, "2");  // past the records: untouched
    EXPECT_EQ(PositionOf(2), third);
    // The lookup still goes by the id from the time the cell was made: "0" finds the cell that now
    // holds "10".
    EXPECT_EQ(factory->GetItemByUniqId("0"), first);  // the id map is not rebuilt
    EXPECT_FLOAT_EQ(area->ContentLength(), length);
}

TEST_F(FactoryTest, RefillWithMoreRecordsThanItemsMakesTheRest) {
    ui::ScrollableArea* area = AddScrollArea(false);
    factory->cols = 2;
    factory->CreateAll(Records(2), nullptr, true, nullptr);
    // The two cells already there take records 10 and 11, and new cells are made for 12 to 14.
    factory->CreateAll(Records(5, 10), nullptr, false, nullptr);
    ASSERT_EQ(factory->Items().size(), 5u);
    EXPECT_EQ(ItemAt(4)->record, "14");
    // Index 4 in two columns opens the third line, at -2 x 55 = -110.
    EXPECT_EQ(PositionOf(4), engine::Vector3(0.0f, -110.0f, 0.0f));
    // A number is looked up by its text, and the cells made during the refill are entered in the
    // lookup.
    EXPECT_EQ(factory->GetItemByUniqId(13), factory->Items()[3].Get());
    EXPECT_FLOAT_EQ(area->ContentLength(), 3 * 50.0f + 2 * 5.0f);
}

TEST_F(FactoryTest, ItemsByIdAndRemoval) {
    factory->cols = 1;
    factory->CreateAll(Records(7), nullptr, true, nullptr);
    IItem* five = factory->GetItemByUniqId(5);
    ASSERT_NE(five, nullptr);
    EXPECT_EQ(factory->GetItemByUniqId("5"), five);
    EXPECT_EQ(factory->GetItemByUniqId("missing"), nullptr);

    // This cell was not made by the grid, so removing it has to leave the list as it is.
    FactoryTestItem stranger;
    factory->Remove(&stranger);
    EXPECT_EQ(factory->Items().size(), 7u);

    IItem* second = factory->Items()[1].Get();
    // Destroying the object does not take its entry off the list; the handle merely reports it as
    // destroyed until Remove is called.
    engine::Object::DestroyImmediate(second->MainTransform()->gameObject());
    EXPECT_TRUE(factory->Items()[1].IsDestroyed());
    factory->Remove(second);  // its object destroyed itself
    ASSERT_EQ(factory->Items().size(), 6u);
    EXPECT_EQ(factory->GetItemByUniqId("1"), nullptr);
    // The later cells close the gap: the one with record "2" is now second and moves up to -55.
    EXPECT_EQ(PositionOf(1), engine::Vector3(0.0f, -55.0f, 0.0f));
}

TEST_F(FactoryTest, ScrollToItemClampsTheIndex) {
    ui::ScrollableArea* area = AddScrollArea(true);
    factory->cols = 1;
    factory->CreateAll(Records(5), nullptr, true, nullptr);
    const struct {
        int index;
        // The bar's value is the line of the item divided by the last line: item 2 of 5 gives 2 /
        // 4 = 0.5. Indices outside the list are clamped first, so 99 acts as 4 and -3 as 0.
        float value;
    } cases[] = {{2, 0.5f}, {99, 1.0f}, {-3, 0.0f}, {4, 1.0f}};
    for (const auto& c : cases) {
        factory->ScrollToItem(c.index);
        EXPECT_FLOAT_EQ(area->scrollBar->Value(), c.value) << c.index;
    }
    // With a single line the last line is 0 and there is nothing to divide by, so the bar goes to
    // 0 from the 0.7 set below.
    factory->cols = 5;  // every item in one line
    area->scrollBar->SetValue(0.7f);
    factory->ScrollToItem(3);
    EXPECT_FLOAT_EQ(area->scrollBar->Value(), 0.0f);
}

TEST_F(FactoryTest, ScrollToItemErrorsLeaveTheBar) {
    factory->cols = 1;
    ui::ScrollableArea* area = AddScrollArea(false);
    factory->CreateAll(Records(3), nullptr, true, nullptr);
    factory->ScrollToItem(1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "You want to scroll factory, but scrollableArea.scrollBar is not defined!"));

    area->scrollBar = engine::GameObject::Create("bar")->AddComponent<ui::Scrollbar>();
    // A value that no scroll in this test would produce, so an unwanted move of the bar shows in
    // the last check.
    area->scrollBar->SetValue(0.3f);
    factory->DestroyAll();  // no items, no paddings, no gaps: length 0 - 5 is taken as 0
    factory->ScrollToItem(1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "You want to scroll factory, but scrollableArea.ContentLength == 0. DEVISION BY ZERO."));
    // The padding makes the length 20 - 5 = 15 once DestroyAll has worked it out again. That gets
    // past the zero length error and leaves the missing items as the reason not to scroll.
    factory->topPadding = 20.0f;
    factory->DestroyAll();
    factory->ScrollToItem(0);  // an empty grid does not scroll
    EXPECT_FLOAT_EQ(area->scrollBar->Value(), 0.3f);
}

TEST_F(FactoryTest, FailedItemsAreLeftOut) {
    factory->cols = 1;
    factory->prefab = nullptr;
    EXPECT_EQ(factory->Create(nullptr, {std::string("a"), std::any()}), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[Factory] CreateOne(): prefab is null"));
    // An object without a cell component, which the grid cannot use as an item.
    const auto plain = Template(R"({"objects": [{"name": "plain"}]})");
    factory->CreateAll(Records(2), nullptr, true, nullptr);
    // One template per record: the first fails and its record is skipped, so record "1" becomes
    // item 0. Item indices can therefore differ from record indices.
    const Factory::Templates templates{plain, Cell(10.0f, 10.0f)};
    factory->CreateAll(Records(2), &templates, true, nullptr);
    ASSERT_EQ(factory->Items().size(), 1u);
    EXPECT_EQ(ItemAt(0)->record, "1");
}

TEST_F(FactoryTest, TheLayoutFollowsTheScreenBottom) {
    // Declared first in the test, so the camera is installed before the frames in which the grid
    // asks for the bottom of the screen.
    kr_test::GuiCameraScene scene;
    auto* layout = engine::GameObject::Create("layout")->AddComponent<ui::UILayout>();
    layout->bMin = {0.0f, -100.0f, 0.0f};
    layout->bMax = {100.0f, 0.0f, 0.0f};
    factory->mainLayout = layout;
    Frames(1);
    EXPECT_FLOAT_EQ(layout->bMin.y, -320.0f);
    EXPECT_FLOAT_EQ(layout->bMax.y, 0.0f);
    // Half of 800 lies below the origin, so the bottom edge moves to -400. The grid notices during
    // the next frame, and the layout's top stays put.
    scene.camera->nativeResolutionHeight = 800;
    Frames(1);
    EXPECT_FLOAT_EQ(layout->bMin.y, -400.0f);

    // A sprite at the bottom takes the place of the screen edge: its centre at -350 plus half its
    // height of 20 puts its top, and so the layout's lower edge, at -340.
    factory->bottomSpriteRenderer = kr_test::Box("bar", nullptr, 0.0f, -350.0f, 100.0f, 20.0f);
    factory->ReshapeLayout();
    EXPECT_FLOAT_EQ(layout->bMin.y, -340.0f);
}

}  // namespace
