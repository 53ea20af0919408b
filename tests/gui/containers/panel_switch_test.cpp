/*
 * Drives a three-panel switch through key lookups, next clicks, hiding and showing, and injected
 * swipes. Two small link types supply the title label's text and the scores state that the switch
 * asks for, and the fixture installs them before Make() builds a switch. Make() also wires up a
 * listener that logs panel changes. Tests compare that log, the current key, the order of the
 * visible panels and the state of the scene objects.
 */
#include "src/gui/containers/panel_switch.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/input.h"
#include "platform/engine/screen.h"
#include "platform/ui/hit_box.h"
#include "platform/ui/scrollable_area.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/ui_camera.h"
#include "platform/ui/ui_item.h"
#include "platform/ui/ui_layout.h"
#include "platform/ui/ui_manager.h"
#include "src/core/upward_link.h"
#include "src/gui/containers/scores_link.h"
#include "src/gui/containers/title_label_link.h"
#include "tests/testing/engine_fixture.h"

namespace {

// A title label: its key, and the text it was last localized to ("key(parameter)").
class FakeLabel : public engine::Behaviour {
public:
    std::string key;
    std::string parameter;
};

// Of() casts by reference, so a component that is not a FakeLabel throws std::bad_cast. It also
// drops const, which lets one helper serve the reading and the writing methods. SetKey() leaves
// the shown text as it was until the label is localized, while SetParameter() localizes at once.
struct Labels : TitleLabelLink {
    static FakeLabel& Of(const engine::Component& label) { return const_cast<FakeLabel&>(dynamic_cast<const FakeLabel&>(label)); }
    std::string Key(const engine::Component& label) const override { return Of(label).key; }
    void SetKey(engine::Component& label, std::string_view key) const override { Of(label).key = key; }
    void SetParameter(engine::Component& label, std::string_view value) const override {
        Of(label).parameter = value;
        Localize(label);
    }
    void Localize(engine::Component& label) const override {
        label.gameObject()->GetComponent<ui::TextMesh>()->SetText(Of(label).key + "(" + Of(label).parameter + ")");
    }
};

// Lets a test say whether the scores have arrived; they count as received unless it sets
// `received` to false.
struct SwitchScores : ScoresLink {
    bool IsScoresReceived() const override { return received; }
    bool received = true;
};

class PanelSwitchTest : public kr_test::EngineTest {
protected:
    PanelSwitchTest() {
        UpwardLink<TitleLabelLink>::Install(&labels);
        UpwardLink<ScoresLink>::Install(&scores);
    }
    // Both links point at members of this fixture, so they are cleared before those members go.
    ~PanelSwitchTest() override {
        UpwardLink<TitleLabelLink>::Install(nullptr);
        UpwardLink<ScoresLink>::Install(nullptr);
    }

    // Panels A, B, C titled "lblA", "lblB", "lblC"; A hides `hidden` while current.
    void Make(int initial, std::vector<bool> hiddenPanels = {false, false, false}) {
        engine::GameObject* object = engine::GameObject::Create("Switch");
        // The panel list, the initial index, the buttons and the title must be in place when the
        // switch wakes, so the object stays inactive until they are.
        object->SetActive(false);
        panelSwitch = object->AddComponent<PanelSwitch>();
        object->AddComponent<ui::UILayout>();
        panelSwitch->initialPanelIndex = initial;
        panelSwitch->buttonNext.button = Child("next")->AddComponent<ui::UIItem>();
        panelSwitch->buttonPrevious.button = Child("previous")->AddComponent<ui::UIItem>();
        engine::GameObject* title = Child("title");
        title->AddComponent<ui::TextMesh>();
        panelSwitch->panelLabel = title->AddComponent<FakeLabel>();
        hidden = Child("hidden");
        const char* keys[] = {"A", "B", "C"};
        for (int i = 0; i < 3; ++i) {
            PanelSwitch::PanelOpts panel;
            panel.key = keys[i];
            panel.localeLabelKey = std::string("lbl") + keys[i];
            panel.isHidden = hiddenPanels[static_cast<size_t>(i)];
            panelSwitch->panels.push_back(panel);
        }
        panelSwitch->panels[0].hideOnOpen = {hidden};
        area = Child("area")->AddComponent<ui::ScrollableArea>();
        area->backgroundUIItem = area->gameObject()->AddComponent<ui::UIItem>();
        panelSwitch->areaForSwipeControl = area;
        object->SetActive(true);
        // Set after activation, so `changes` holds what happens from here on. An entry such as
        // "1C" is the position among the visible panels followed by the key.
        panelSwitch->OnPanelChanged = [this](int position, const std::string& key) {
            changes.push_back(std::to_string(position) + key);
        };
    }
    engine::GameObject* Child(const char* name) const {
        engine::GameObject* child = engine::GameObject::Create(name);
        // Make() assigns `panelSwitch` before it builds children, so they land under the newest
        // switch; with no switch yet, the object stays without a parent.
        if (panelSwitch != nullptr) child->transform()->SetParent(panelSwitch->transform(), false);
        return child;
    }
    std::string Current() { return panelSwitch->CurrentPanel() != nullptr ? panelSwitch->CurrentPanel()->key : "none"; }
    std::string Title() const { return panelSwitch->panelLabel->gameObject()->GetComponent<ui::TextMesh>()->text(); }
    bool NextEnabled() const { return panelSwitch->buttonNext.button->gameObject()->activeSelf(); }
    bool PreviousEnabled() const { return panelSwitch->buttonPrevious.button->gameObject()->activeSelf(); }

    Labels labels;
    SwitchScores scores;
    PanelSwitch* panelSwitch = nullptr;
    ui::ScrollableArea* area = nullptr;
    engine::GameObject* hidden = nullptr;
    std::vector<std::string> changes;
};

TEST_F(PanelSwitchTest, TheSequence) {
    // `visible` lists indices into `panels`, while the current panel follows a position in that
    // list. Hiding B at position 1 of {0, 1, 2} leaves {0, 2}, where position 1 is C, logged as
    // "1C". Hiding C at position 2 leaves two panels, so the position drops to 1, which is B.
    // Hiding A while B is current leaves {1, 2} and keeps position 1, so C becomes current and
    // nothing is logged.
    const struct {
        const char* name;
        int initial;
        std::vector<bool> hiddenPanels;
        std::function<void(PanelSwitch&)> act;
        const char* current;
        std::vector<int> visible;
        std::vector<std::string> changes;
    } cases[] = {
        {"the initial panel, before any change", 1, {false, false, false}, [](PanelSwitch&) {}, "B", {0, 1, 2}, {}},
        {"a hidden initial panel gives the first shown", 1, {false, true, false}, [](PanelSwitch&) {}, "A", {0, 2}, {}},
        {"hiding the current middle panel", 1, {false, false, false}, [](PanelSwitch& s) { s.Hide("B"); }, "C", {0, 2}, {"1C"}},
        {"hiding the current last panel", 2, {false, false, false}, [](PanelSwitch& s) { s.Hide("C"); }, "B", {0, 1}, {"1B"}},
        {"hiding another panel keeps the position", 1, {false, false, false}, [](PanelSwitch& s) { s.Hide("A"); }, "C", {1, 2}, {}},
        {"a re-shown panel goes last", 1, {false, false, false}, [](PanelSwitch& s) { s.Hide("A"); s.Show("A"); }, "C", {1, 2, 0}, {}},
        {"switching to a hidden key does nothing", 0, {false, true, false}, [](PanelSwitch& s) { s.SwitchTo("B"); }, "A", {0, 2}, {}},
        {"stepping", 0, {false, false, false}, [](PanelSwitch& s) { s.ButtonNextClicked(); s.ButtonNextClicked(); s.ButtonNextClicked(); }, "C", {0, 1, 2}, {"1B", "2C"}},
        {"every panel hidden", 0, {false, false, false}, [](PanelSwitch& s) { s.Hide("A"); s.Hide("B"); s.Hide("C"); s.ButtonNextClicked(); }, "none", {}, {"0B", "0C"}},
    };
    for (const auto& c : cases) {
        changes.clear();
        Make(c.initial, c.hiddenPanels);
        c.act(*panelSwitch);
        EXPECT_EQ(Current(), c.current) << c.name;
        EXPECT_EQ(panelSwitch->VisiblePanels(), c.visible) << c.name;
        EXPECT_EQ(changes, c.changes) << c.name;
    }
    // `panelSwitch` is still the one from the last case, where no panel is visible, so neither
    // button has a panel to lead to.
    EXPECT_FALSE(NextEnabled());
    EXPECT_FALSE(PreviousEnabled());
}

TEST_F(PanelSwitchTest, TitlesButtonsAndHiddenObjects) {
    Make(1);
    // A is the first panel, so next is shown and previous is not. A also hides `hidden`, and
    // stepping on to B brings it back.
    panelSwitch->SwitchTo("A");
    EXPECT_EQ(Title(), "lblA()");
    EXPECT_FALSE(hidden->activeSelf());
    EXPECT_TRUE(NextEnabled());
    EXPECT_FALSE(PreviousEnabled());
    panelSwitch->ButtonNextClicked();
    EXPECT_TRUE(hidden->activeSelf());
    EXPECT_EQ(Title(), "lblB()");
    // A plain label is shown as it is, without the key. Setting the second label afterwards
    // returns the title to its localized form, "lblB(2)".
    panelSwitch->SetLabelForKey("B", "plain");
    EXPECT_EQ(Title(), "plain");
    panelSwitch->SetSecondLabelForKey("B", "2");
    EXPECT_EQ(Title(), "lblB(2)");
    panelSwitch->SetSecondLabelForKey("A", "3");  // not current
    EXPECT_EQ(Title(), "lblB(2)");
}

TEST_F(PanelSwitchTest, PanelsSharingATitleKeyKeepTheTitle) {
    Make(0);
    // B gets A's title key and a plain label as well. The key stays the same on the way from A to
    // B, so the title stays "lblA()" and "other" is not shown.
    panelSwitch->panels[1].localeLabelKey = "lblA";
    panelSwitch->panels[1].plainLabel = "other";
    panelSwitch->SwitchTo("A");
    panelSwitch->ButtonNextClicked();
    EXPECT_EQ(Current(), "B");
    EXPECT_EQ(Title(), "lblA()");
}

TEST_F(PanelSwitchTest, APanelHidesTheAdvancedPanelOfAnotherSwitch) {
    engine::GameObject* otherObject = engine::GameObject::Create("Other");
    otherObject->SetActive(false);
    auto* other = otherObject->AddComponent<PanelSwitch>();
    other->panels.resize(1);
    other->panels[0].key = "X";
    other->advancedPanel.panel = engine::GameObject::Create("advanced");
    engine::GameObject* otherTitle = engine::GameObject::Create("otherTitle");
    otherTitle->AddComponent<ui::TextMesh>();
    other->panelLabel = otherTitle->AddComponent<FakeLabel>();
    otherObject->SetActive(true);
    Make(1);
    panelSwitch->panels[0].hideAdvancedPanelsOnOpen = {other};

    // The other switch shows either its title or its advanced panel. Opening A hides the advanced
    // panel and brings out the title, and leaving A swaps them back.
    panelSwitch->SwitchTo("A");
    EXPECT_FALSE(other->advancedPanel.panel->activeSelf());
    EXPECT_TRUE(otherTitle->activeSelf());
    EXPECT_TRUE(other->IsAdvancedPanelHided());
    panelSwitch->ButtonNextClicked();
    EXPECT_TRUE(other->advancedPanel.panel->activeSelf());
    EXPECT_FALSE(otherTitle->activeSelf());
    EXPECT_FALSE(other->IsAdvancedPanelHided());
}

TEST_F(PanelSwitchTest, BeforeTheLeaderboardArrivesTheLeaveStepIsSkipped) {
    Make(0);
    panelSwitch->SwitchTo("A");
    // Leaving A would normally turn `hidden` back on. With the scores not received it stays off,
    // though the switch to C still goes through.
    scores.received = false;
    panelSwitch->SwitchTo("C");
    EXPECT_EQ(Current(), "C");
    EXPECT_FALSE(hidden->activeSelf());
}

TEST_F(PanelSwitchTest, SwipesFromInjectedTouches) {
    // One world unit per pixel; the swipe area's background covers the screen's centre.
    engine::Input::Reset();
    engine::Screen::SetResolution(960, 640, true);
    engine::GameObject* cameraObject = engine::GameObject::Create("SpriteCamera");
    cameraObject->AddComponent<ui::UICamera>();
    engine::GameObject::Create("UIManager")->AddComponent<ui::UIManager>();
    Make(1);
    area->scrollAxes = ui::ScrollableArea::Axes::XAxis;
    area->transform()->SetParent(cameraObject->transform(), false);
    area->gameObject()->AddComponent<ui::HitBox>()->size = {200.0f, 200.0f, 0.0f};
    area->SetVisibleAreaLength(100.0f);
    panelSwitch->gameObject()->GetComponent<ui::UILayout>()->Reshape({0.0f, -1.0f, 0.0f}, engine::Vector3::zero());
    EXPECT_FLOAT_EQ(area->ContentLength(), 101.0f);  // a drag scrolls it between 0 and 1

    // With one unit of travel, the scroll value equals the distance dragged to the left. The cases
    // follow on from one another, starting at B: 480 to 479 scrolls the full 1 and steps back to
    // A, 0.5 steps on to B, and 0.2 steps on to C.
    const struct {
        float dragTo;
        const char* current;
    } cases[] = {{479.0f, "A"}, {479.5f, "B"}, {479.8f, "C"}};
    for (const auto& c : cases) {
        // Puts the content back at its start, so that a drag is measured from 0 and not from where
        // the previous one ended.
        area->SetValue(0.0f);
        engine::Input::InjectTouchBegin(0, {480.0f, 320.0f});
        // A frame after each injected phase lets press, move and release be seen one after the
        // other.
        Frames(1, 0.02f);
        engine::Input::InjectTouchMove(0, {c.dragTo, 320.0f});
        Frames(1, 0.02f);
        engine::Input::InjectTouchEnd(0);
        Frames(1, 0.02f);
        EXPECT_EQ(Current(), c.current) << c.dragTo;
    }
    engine::Input::InjectTouchBegin(0, {480.0f, 320.0f});  // a tap: no scroll between press and release
    Frames(1, 0.02f);
    engine::Input::InjectTouchEnd(0);
    Frames(1, 0.02f);
    EXPECT_EQ(Current(), "C");
    // Touches and resolution are global to the engine, so they are put back for later tests. The
    // checks above use EXPECT, which carries on after a failure, so a failed check does not skip
    // these lines.
    engine::Input::Reset();
    engine::Screen::SetResolution(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight, engine::Screen::fullScreen());
}

}  // namespace
