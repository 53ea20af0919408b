// The climb detection between hangar visits, on the box its template makes: what each visit
// remembers, which climb is chosen and when its page is queued.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/object_template.h"
#include "platform/engine/resources.h"
#include "platform/engine/transform.h"
#include "src/battle/battle_statistics_manager.h"
#include "src/core/upward_link.h"
#include "src/gui/pages/gui_pager.h"
#include "src/progression/leagues.h"
#include "src/progression/scores_animation_controller.h"
#include "src/progression/scores_animation_manager.h"
#include "src/progression/scores_page.h"
#include "src/startup/hangar_entry.h"
#include "tests/progression/scores_box_fixture.h"
#include "tests/testing/value_scope.h"

namespace {

using Kroval::Scores::Animation::Animation;
using Kroval::Scores::Animation::LeaderboardDelta;
using Kroval::Scores::Animation::LeaderboardItem;
using Kroval::Scores::Animation::ScoresAnimationManager;

// Answers FirstEnter from a plain flag. It starts true for each test and Visit clears it at its
// end, so a test's first Visit runs as the first entry and later ones do not.
class VisitEntry : public HangarEntry {
public:
    bool FirstEnter() const override { return first; }
    bool first = true;
};

class ScoresClimbTest : public kr_test::ScoresBoxTest {
protected:
    ScoresClimbTest() {
        // The entry is linked before a manager or box exists, because Visit makes those later and
        // they need it in place by then.
        UpwardLink<HangarEntry>::Install(&entry);
        engine::GameObject* pagerObject = engine::GameObject::Create("Pager");
        // The object stays inactive until both pages are named, so the pager is never active with
        // an incomplete page list.
        pagerObject->SetActive(false);
        auto* pager = pagerObject->AddComponent<GUIPager>();
        pager->pages.resize(2);
        pager->pages[0].name = "MainMenu";
        pager->pages[1].name = ScoresAnimationManager::kPageName;
        pagerObject->SetActive(true);
    }
    // The body runs before the members are destroyed, so the link is cleared while `entry` still
    // exists.
    ~ScoresClimbTest() override { UpwardLink<HangarEntry>::Install(nullptr); }

    // One hangar visit: a new box and manager; the box receives `stats`, then the friends list is ready.
    ScoresAnimationManager* Visit(const Json& stats) {
        // Both objects of the previous visit are destroyed at once, before their successors are
        // made. What carries over between visits is static state such as the remembered places.
        if (manager != nullptr) engine::Object::DestroyImmediate(manager->gameObject());
        if (box != nullptr) engine::Object::DestroyImmediate(box->gameObject());
        manager = engine::GameObject::Create("ScoresAnimation")->AddComponent<ScoresAnimationManager>();
        MakeBox();
        // The order matters: the box must hold the stats before the friends event is sent, and the
        // first-entry flag falls last so that the whole visit sees one value.
        Receive(stats);
        Dispatcher::SendLocalEvent(EventId::FriendsScoresHighlightedItemsReady);
        entry.first = false;
        return manager;
    }
    // `rows` rows with the own row at `place` (a row after it unless `last`).
    static Json BoardAt(int place, bool last = false) { return Board(last ? place : place + 1, place); }

    // The last battle's counters outlive the battle scene; a test that sets them gives them back.
    kr_test::ValueScope<BattleStatisticsManager::Stats> keepBattleStats{BattleStatisticsManager::BattleStats()};
    VisitEntry entry;
    // Manager of the latest visit, null until the first one; Visit replaces it, so pointers taken
    // from an earlier manager do not outlive the next call.
    ScoresAnimationManager* manager = nullptr;
};

// With nothing remembered yet, place 50 is stored and no climb results. The second visit compares
// 48 with it, giving 50 - 48 = 2, and then stores 48, so the next visit would be measured from
// there.
TEST_F(ScoresClimbTest, TheFirstVisitOnlyRemembersAndALaterClimbQueuesThePage) {
    Visit({{"week", {{"world", Leaf("World", BoardAt(50))}}}});
    EXPECT_FALSE(manager->DeltaToShow());
    ASSERT_TRUE(ScoresAnimationManager::OldLeaderboardItemByAreaByTime());
    EXPECT_EQ(ScoresAnimationManager::OldLeaderboardItemByAreaByTime()->at("week").at("world").place, 50);
    EXPECT_FALSE(GUIPager::QueueContainsPage(ScoresAnimationManager::kPageName));

    Visit({{"week", {{"world", Leaf("World", BoardAt(48))}}}});
    ASSERT_TRUE(manager->DeltaToShow());
    EXPECT_EQ(manager->DeltaToShow()->PlaceDelta(), 2);
    EXPECT_EQ(manager->DeltaToShow()->animation, Animation::ChangePlace);
    EXPECT_TRUE(GUIPager::QueueContainsPage(ScoresAnimationManager::kPageName));
    EXPECT_EQ(ScoresAnimationManager::OldLeaderboardItemByAreaByTime()->at("week").at("world").place, 48);
}

// Going from 5 to 7 is no climb, yet 7 replaces 5 as the remembered place. A later climb is
// therefore measured from the latest place, not from the best one.
TEST_F(ScoresClimbTest, ADropGivesNothingButMovesTheSnapshot) {
    Visit({{"week", {{"world", Leaf("World", BoardAt(5))}}}});
    Visit({{"week", {{"world", Leaf("World", BoardAt(7))}}}});
    EXPECT_FALSE(manager->DeltaToShow());
    EXPECT_EQ(ScoresAnimationManager::OldLeaderboardItemByAreaByTime()->at("week").at("world").place, 7);
}

TEST_F(ScoresClimbTest, AConnectionFailedBattleChoosesTheClimbButQueuesNothing) {
    Visit({{"week", {{"world", Leaf("World", BoardAt(10))}}}});
    // Set between the visits, so it is in place when the second one compares 9 with 10. Choosing
    // the climb and queuing its page are separate decisions, and this counter stops the second
    // alone.
    BattleStatisticsManager::BattleStats()["ConnectionFailed"] = 1;
    Visit({{"week", {{"world", Leaf("World", BoardAt(9))}}}});
    EXPECT_TRUE(manager->DeltaToShow());
    EXPECT_FALSE(GUIPager::QueueContainsPage(ScoresAnimationManager::kPageName));
}

// Mended: the league-keyed lists were read as no list, so every climb was counted in place.
TEST_F(ScoresClimbTest, WithLeaguesAClimbInTheCurrentLeaguesListTravels) {
    // The fixture's constructor switched leagues off, so a test that needs them turns them on
    // itself; the fixture's destructor turns them off again.
    Leagues::isEnabled = true;
    ProfileInfo::League = League::Gold;
    // With leagues on, the league is the outermost key, above the time and the area. The key here
    // matches the player's own league set above.
    const auto visit = [&](int place) {
        Visit({{"gold", {{"week", {{"world", Leaf("World", BoardAt(place))}}}}}});
    };
    visit(6);
    visit(4);
    ASSERT_TRUE(manager->DeltaToShow());
    EXPECT_EQ(manager->DeltaToShow()->animation, Animation::ChangePlace);
}

TEST_F(ScoresClimbTest, TravellingClimbsComeFirstByRelativeClimbAndTheLastRowCounts) {
    Visit({});
    const auto delta = [](const char* time, const char* area, int from, int to) {
        // The animation is left empty, so the one found in the result was chosen by
        // GetDeltasToShow.
        return LeaderboardDelta(std::string(time), area, LeaderboardItem(from, 0), LeaderboardItem(to, 0), std::nullopt);
    };
    // The country board ends with the own row, so no row lies below it; each of the other boards
    // has one more row after it.
    const Json stats = {{"week", {{"world", Leaf("World", BoardAt(48))}, {"country", Leaf("GB", BoardAt(5, true))},
                                  {"region", Leaf("R", BoardAt(10))}, {"city", Leaf("C", BoardAt(5))}}},
                        {"allTime", {{"world", Leaf("World", BoardAt(9))}}}};
    const std::vector<LeaderboardDelta> deltas{delta("week", "world", 50, 48), delta("allTime", "world", 10, 9),
                                               delta("week", "country", 10, 5), delta("week", "region", 20, 10),
                                               delta("week", "city", 10, 5)};
    std::vector<std::string> order;
    // The key is the climb divided by the old place: 2/50 for the week's world, 1/10 for all time,
    // 5/10 for country and city, 10/20 for the region. Travelling climbs run from the largest key
    // down, and the country follows them despite its 0.5, because it can only count.
    for (const LeaderboardDelta& shown : ScoresAnimationManager::GetDeltasToShow(deltas, &stats, nullptr)) {
        order.push_back(*shown.time + "_" + shown.area + (shown.animation == Animation::ChangePlace ? " travels" : " counts"));
    }
    // Keys: 0.04, 0.1, 0.5 (last row), 0.5 and 0.5: the city replaces the region.
    EXPECT_EQ(order, (std::vector<std::string>{"week_city travels", "allTime_world travels", "week_world travels",
                                               "week_country counts"}));
}

TEST_F(ScoresClimbTest, ATravellingClimbNeedsTwoRows) {
    // The board holds nothing but the own row, so a travelling climb has no other row to pass. The
    // same stats are accepted once the delta merely changes its numbers.
    const Json stats = {{"week", {{"world", Leaf("World", Json::array({PlayerRow(kOwnId, 1)}))}}}};
    LeaderboardDelta travels(std::string("week"), "world", LeaderboardItem(3, 0), LeaderboardItem(1, 0), Animation::ChangePlace);
    EXPECT_FALSE(ScoresAnimationManager::CheckScoresDataForDelta(travels, &stats, nullptr));
    travels.animation = Animation::TransitionNumbers;
    EXPECT_TRUE(ScoresAnimationManager::CheckScoresDataForDelta(travels, &stats, nullptr));
}

// The window a visit opens: made once under the anchor, for the climb chosen among several boards.
TEST_F(ScoresClimbTest, ThePageOpensTheWindowOnTheChosenClimbAndGoesBackWithoutOne) {
    // Each visit makes a new manager, so the template and the anchor must be assigned again before
    // Activated is called.
    const auto open = [&] {
        manager->windowTemplate = engine::Resources::Load<engine::ObjectTemplate>("Ugrastan/GUIPrefabs/Hangar/ScoresAnimationWindow");
        manager->windowsAnchorPoint = engine::GameObject::Create("Anchor")->transform();
        manager->Activated();
    };
    Visit({{"week", {{"world", Leaf("World", BoardAt(5))}}}, {"allTime", {{"world", Leaf("World", BoardAt(10))}}}});
    open();
    EXPECT_EQ(manager->Window(), nullptr) << "nothing chosen: nothing to show";

    // Both boards climb by one place, but 1/5 is a larger relative climb than 1/10. The checks
    // below read the chosen delta instead of naming a board.
    Visit({{"week", {{"world", Leaf("World", BoardAt(4))}}}, {"allTime", {{"world", Leaf("World", BoardAt(9))}}}});
    ASSERT_TRUE(manager->DeltaToShow());
    open();
    ScoresAnimationController* window = manager->Window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->transform()->parent(), manager->windowsAnchorPoint.Get());
    EXPECT_TRUE(window->gameObject()->activeSelf());
    EXPECT_TRUE(window->IsAnimating());
    const LeaderboardDelta& chosen = *manager->DeltaToShow();
    EXPECT_EQ(window->Page()->gameObject()->name(), "Content_" + *chosen.time + "_" + chosen.area);
    // Just after opening, the moving row still carries the place it starts from, not the one it
    // climbs to.
    EXPECT_EQ(window->ItemToMove()->Place(), chosen.oldLeaderboardItem.place);

    // Without a template a second window could not be made, so getting the same pointer back shows
    // that the existing one is kept.
    manager->windowTemplate = nullptr;
    manager->Activated();
    EXPECT_EQ(manager->Window(), window) << "the window is made once a visit";
}

}  // namespace
