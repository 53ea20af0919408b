/*
 * Tests the static Kroval::Input front end against an input manager with a player called
 * "Player0". The title id from TitleLookup picks a category, and the first query enables the
 * player's maps of that category. The fixture builds a manager, a player and disabled maps for
 * each test and installs the lookup. Tests under KrovalInputWithoutPackage skip the fixture, so
 * they decide themselves whether a manager exists.
 */
#include "src/core/input.h"

#include <memory>

#include <gtest/gtest.h>

#include "platform/engine/input.h"
#include "platform/input/input_manager.h"
#include "src/core/title_lookup.h"
#include "src/core/upward_link.h"
#include "tests/testing/engine_fixture.h"
#include "tests/testing/log_capture.h"

namespace {

using engine::KeyCode;
using input::ActionType;
using input::ControllerType;
using input::ElementType;

// Read through the lookup at the time of a query, so a test changes title by assigning it.
std::int32_t g_title = 8;
struct MovedTitle : TitleLookup {
    std::int32_t Interface() const override { return g_title; }
} g_titleLookup;

// Player 0 with a keyboard "Back" on Escape in one map per category name, all off at first.
class KrovalInputTest : public kr_test::EngineTest {
protected:
    // The title and the installed lookup are global and outlive a fixture, so both are set again
    // here and the link is cleared in the destructor.
    KrovalInputTest() : player(manager.AddPlayer("Player0")) {
        g_title = 8;
        UpwardLink<TitleLookup>::Install(&g_titleLookup);
        back = manager.AddAction("Back", ActionType::Button);
        player.AddController(manager.keyboard());
        for (const char* category : {"Tank", "Space Ship", "Aircraft", "Helicopter", "Ugrastan", "Ship"}) {
            player.AddMap({category, "Default", ControllerType::Keyboard, 0, false,
                           {{back, ElementType::Button, input::KeyboardController::ButtonOf(KeyCode::Escape)}}});
        }
    }
    ~KrovalInputTest() override { UpwardLink<TitleLookup>::Install(nullptr); }

    std::string EnabledCategories() const {
        std::string names;
        for (const auto& map : player.maps()) {
            if (map.enabled) names += (names.empty() ? "" : ",") + map.categoryName;
        }
        return names;
    }

    // The player lives in the manager, so manager must be declared first for the constructor to
    // bind the reference.
    input::InputManager manager;
    input::Player& player;
    int back = 0;
};

TEST_F(KrovalInputTest, FirstQueryEnablesTheCategoryOfTheTitle) {
    const struct {
        std::int32_t title;
        const char* categories;
    } cases[] = {{0, "Tank"},       {1, "Tank"},     {2, "Tank"}, {7, "Tank"},     {3, "Space Ship"}, {5, "Aircraft"},
                 {9, "Aircraft"},   {6, "Helicopter"}, {8, "Ugrastan"}, {10, "Ship"}, {4, "Car"},       {42, ""}};
    // Title 4 maps to "Car" although the fixture has no such map, and 42 has no category at all.
    // The mapping does not look at the player's maps.
    for (const auto& c : cases) {
        EXPECT_EQ(Kroval::Input::CategoryOf(c.title), c.categories) << c.title;
    }
    g_title = 3;
    EXPECT_EQ(EnabledCategories(), "");
    // Any query will do as the trigger; until one is made, no map is on.
    Kroval::Input::GetAxis("Back");
    EXPECT_EQ(EnabledCategories(), "Space Ship");
    g_title = 8;
    Kroval::Input::UpdateMapsStatus();
    EXPECT_EQ(EnabledCategories(), "Space Ship,Ugrastan") << "earlier categories stay on";
}

TEST_F(KrovalInputTest, TitleWithoutCategoryLogsOnceOnTheFirstQuery) {
    g_title = 42;
    // Three queries over several frames leave one error: the failed category lookup is not
    // repeated by later queries.
    Kroval::Input::GetButton("Back");
    Kroval::Input::GetButton("Back");
    Frames(2);
    Kroval::Input::GetAxis("Back");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Set required input category for new game!"));
    EXPECT_EQ(EnabledCategories(), "");
}

TEST_F(KrovalInputTest, TouchControllerIsFoundWithThePlayer) {
    auto& touch = manager.AddCustomController("Touch", "touchController");
    player.AddController(touch);
    // Asked before any button or axis query, so this call has to find the player on its own.
    input::CustomController* before = Kroval::Input::TouchController();
    Kroval::Input::GetButton("Back");
    EXPECT_EQ(before, &touch);
    EXPECT_EQ(Kroval::Input::TouchController(), before);
    EXPECT_EQ(Kroval::Input::InputPlayer(), &player);
}

TEST_F(KrovalInputTest, BackIsDownInOneFrameOnlyWhileHeldLonger) {
    engine::Input::InjectKey(KeyCode::Escape, true);
    Frames(1);
    EXPECT_TRUE(Kroval::Input::GetButtonDown("Back"));
    // Escape is still held in this second frame: the press edge is over, but GetButton goes on
    // answering true.
    Frames(1);
    EXPECT_FALSE(Kroval::Input::GetButtonDown("Back"));
    EXPECT_TRUE(Kroval::Input::GetButton("Back"));
}

TEST(KrovalInputWithoutPackage, APlayerOfAManagerThatWentIsForgotten) {
    kr_test::LogCapture log;
    // Held by pointer so that the manager can be destroyed in the middle of the test.
    auto first = std::make_unique<input::InputManager>();
    first->AddPlayer("Player0");
    ASSERT_NE(Kroval::Input::InputPlayer(), nullptr);
    // The player goes with its manager. A pointer kept from the call above would dangle, so
    // InputPlayer must answer null and later find the player of the next manager under the same
    // name.
    first.reset();
    EXPECT_EQ(Kroval::Input::InputPlayer(), nullptr);
    EXPECT_EQ(Kroval::Input::TouchController(), nullptr);

    input::InputManager second;
    input::Player& player = second.AddPlayer("Player0");
    EXPECT_EQ(Kroval::Input::InputPlayer(), &player);
}

TEST(KrovalInputWithoutPackage, QueriesReadAsRest) {
    EXPECT_EQ(Kroval::Input::InputPlayer(), nullptr);
    EXPECT_EQ(Kroval::Input::TouchController(), nullptr);
    // With no manager around, buttons read as released and axes as 0, so callers need no check of
    // their own.
    EXPECT_FALSE(Kroval::Input::GetButton("Back"));
    EXPECT_FLOAT_EQ(Kroval::Input::GetAxis("Turn Left/Right"), 0.0f);
}

}  // namespace
