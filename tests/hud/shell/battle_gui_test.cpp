// The interface root without a battle: the status line under the stat table, the touch controls
// moved away on a device without touch, fire buttons by shell type and the plain 2D sight of the
// titles without a sight module.
#include "src/hud/shell/battle_gui.h"

#include <gtest/gtest.h>

#include "platform/engine/input.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/ui_item.h"
#include "src/hud/table/stat_table.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/data/game_titles.h"
#include "src/hud/controls/fire_button_base.h"
#include "src/hud/input/joystick_manager.h"
#include "tests/hud/hud_tree.h"
#include "tests/testing/engine_fixture.h"

namespace {

using kr_test::At;

// At walks these slash-separated paths from the root, so the spaces and brackets belong to the
// object names and must match the tree the interface looks in.
constexpr std::string_view kControls = "SpriteCamera/Anchor (LowerLeft)/Controls";
constexpr std::string_view kStatus = "SpriteCamera/Anchor (LowerCenter)/lblStatusBar";

// The root and its status label exist before the interface component is added. Nobody hands the
// label to BattleGUI, so it has to find the label by its path, and a label made later or elsewhere
// would leave the assertions reading an untouched mesh.
class BattleGuiTest : public kr_test::EngineTest {
protected:
    BattleGuiTest() {
        root = engine::GameObject::Create("BattleGUI");
        status = At(root, kStatus)->AddComponent<ui::TextMesh>();
    }
    // Kept apart from the constructor so that a test can first send calls with no interface,
    // choose the title, extend the tree or switch the root off.
    BattleGUI* Make() { return root->AddComponent<BattleGUI>(); }

    engine::GameObject* root = nullptr;
    ui::TextMesh* status = nullptr;
};

// The line is re-evaluated on two occasions checked here: when a text is set, and when the table's
// visibility event arrives. The text itself survives being covered.
TEST_F(BattleGuiTest, TheStatusLineHidesUnderTheStatTableAndForNoText) {
    BattleGUI::SetStatusText("nobody here");  // no interface: nothing happens
    Make();
    auto* table = engine::GameObject::Create("StatTable")->AddComponent<StatTable>();
    BattleGUI::SetStatusText("Waiting for players");
    EXPECT_EQ(status->text(), "Waiting for players");
    EXPECT_TRUE(status->gameObject()->activeSelf());

    EXPECT_FALSE(BattleGUI::IsWindowOnScreen()) << "a table that is not shown covers nothing";
    StatTable::Show({}, 1, StatTable::TableState::Quit);
    EXPECT_TRUE(BattleGUI::IsWindowOnScreen());
    // Setting the same text again while the table is up must hide the line, so an unchanged text
    // is no reason to skip the visibility check.
    BattleGUI::SetStatusText("Waiting for players");
    EXPECT_FALSE(status->gameObject()->activeSelf()) << "the table covers it";
    StatTable::Hide();
    // The event is sent by hand with a false payload, meaning the table has gone. The line is
    // expected back after this event, not straight after Hide.
    EventInfo_B hidden(false);
    Dispatcher::SendLocalEvent(EventId::OnStatTableChangeVisibility, &hidden);
    EXPECT_TRUE(status->gameObject()->activeSelf()) << "the line follows the table";
    EXPECT_EQ(status->text(), "Waiting for players");

    // No value and an empty string must end the same way. Each round writes "x" first, so the
    // empty label comes from the second call and is not left over from the round before.
    for (const std::optional<std::string_view> none : {std::optional<std::string_view>{}, std::optional<std::string_view>{""}}) {
        BattleGUI::SetStatusText("x");
        BattleGUI::SetStatusText(none);
        EXPECT_EQ(status->text(), "");
        EXPECT_FALSE(status->gameObject()->activeSelf());
    }
    (void)table;
}

TEST_F(BattleGuiTest, TheInterfaceIsInitialisedFromTheOwnTanksAppearanceUntilItGoes) {
    engine::GameObject::Create("Dispatcher")->AddComponent<Dispatcher>();
    BattleGUI* gui = Make();
    EXPECT_FALSE(BattleGUI::IsInitialized());
    Dispatcher::SendLocalEvent(EventId::MainTankAppeared);
    EXPECT_TRUE(BattleGUI::IsInitialized());
    // Immediate destruction lets the next line check the flag without running a frame.
    engine::Object::DestroyImmediate(gui);
    EXPECT_FALSE(BattleGUI::IsInitialized()) << "the next scene's lessons wait for its own interface";
}

// Controls are shifted by 10000 on each axis instead of being switched off, so their objects stay
// active while out of view.
TEST_F(BattleGuiTest, WithoutTouchTheSticksZoomAndFireButtonsMoveAwayStillActive) {
    engine::Input::SetTouchSupported(false);
    auto* sticks = At(root, kControls)->AddComponent<JoystickManager>();
    engine::GameObject* move = At(root, "SpriteCamera/Anchor (LowerLeft)/Controls/Move");
    sticks->joysticks = {move, At(root, "SpriteCamera/Anchor (LowerLeft)/Controls/Turret")};
    auto* zoom = At(root, "SpriteCamera/Anchor (LowerLeft)/Controls/Zoom/sprZoom")->AddComponent<ui::UIItem>();
    auto* fire = At(root, "SpriteCamera/Fire")->AddComponent<FireButtonBase>();
    auto* twin = At(root, "SpriteCamera/FireTwin")->AddComponent<FireButtonBase>();
    // A start away from the origin tells an offset from a fixed destination: 1, 2, 3 must become
    // 10001, 10002, 10003, whereas the zoom button starts at zero and lands on 10000 exactly.
    move->transform()->SetPosition({1.0f, 2.0f, 3.0f});
    // The root is off while the interface is added, so the button list is already filled when
    // activation wakes the component.
    root->SetActive(false);
    BattleGUI* gui = Make();
    gui->fireButtons = {fire, twin};
    root->SetActive(true);
    Frames(1);
    // Neither button is given a shell type, so both fall under Usual and share one map entry,
    // which the second in the list takes over.
    EXPECT_EQ(gui->FireButtons().size(), 1u);
    EXPECT_EQ(gui->FireButtons().at(ShellType::Usual).Get(), twin) << "the later button of a shell type wins";
    EXPECT_EQ(move->transform()->position(), (engine::Vector3{10001.0f, 10002.0f, 10003.0f}));
    EXPECT_EQ(zoom->transform()->position(), (engine::Vector3{10000.0f, 10000.0f, 10000.0f}));
    EXPECT_EQ(twin->transform()->position(), (engine::Vector3{10000.0f, 10000.0f, 10000.0f}));
    EXPECT_TRUE(move->activeSelf());
    EXPECT_TRUE(zoom->gameObject()->activeSelf());
}

TEST_F(BattleGuiTest, TheTitlesWithoutAModuleDrawThePlainSightScaledAndSmoothed) {
    GameTitles::SetCurrentGame(Game::Gorvint);
    engine::GameObject* plain = At(root, "SpriteCamera/Anchor (MiddleCenter)/GunSight2D");
    auto* sprite = At(root, "SpriteCamera/Anchor (MiddleCenter)/GunSight2D/Cross")->AddComponent<ui::Sprite>();
    BattleGUI* gui = Make();
    // The two bounds are the values expected below: distance 10 gives the upper one, 1.0, and
    // distance 50 the lower one, 0.8.
    gui->minGunsightScale = 0.8f;
    gui->maxGunsightScale = 1.0f;
    ASSERT_NE(gui->GunSight2D(), nullptr);
    Frames(1);
    EXPECT_EQ(plain->transform()->localPosition(), (engine::Vector3{0.0f, -10000.0f, 0.0f})) << "hidden before the battle";

    // Back to the origin before each call, so the gap to the new point equals its x. A gap of 199
    // is smoothed and covers a tenth of the way, 19.9, while a gap of 201 is jumped in one go.
    plain->transform()->SetPosition({0.0f, 0.0f, 0.0f});
    BattleGUI::ShowGunSightForWorld({199.0f, 0.0f, 0.0f}, 10.0f);  // no cameras: the point is its own place
    EXPECT_FLOAT_EQ(plain->transform()->position().x, 19.9f);
    EXPECT_FLOAT_EQ(sprite->scale().x, 1.0f);
    plain->transform()->SetPosition({0.0f, 0.0f, 0.0f});
    BattleGUI::ShowGunSightForWorld({201.0f, 0.0f, 0.0f}, 50.0f);
    EXPECT_FLOAT_EQ(plain->transform()->position().x, 201.0f);
    EXPECT_FLOAT_EQ(sprite->scale().x, 0.8f);
}

}  // namespace
