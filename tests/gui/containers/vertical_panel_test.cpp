/*
 * Checks that `VerticalPanel` places its buttons by their heights and a fixed gap: upwards from
 * the start for `Bottom`, downwards for `Top`, and around it for `Center`. The panel follows
 * buttons being switched on, off or added, and postpones an alignment asked for while it is
 * inactive. Most tests build the panel through `Make`, which enables it once the list is filled,
 * and compare the local heights from `Ys`.
 */
#include "src/gui/containers/vertical_panel.h"

#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "tests/gui/containers/boxes.h"
#include "tests/testing/engine_fixture.h"

namespace {

using Kroval::ButtonsPanel::PanelButton;
using Kroval::ButtonsPanel::VerticalPanel;

class VerticalPanelTest : public kr_test::EngineTest {
protected:
    // Buttons 50, 60 and 40 high, gap 10, start 0.
    void Make(VerticalPanel::AlignType alignBy, std::vector<float> heights = {50.0f, 60.0f, 40.0f}) {
        engine::GameObject* object = engine::GameObject::Create("Column");
        object->SetActive(false);
        panel = object->AddComponent<VerticalPanel>();
        panel->alignBy = alignBy;
        for (const float height : heights) {
            PanelButton* button = Button(height);
            button->transform()->SetParent(object->transform(), false);
            panel->buttons.emplace_back(button);
        }
        object->SetActive(true);
        Frames(1);
    }
    static PanelButton* Button(float height) {
        auto* button = engine::GameObject::Create("button")->AddComponent<PanelButton>();
        button->height = height;
        // None of the three coordinates is zero, so it shows which of them an alignment writes and
        // which it keeps.
        button->transform()->SetLocalPosition({5.0f, 999.0f, 3.0f});
        return button;
    }
    // Hidden buttons are included, with whatever position they last had, so indexes here match
    // those in `buttons`.
    std::vector<float> Ys() const {
        std::vector<float> ys;
        for (const auto& button : panel->buttons) ys.push_back(button->transform()->localPosition().y);
        return ys;
    }

    VerticalPanel* panel = nullptr;
};

TEST_F(VerticalPanelTest, SideAlignments) {
    Make(VerticalPanel::AlignType::Bottom);
    // Each button starts where the one before ends plus the gap: 0, then 50 + 10 = 60, then 60 +
    // 60 + 10 = 130.
    EXPECT_EQ(Ys(), (std::vector<float>{0.0f, 60.0f, 130.0f}));
    // A side alignment keeps x and resets z from 3 to 0.
    EXPECT_EQ(panel->buttons[0]->transform()->localPosition(), engine::Vector3(5.0f, 0.0f, 0.0f));

    Make(VerticalPanel::AlignType::Top);
    panel->buttons[1]->gameObject()->SetActive(false);
    EXPECT_FLOAT_EQ(Ys()[0], 0.0f);
    // With the middle button hidden, its height and gap drop out, so the third follows the first
    // directly at -(50 + 10) = -60.
    EXPECT_FLOAT_EQ(Ys()[2], -60.0f);
    EXPECT_EQ(panel->GetActiveButtonsCount(), 2);
    panel->buttons[1]->gameObject()->SetActive(true);
    EXPECT_EQ(Ys(), (std::vector<float>{0.0f, -60.0f, -130.0f}));
}

TEST_F(VerticalPanelTest, CentreAlignment) {
    Make(VerticalPanel::AlignType::Center, {40.0f, 40.0f, 40.0f});
    // Equal heights of 40 with a gap of 10 give steps of 50, with the middle button on the start
    // position.
    EXPECT_EQ(Ys(), (std::vector<float>{50.0f, 0.0f, -50.0f}));
    // Unlike the side alignments, centring leaves z as it was.
    EXPECT_FLOAT_EQ(panel->buttons[0]->transform()->localPosition().z, 3.0f);
}

TEST_F(VerticalPanelTest, AddedButtonsTakeTheirPlace) {
    Make(VerticalPanel::AlignType::Top, {50.0f, 50.0f});
    const struct {
        int index;
        int at;
    } cases[] = {{99, 2}, {-1, 3}, {-5, 0}};
    // The list grows from case to case. An index of 99 is cut to the end (2), -1 appends after
    // three buttons (3), and -5 is raised to 0.
    for (const auto& c : cases) {
        PanelButton* added = Button(50.0f);
        panel->AddButton(added, c.index);
        EXPECT_EQ(panel->buttons[static_cast<size_t>(c.at)].Get(), added) << c.index;
        EXPECT_EQ(added->transform()->parent(), panel->transform());
    }
    panel->AddButton(panel->buttons[0].Get(), 0);  // already there
    // Adding a button that is already listed leaves the count at five: two from `Make` and three
    // from the loop.
    EXPECT_EQ(panel->buttons.size(), 5u);
    EXPECT_EQ(Ys(), (std::vector<float>{0.0f, -60.0f, -120.0f, -180.0f, -240.0f}));
}

TEST_F(VerticalPanelTest, AnAlignmentAskedWhileInactiveRunsAtEnabling) {
    Make(VerticalPanel::AlignType::Top);
    panel->gameObject()->SetActive(false);
    panel->spaceBetweenButtons = 0.0f;
    panel->Align();
    // The inactive panel keeps the old positions. Enabling then applies the gap of 0, and the
    // third button lands at -(50 + 60) = -110.
    EXPECT_FLOAT_EQ(Ys()[2], -130.0f);
    panel->gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(Ys()[2], -110.0f);
}

TEST_F(VerticalPanelTest, CalculatedHeightSpansTheDrawnParts) {
    PanelButton* button = Button(0.0f);
    kr_test::Box("top", button->transform(), 0.0f, 20.0f, 10.0f, 10.0f);
    kr_test::Box("bottom", button->transform(), 0.0f, -20.0f, 10.0f, 10.0f);
    // If the hidden box counted, the span would run from 25 down to -95, giving 120 instead of 50.
    kr_test::Box("hidden", button->transform(), 0.0f, -90.0f, 10.0f, 10.0f)->gameObject()->SetActive(false);
    button->CalculateHeight();
    EXPECT_FLOAT_EQ(button->height, 50.0f);
}

TEST_F(VerticalPanelTest, AButtonAddedBeforeTheFirstFrameIsLetGoWithThePanel) {
    engine::GameObject* object = engine::GameObject::Create("Column");
    panel = object->AddComponent<VerticalPanel>();
    PanelButton* added = Button(50.0f);
    panel->AddButton(added, -1);
    Frames(1);
    // Taking the button out of the panel's object keeps it alive when that object is destroyed, so
    // its subscriptions can be checked.
    added->transform()->SetParent(nullptr, false);
    engine::Object::DestroyImmediate(object);
    EXPECT_TRUE(added->StateChanged.empty());
    added->gameObject()->SetActive(false);
}

}  // namespace
