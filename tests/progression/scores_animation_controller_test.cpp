// The climb window on the box's rows, in driven frames: the journey of the own row past the rows
// it overtakes, the counting in place, the buttons and presses held until the end, the share, the
// title, the set-ups that cannot be played and a window hidden mid-way.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/object_template.h"
#include "platform/engine/resources.h"
#include "platform/engine/transform.h"
#include "platform/ui/scrollable_area.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/ui_item.h"
#include "platform/ui/ui_layout.h"
#include "src/gui/widgets/activated_up_down_button.h"
#include "src/progression/leagues.h"
#include "src/progression/numbers_transition.h"
#include "src/progression/place_change.h"
#include "src/progression/scores_animation_controller.h"
#include "src/progression/scores_item_collision.h"
#include "src/progression/scores_item_player.h"
#include "src/progression/scores_page.h"
#include "src/social/social_service.h"
#include "src/social/social_settings.h"
#include "src/startup/localizer.h"
#include "tests/progression/scores_box_fixture.h"

namespace {

using Kroval::Scores::Animation::Animation;
using Kroval::Scores::Animation::LeaderboardDelta;
using Kroval::Scores::Animation::LeaderboardItem;
using Kroval::Scores::Animation::ScoresAnimationController;

// Plays the climb window in fixed steps of 0.02 seconds and compares places, scores, positions and
// locks with the expected course. Each test builds a leaderboard as JSON and a LeaderboardDelta
// from the old place and score to the new ones. Open hands both to Init, activates the window and
// calls Show, and PlayToEnd then steps frames until the animation stops. Some tests call Init
// alone, because the start layout, the title or a refusal can be read without playing. Expected
// durations and the frame-exact checks rest on this step.
constexpr float kDt = 0.02f;

class ClimbWindowTest : public kr_test::ScoresBoxTest {
protected:
    ClimbWindowTest() {
        // %%0 is the slot for the area, so the world board's title reads "Weekly tournament:
        // World".
        Localizer::Load({{"lblStatsFriends", "Friends"},
                         {"lblWeeklyAwardArea", "Weekly tournament: %%0"},
                         {"WeeklyAwardAreaWorld", "World"},
                         {"WeeklyAwardAreaCity", "City"}});
        MakeBox();
        const auto made = engine::Resources::Load<engine::ObjectTemplate>("Ugrastan/GUIPrefabs/Hangar/ScoresAnimationWindow");
        engine::GameObject* object = engine::Instantiate(*made);
        // The window stays off until Open has run Init, so it never comes up without rows.
        object->SetActive(false);
        window = object->GetComponent<ScoresAnimationController>();
    }

    // The order matters: Init prepares the rows, activation lets the window run, and Show starts
    // the play. When Init refuses, the window is neither activated nor shown.
    bool Open(const Json& stats, const LeaderboardDelta& change, const Json* friendsRows = nullptr) {
        if (!window->Init(&stats, friendsRows, change)) return false;
        window->gameObject()->SetActive(true);
        window->Show();
        return true;
    }
    // Frames until the animation ended; the seconds it took.
    float PlayToEnd(const std::function<void()>& eachFrame = {}) {
        float seconds = 0.0f;
        // The limit of 20 seconds keeps an animation that never ends from hanging the run; the
        // duration checks then fail on the returned time. A window that is not animating gives 0
        // at once.
        while (window->IsAnimating() && seconds < 20.0f) {
            Frames(1, kDt);
            seconds += kDt;
            // Called after the frame, so the last call already sees the window with its animation
            // over.
            if (eachFrame) eachFrame();
        }
        return seconds;
    }
    ScoresItemPlayer* RowOf(int id) const {
        for (const engine::Ref<ScoresItem>& row : window->Page()->PageItems()) {
            // Rows of another kind fail the cast and are passed over; nullptr means that no player
            // row has this id.
            auto* player = dynamic_cast<ScoresItemPlayer*>(row.Get());
            if (player != nullptr && player->Player().Id() == id) return player;
        }
        return nullptr;
    }
    // A row without a score reads as -1, which keeps it apart from a real score of 0. The row has
    // to offer ICanHazScore.
    static int ScoreOf(const ScoresItem* row) { return dynamic_cast<const ICanHazScore*>(row)->Score().value_or(-1); }
    // Not the opposite of Unlocked: a window with just some of its controls held fails both, so a
    // partial lock is caught either way.
    bool Locked() const {
        return !window->btnOk->Activated() && !window->btnShare->Activated() && !window->ItemToMove()->UiItem()->enabled() &&
               !window->scrollableArea->backgroundUIItem->enabled();
    }
    bool Unlocked() const {
        return window->btnOk->Activated() && window->btnShare->Activated() && window->ItemToMove()->UiItem()->enabled() &&
               window->scrollableArea->backgroundUIItem->enabled();
    }

    ScoresAnimationController* window = nullptr;
};

LeaderboardDelta Climb(const char* time, const char* area, LeaderboardItem from, LeaderboardItem to, Animation animation) {
    return LeaderboardDelta(std::string(time), area, from, to, animation);
}

// [A 1, B 2, own 3, C 4, D 5, E 6], climbed from 5.
TEST_F(ClimbWindowTest, TheOwnRowTravelsPastDThenCAndEndsInItsNewSlot) {
    const Json stats = {{"week", {{"world", Leaf("World", Board(6, 3))}}}};
    const int ownScore = 1000 - kOwnId;
    ASSERT_TRUE(Open(stats, Climb("week", "world", {5, 900}, {3, ownScore}, Animation::ChangePlace)));
    ScoresItem* own = window->ItemToMove();
    auto* travel = window->changingPlaceAnimation.Get();
    std::vector<int> places;
    for (const engine::Ref<ScoresItem>& row : window->Page()->PageItems()) places.push_back(row->Place());
    EXPECT_EQ(places, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    // Slots count from 0, so place 5 is slot 4. The list starts as A, B, C, D, own, E, with C and
    // D each a place higher than on the finished board.
    EXPECT_EQ(window->Page()->PageItems()[4].Get(), own) << "the own row starts in slot 4";
    EXPECT_EQ(ScoreOf(own), 900);
    // Taken before the play, as the spot where the own row must end: place 3 is slot 2.
    const engine::Vector3 slot2 = travel->initTransforms[2].pos;
    EXPECT_TRUE(Locked());

    // Who the own row overtook, in order, as the places change hands.
    std::vector<std::string> passed;
    int lastOwnPlace = own->Place();
    int highestScore = 0;
    const float seconds = PlayToEnd([&] {
        highestScore = std::max(highestScore, ScoreOf(own));
        // Only a frame in which the own place changed can show an overtaking.
        if (own->Place() == lastOwnPlace) return;
        lastOwnPlace = own->Place();
        for (int id : {104, 105}) {
            // The overtaken row now stands right below the own one. Going from 5 to 4 puts D, id
            // 105, on 5; going from 4 to 3 puts C, id 104, on 4. Both places have to change in the
            // same frame for this to be seen.
            if (RowOf(id)->Place() == own->Place() + 1 && (passed.empty() || passed.back() != std::to_string(id))) {
                passed.push_back(std::to_string(id));
            }
        }
        // The final call comes after the controls are released, so the lock is expected only while
        // the animation still runs.
        if (window->IsAnimating()) {
            EXPECT_TRUE(Locked());
        }
    });
    EXPECT_EQ(passed, (std::vector<std::string>{"105", "104"})) << "D, then C";
    // The tolerance of 0.1 seconds is five frames.
    EXPECT_NEAR(seconds, 4.3f, 0.1f);
    EXPECT_EQ(own->Place(), 3);
    EXPECT_EQ(ScoreOf(own), ownScore);
    // The highest score of all frames is kept, since a count that overshoots and then falls back
    // would look right at the end.
    EXPECT_LE(highestScore, ownScore);
    EXPECT_EQ(own->transform()->localPosition(), slot2);
    EXPECT_EQ(RowOf(105)->Place(), 5);
    EXPECT_EQ(RowOf(104)->Place(), 4);
    // The overtaken rows must come to rest exactly in the slots of their new places, D in slot 4
    // and C in slot 3.
    EXPECT_EQ(RowOf(105)->transform()->localPosition(), travel->initTransforms[4].pos);
    EXPECT_EQ(RowOf(104)->transform()->localPosition(), travel->initTransforms[3].pos);
    EXPECT_FALSE(own->CollisionHandler()->gameObject()->activeSelf());
    EXPECT_TRUE(Unlocked());
}

TEST_F(ClimbWindowTest, FromFarBelowTheOwnRowStartsInTheLastSlot) {
    const Json stats = {{"week", {{"world", Leaf("World", Board(26, 3))}}}};
    // There is no slot for place 100 among 26 rows, so the own row takes the last slot, 25, but
    // still shows 100. The rows from 4 to 26 close the gap and show 3 to 25.
    ASSERT_TRUE(Open(stats, Climb("week", "world", {100, 0}, {3, 0}, Animation::ChangePlace)));
    const auto& rows = window->Page()->PageItems();
    EXPECT_EQ(rows.back().Get(), window->ItemToMove());
    EXPECT_EQ(window->ItemToMove()->Place(), 100);
    EXPECT_EQ(rows[2]->Place(), 3) << "the row below the own one moved up a slot and a place";
    EXPECT_EQ(rows[24]->Place(), 25);
}

// A logged-in network that keeps what it was asked to post.
class PostingService : public SocialService {
public:
    bool IsLoggedIn() const override { return true; }
    bool IsInitialized() const override { return true; }
    SocialPlatform Platform() const override { return SocialPlatform::Vkontakte; }
    void Post(const std::string& text, std::shared_ptr<engine::Texture2D> picture) override {
        posts.push_back(text);
        // Stays true once a post has carried a picture.
        pictured = pictured || picture != nullptr;
    }
    // Being logged in is not announced by itself; the hub learns of it through this event.
    void ReportLogin() { LoginSucceed.Invoke(this); }
    std::vector<std::string> posts;
    bool pictured = false;
};

// The share posts the place gained, with a picture of the screen, to the network logged in.
TEST_F(ClimbWindowTest, TheSharePostsThePlacesGainedWithAPictureOfTheScreen) {
    Localizer::Load({{"lblStatsFriends", "Friends"},
                     {"lblWeeklyAwardArea", "Weekly tournament: %%0"},
                     {"WeeklyAwardAreaWorld", "World"},
                     {"textSharePlaceIncrease", "I climbed %%0 places!"}});
    auto* hub = engine::GameObject::Create("Social")->AddComponent<SocialSettings>();
    auto service = std::make_unique<PostingService>();
    // The hub takes ownership on the next line, so the plain pointer is kept here to report the
    // login and read the posts later.
    PostingService* network = service.get();
    hub->AddService(std::move(service));
    // A frame passes before the login is reported, so the hub has had its chance to start
    // listening.
    Frames(1);
    network->ReportLogin();

    const Json stats = {{"week", {{"world", Leaf("World", Board(6, 3))}}}};
    ASSERT_TRUE(Open(stats, Climb("week", "world", {5, 900}, {3, 1000 - kOwnId}, Animation::ChangePlace)));
    // The share button is held while the climb plays, so the share comes after its end.
    PlayToEnd();
    window->SharePlaceIncrease();
    // The picture and the post are given two frames after the call to arrive.
    Frames(2, kDt);
    // From place 5 to 3 makes 2 places. Comparing the whole list also rules out a second post.
    EXPECT_EQ(network->posts, std::vector<std::string>{"I climbed 2 places!"});
    EXPECT_TRUE(network->pictured);
}

// The own row is the last row of its list: 12 → 9, score 1000 → 1500.
TEST_F(ClimbWindowTest, CountingShowsTheNextPlaceAtOnceAndNeverPassesTheNewScore) {
    Json rows = Board(9, 9);
    // Row 8 is the own one, ninth of nine; its score on the board is made to agree with the new
    // score in the change.
    rows[8]["score"] = 1500;
    const Json stats = {{"week", {{"world", Leaf("World", rows)}}}};
    ASSERT_TRUE(Open(stats, Climb("week", "world", {12, 1000}, {9, 1500}, Animation::TransitionNumbers)));
    ScoresItem* own = window->ItemToMove();
    EXPECT_EQ(own->Place(), 12);
    EXPECT_EQ(ScoreOf(own), 1500) << "the score shows the new value until the counting begins";
    // The list starts at the top although the own row is at the bottom, so the scroll to it is
    // part of the measured time.
    EXPECT_EQ(window->scrollableArea->Value(), 0.0f);

    std::vector<int> placesShown;
    int highestScore = 0;
    const float seconds = PlayToEnd([&] {
        if (placesShown.empty() || placesShown.back() != own->Place()) placesShown.push_back(own->Place());
        // Before the counting the row shows 1500, and those frames are left out: sampling begins
        // when the score has left 1500 or a second place has been seen.
        if (ScoreOf(own) != 1500 || placesShown.size() > 1) highestScore = std::max(highestScore, ScoreOf(own));
    });
    // Each place in between has to be shown once, with none skipped and none repeated.
    EXPECT_EQ(placesShown, (std::vector<int>{12, 11, 10, 9}));
    EXPECT_NEAR(seconds, 7.3f, 0.1f);
    EXPECT_EQ(ScoreOf(own), 1500);
    EXPECT_LE(highestScore, 1500);
    EXPECT_TRUE(Unlocked());
}

TEST_F(ClimbWindowTest, TheSecondCountingFrameAlreadyShowsElevenAfterTheScroll) {
    Json rows = Board(9, 9);
    const Json stats = {{"week", {{"world", Leaf("World", rows)}}}};
    ASSERT_TRUE(Open(stats, Climb("week", "world", {12, 0}, {9, 0}, Animation::TransitionNumbers)));
    // Two seconds go by before the counting, and the added step is its first frame, which still
    // shows 12. The next frame must show 11 without waiting out a full interval.
    For(2.0f + kDt, kDt);
    EXPECT_EQ(window->ItemToMove()->Place(), 12);
    Frames(1, kDt);
    EXPECT_EQ(window->ItemToMove()->Place(), 11);
}

TEST_F(ClimbWindowTest, TheTitleNamesTheLeaderboardAndTheWorldFrameIsShorter) {
    auto* layout = window->layoutToBeResized.Get();
    // Measured once, before any Init. The same window is set up again for each case, so the
    // shortening must start from these values and not add up: after the world's 85 the city is
    // back at full height.
    const engine::Vector3 max = layout->GetMaxBounds();
    const engine::Vector3 position = layout->transform()->localPosition();
    struct Case {
        const char* time;
        const char* area;
        Json leaf;
        std::string title;
        float shortened;
    };
    const Json friends = Board(3, 2);
    // A city board adds the leaf's name on a second line, or Unknown when the leaf has none.
    // Friends have no time and take their own label alone.
    const Case cases[] = {
        {"week", "world", Leaf("World", Board(3, 2)), "Weekly tournament: World", 85.0f},
        {"week", "city", Leaf("London", Board(3, 2)), "Weekly tournament: City\nLondon", 0.0f},
        {"week", "city", {{"leaderBoard", Board(3, 2)}}, "Weekly tournament: City\nUnknown", 0.0f},
        {nullptr, "friends", Json(), "Friends", 0.0f},
    };
    for (const Case& c : cases) {
        // Without a time there is nothing to find in the stats; the rows then come from the
        // friends list.
        const Json stats = c.time ? Json{{c.time, {{c.area, c.leaf}}}} : Json::object();
        LeaderboardDelta change(c.time ? std::optional<std::string>(c.time) : std::nullopt, c.area, {4, 0}, {2, 0},
                                Animation::ChangePlace);
        ASSERT_TRUE(window->Init(&stats, &friends, change)) << c.area;
        EXPECT_EQ(window->leaderboardArea->text(), c.title);
        EXPECT_EQ(layout->GetMaxBounds().y, max.y - c.shortened) << c.area;
        // The layout moves down by half of what its top loses: for the world, 85 off the top and
        // 42.5 off the position.
        EXPECT_EQ(layout->transform()->localPosition().y, position.y - c.shortened / 2.0f) << c.area;
        Frames(1);
    }
}

TEST_F(ClimbWindowTest, ASetUpWithoutRowsOrOwnRowPlaysNothing) {
    // An own place of 0 makes a board without the own row, so there is nothing to move and Init
    // must refuse.
    const Json withoutOwn = {{"week", {{"world", Leaf("World", Board(4, 0))}}}};
    const auto change = Climb("week", "world", {4, 0}, {2, 0}, Animation::ChangePlace);
    EXPECT_FALSE(window->Init(&withoutOwn, nullptr, change));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ScoresAnimationController.Init: scoresPage.HighlightedItem == null"));

    LeaderboardDelta friendsClimb(std::nullopt, "friends", {4, 0}, {2, 0}, Animation::ChangePlace);
    EXPECT_FALSE(window->Init(&withoutOwn, nullptr, friendsClimb)) << "no friends rows";

    // With leagues on, leaderBoard has to be an object with one list for each league, and Init
    // takes the list of the player's own league.
    Leagues::isEnabled = true;
    ProfileInfo::League = League::Gold;
    const Json plainList = {{"week", {{"world", Leaf("World", Board(4, 2))}}}};
    EXPECT_FALSE(window->Init(&plainList, nullptr, change)) << "leagues on: no list keyed by league";
    const Json silverOnly = {{"week", {{"world", {{"name", "World"}, {"leaderBoard", {{"silver", Board(4, 2)}}}}}}}};
    EXPECT_FALSE(window->Init(&silverOnly, nullptr, change)) << "no list for the gold league";
    // The same change is accepted once a gold list exists, so the two refusals above came from the
    // lists alone.
    const Json gold = {{"week", {{"world", {{"name", "World"}, {"leaderBoard", {{"gold", Board(4, 2)}}}}}}}};
    EXPECT_TRUE(window->Init(&gold, nullptr, change));
}

TEST_F(ClimbWindowTest, AWindowHiddenMidwayUnlocksAndPlaysAgainWhenReopened) {
    const Json stats = {{"week", {{"world", Leaf("World", Board(6, 3))}}}};
    const auto change = Climb("week", "world", {5, 0}, {3, 0}, Animation::ChangePlace);
    ASSERT_TRUE(Open(stats, change));
    // Two seconds lie well inside the journey of 4.3, and the next line makes sure that the window
    // is hidden while it plays.
    For(2.0f, kDt);
    ASSERT_TRUE(window->IsAnimating());
    // Hiding alone must end the animation and release the controls, with no call to stop it.
    window->gameObject()->SetActive(false);
    EXPECT_FALSE(window->IsAnimating());
    EXPECT_TRUE(Unlocked());

    // Stopping again after the hiding must do no harm to the next opening.
    window->StopAnimations();
    ASSERT_TRUE(Open(stats, change));
    EXPECT_TRUE(Locked());
    // The full time shows that the climb starts over instead of playing only the rest.
    EXPECT_NEAR(PlayToEnd(), 4.3f, 0.1f);
    EXPECT_EQ(window->ItemToMove()->Place(), 3);
    // Setting the window up twice must not leave the first set-up's page behind as a third.
    EXPECT_EQ(engine::FindObjectsOfType<ScoresPage>(true).size(), 2u) << "the box's friends page and the window's";
}

}  // namespace
