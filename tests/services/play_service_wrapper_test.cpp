/*
 * Feeds successive silver and gold totals to PlayServiceWrapper::LogBalanceChange and reads back
 * the event increments that a fake events service recorded. The wrapper keeps the last totals in
 * static optionals and turns later calls into differences, with the event ids looked up in
 * ServiceSettings. Because those totals, the current game and the current events service are
 * shared by the whole process, the fixture clears or installs them before a test and puts them
 * back after it.
 */
#include "src/services/play_service_wrapper.h"

#include <memory>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/application.h"
#include "platform/sdk/play_games.h"
#include "platform/sdk/play_games_events.h"
#include "src/data/profile_info.h"
#include "src/progression/achievements.h"
#include "src/progression/achievements_ids.h"
#include "src/data/game_titles.h"
#include "src/services/service_settings.h"
#include "tests/testing/engine_fixture.h"
#include "tests/testing/value_scope.h"

namespace {

using engine::LogLevel;
using Key = ServiceSettingsKeys::Field;
using Increments = std::vector<std::pair<std::string, std::uint32_t>>;

class BalanceEvents : public kr_test::EngineTest {
protected:
    // Each test starts a run: no totals known yet.
    BalanceEvents() {
        // The value scopes are members, so they are built before this body runs and hold the
        // totals from before the reset.
        PlayServiceWrapper::previousSilver.reset();
        PlayServiceWrapper::previousGold.reset();
        sdk::PlayGamesEvents::SetCurrent(&playGames);
        settings = engine::GameObject::Create("Settings")->AddComponent<ServiceSettings>();
        settings->services = {{ServiceSettingsKeys::Service::PlayService,
                               {{Key::GettingSilverEventKey, "silver+"},
                                {Key::SpendingSilverEventKey, "silver-"},
                                {Key::GettingGoldEventKey, "gold+"},
                                {Key::SpendingGoldEventKey, "gold-"}}}};
    }
    ~BalanceEvents() override {
        // The fake is a member and dies after this body, so the static pointer to it has to be
        // cleared here.
        sdk::PlayGamesEvents::SetCurrent(nullptr);
        GameTitles::SetCurrentGame(m_game);
    }

    const Game m_game = GameTitles::CurrentGame();
    kr_test::ValueScope<std::optional<std::int32_t>> keepSilver{PlayServiceWrapper::previousSilver};
    kr_test::ValueScope<std::optional<std::int32_t>> keepGold{PlayServiceWrapper::previousGold};
    sdk::FakePlayGamesEvents playGames;
    ServiceSettings* settings = nullptr;
};

TEST_F(BalanceEvents, ChangesIncrementTheirEventsByTheDifferenceAfterTheFirstTotals) {
    // With no earlier totals there is no difference to report, so this call only sets the starting
    // point.
    PlayServiceWrapper::LogBalanceChange(1000, 0);
    EXPECT_TRUE(playGames.increments.empty());
    PlayServiceWrapper::LogBalanceChange(750, 0);
    EXPECT_EQ(playGames.increments, (Increments{{"silver-", 250}}));
    // A known zero is a balance: its next change is reported.
    PlayServiceWrapper::LogBalanceChange(750, 100);
    // One call can report both currencies: silver goes from 750 to 900 and gives 150 gained, gold
    // from 100 to 40 and gives 60 spent.
    PlayServiceWrapper::LogBalanceChange(900, 40);
    EXPECT_EQ(playGames.increments, (Increments{{"silver-", 250}, {"gold+", 100}, {"silver+", 150}, {"gold-", 60}}));
}

TEST_F(BalanceEvents, StoreBuildsAndSignedOutUsersReportNothing) {
    playGames.signedIn = false;
    PlayServiceWrapper::LogBalanceChange(1000, 10);
    PlayServiceWrapper::LogBalanceChange(500, 10);
    EXPECT_TRUE(playGames.increments.empty());

    playGames.signedIn = true;
    // The user is signed in now, so the silence below comes from the game title alone.
    GameTitles::SetCurrentGame(Game::UgrastanAmazon);
    PlayServiceWrapper::LogBalanceChange(1000, 10);
    PlayServiceWrapper::LogBalanceChange(500, 10);
    EXPECT_TRUE(playGames.increments.empty());
}

// A signed-out user is signed in through the achievements component first; a failed sign-in is
// logged with the totals and remembers nothing.
TEST_F(BalanceEvents, ASignedOutUserIsSignedInThroughTheAchievementsFirst) {
    playGames.signedIn = false;
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    auto owned = std::make_unique<sdk::FakePlayGames>();
    sdk::FakePlayGames* service = owned.get();
    sdk::PlayGames::Set(std::move(owned));
    const bool tutorialDone = ProfileInfo::accomplishedTutorials[Tutorials::battleTutorial];
    ProfileInfo::accomplishedTutorials[Tutorials::battleTutorial] = true;
    // A destructor does the clean-up because a failed ASSERT leaves the test body early, and this
    // state is static.
    struct Restore {
        bool tutorialDone;
        ~Restore() {
            ProfileInfo::accomplishedTutorials[Tutorials::battleTutorial] = tutorialDone;
            sdk::PlayGames::Set(nullptr);
            engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
            AchievementsIds::Reset();
        }
    } restore{tutorialDone};
    engine::GameObject::Create("Achievements")->AddComponent<Achievements>();
    Frames(1);
    ASSERT_NE(Achievements::Instance(), nullptr);

    service->signInSucceeds = false;
    PlayServiceWrapper::LogBalanceChange(300, 7);
    Frames(2);
    EXPECT_EQ(service->signIns, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Cant LogBalanceChange silver: 300, gold: 7 because social authentication failed!"));
    service->signInSucceeds = true;
    // The failed try does not block later ones: this call starts a second sign-in.
    PlayServiceWrapper::LogBalanceChange(1000, 10);
    Frames(2);
    EXPECT_EQ(service->signIns, 2);
    // The totals the sign-in reported are the ones the next change starts from.
    playGames.signedIn = true;
    // Cleared so that only the last call counts: 1000 to 900 gives 100 silver spent, and gold
    // unchanged at 10 gives no event.
    playGames.increments.clear();
    PlayServiceWrapper::LogBalanceChange(900, 10);
    EXPECT_EQ(playGames.increments, (Increments{{"silver-", 100}}));
}

TEST_F(BalanceEvents, MissingSettingsAreLoggedAndTheSecondSettingsObjectRemovesItself) {
    // Drops the last field listed, SpendingGoldEventKey. The gold drop from 10 to 5 is still sent
    // as 5, with an error logged for the id.
    settings->services[0].fields.pop_back();
    PlayServiceWrapper::LogBalanceChange(10, 10);
    PlayServiceWrapper::LogBalanceChange(10, 5);
    EXPECT_EQ(playGames.increments, (Increments{{"", 5}}));
    EXPECT_TRUE(log.ContainsPart(LogLevel::Error, "no field SpendingGoldEventKey"));
    EXPECT_EQ((*settings)[ServiceSettingsKeys::Service::Steam], nullptr);
    EXPECT_TRUE(log.ContainsPart(LogLevel::Error, "no service Steam"));

    engine::Ref<engine::GameObject> later = engine::GameObject::Create("Later");
    later->AddComponent<ServiceSettings>();
    Frames(1);
    EXPECT_EQ(ServiceSettings::Services(), settings);
    EXPECT_FALSE(later);
}

}  // namespace
