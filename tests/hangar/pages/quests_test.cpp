// The daily quests page from its template: the badge of new and claimable quests with the hashes
// kept across runs, the cards of the quests, the whole set's claim button and the day's timer.
#include "src/hangar/pages/quests_page.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/prefs.h"
#include "platform/engine/resources.h"
#include "platform/ui/text_mesh.h"
#include "src/core/clock.h"
#include "src/core/dispatcher.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/gui/containers/factory.h"
#include "src/gui/widgets/activated_up_down_button.h"
#include "src/gui/widgets/indicator.h"
#include "src/gui/widgets/progress_bar.h"
#include "src/hangar/pages/quests_button.h"
#include "src/hangar/pages/quests_item_quest.h"
#include "src/installers/links_installer.h"
#include "src/startup/localizer.h"
#include "tests/testing/engine_fixture.h"

namespace {

// Feeds quest sets to the page as the server would and reads back the badge number, the cards and
// the timer. A set goes into the profile, an event tells the page, and the page counts unseen
// quests by comparing their hashes with those saved when it was last shown. Claimable rewards are
// added to the same number, which the quests button displays. Expiry times are given around this
// moment, so a test moves either a quest's end or the game clock to make it run out.
constexpr double kNow = 1.7e9;  // Unix seconds

// By default a quest that is running, unpaid and at 0 of 3. It is done when progress reaches
// amount, and it can be claimed while it is done, unpaid and not past its end.
Json Task(int action, std::int64_t end, int progress = 0, int amount = 3, bool paid = false) {
    return {{"action", action}, {"expirationTime", end}, {"progress", progress}, {"amount", amount},
            {"isRewardReceived", paid},
            {"reward", {{"base", {{"value", 100}, {"currency", "Silver"}}}, {"vip", {{"value", 2}, {"currency", "Gold"}}}}}};
}

// The set has an end and a paid flag of its own, apart from those of its quests.
Json Set(Json tasks, std::int64_t end, bool paid = false) {
    return {{"expirationTime", end}, {"value", 10}, {"currency", "Gold"}, {"isRewardReceived", paid}, {"tasks", std::move(tasks)}};
}

class QuestsTest : public kr_test::EngineTest {
protected:
    QuestsTest() {
        LinksInstaller::Install();
        engine::Resources::SetRoot(KR_SOURCE_DIR "/content/resources");
        // Lives in the test's own data directory and is made before the page, which saves its
        // quest hashes there.
        prefs = std::make_unique<engine::Prefs>(dataDir.Path());
        ProfileInfo::LoadDefaults();
        // The game clock is set 31536000 seconds, 365 days of 86400, below kNow, while the quests'
        // ends are on kNow's own scale. A clock set to plain kNow would be a year ahead of them,
        // and every quest would have expired.
        GameData::SetCurrentTimeStamp(kNow - 31536000.0);
        Localizer::Load({{"qstWin", "Win %%0"}, {"qstMove", "Drive %%0 km"}, {"qstFly", "Fly %%0 km"}});
        page = engine::Instantiate(*engine::Resources::Load<engine::ObjectTemplate>("Ugrastan/GUIPrefabs/Hangar/Quests"))
                   ->GetComponent<QuestsPage>();
        // Sent after the page exists, so that it can hear it.
        Dispatcher::SendLocalEvent(EventId::AfterHangarInit);
    }
    // One test switches to the flying title, and the title is a static that would stay for the
    // tests after it.
    ~QuestsTest() override { GameData::SetCurrentGame(Game::Ugrastan); }

    void Receive(const Json& set) {
        // The dictionary is replaced before the event is sent, because the listeners read it while
        // the event runs.
        ProfileInfo::questsDict = set;
        Dispatcher::SendLocalEvent(EventId::ProfileInfoLoadedFromServer);
    }
    void ShowPage() {
        // Showing the page is what marks its quests as seen and saves their hashes. It is hidden
        // again so that the next set arrives with the page closed.
        page->SetActive(true);
        page->SetActive(false);
    }
    std::vector<QuestsItemQuest*> Cards() const {
        std::vector<QuestsItemQuest*> cards;
        for (const Factory::Entry& entry : page->factory->Items()) cards.push_back(dynamic_cast<QuestsItemQuest*>(entry.Get()));
        return cards;
    }

    // A quests button with its badge, woken after its references are set.
    static QuestsButton* MakeButton() {
        engine::GameObject* object = engine::GameObject::Create("btnQuests");
        object->SetActive(false);
        auto* button = object->AddComponent<QuestsButton>();
        button->questsIndicator = engine::GameObject::Create("Badge")->AddComponent<Indicator>();
        button->questsIndicator->lblValue = engine::GameObject::Create("lblValue")->AddComponent<ui::TextMesh>();
        object->SetActive(true);
        return button;
    }

    std::unique_ptr<engine::Prefs> prefs;
    QuestsPage* page = nullptr;
};

TEST_F(QuestsTest, NewQuestsCountUntilThePageWasShownAndANewDayCountsAgain) {
    const auto end = static_cast<std::int64_t>(kNow) + 3600;
    QuestsButton* button = MakeButton();

    Receive(Set({Task(13, end), Task(18, end), Task(16, end)}, end));
    EXPECT_EQ(QuestsPage::CachedBadgeNumber(), 3);
    EXPECT_EQ(button->questsIndicator->lblValue->text(), "3");
    ShowPage();
    EXPECT_EQ(QuestsPage::CachedBadgeNumber(), 0);
    EXPECT_FALSE(button->questsIndicator->gameObject()->activeSelf()) << "a badge below 1 is hidden";

    // The same quests with the same ends give the same hashes, so nothing is new.
    Receive(Set({Task(13, end), Task(18, end), Task(16, end)}, end));
    EXPECT_EQ(QuestsPage::CachedBadgeNumber(), 0) << "the saved hashes outlive the page";
    // Only the ends move, by one day of 86400 seconds. The end is part of the hash, so the same
    // three actions count as three new quests.
    Receive(Set({Task(13, end + 86400), Task(18, end + 86400), Task(16, end + 86400)}, end + 86400));
    EXPECT_EQ(QuestsPage::CachedBadgeNumber(), 3);

    QuestsButton* late = MakeButton();
    EXPECT_EQ(late->questsIndicator->lblValue->text(), "3") << "a later button shows the last number";
}

TEST_F(QuestsTest, AQuestBeyondTheSavedHashesCountsAsNewAndAJunkStoreAsNoHashes) {
    const auto end = static_cast<std::int64_t>(kNow) + 3600;
    Receive(Set({Task(13, end), Task(18, end), Task(16, end)}, end));
    ShowPage();
    // Three hashes are saved and four quests arrive. The first three match, and the fourth has
    // nothing to be compared with, so it counts as 1.
    Receive(Set({Task(13, end), Task(18, end), Task(16, end), Task(19, end)}, end));
    EXPECT_EQ(QuestsPage::CachedBadgeNumber(), 1);

    // Valid JSON of the wrong kind. It is read as no hashes at all, so both quests of the next set
    // are new.
    prefs->SetString(QuestsPage::SavedQuestHashesKey, "{\"not\": \"a list\"}");
    Receive(Set({Task(13, end), Task(18, end)}, end));
    EXPECT_EQ(QuestsPage::CachedBadgeNumber(), 2);
}

TEST_F(QuestsTest, ClaimableRewardsCountWhileTheirQuestRunsAndTheSetsOnceAllArePaid) {
    const auto end = static_cast<std::int64_t>(kNow) + 3600;
    const auto past = static_cast<std::int64_t>(kNow) - 10;
    // The first quest is done but past its end, the second is done and running, the third is at 1
    // of 3. After the showing none is new, which leaves the second one's reward: 1.
    Receive(Set({Task(13, past, 3, 3), Task(18, end, 3, 3), Task(16, end, 1, 3)}, end));
    ShowPage();
    EXPECT_EQ(QuestsPage::CachedBadgeNumber(), 1) << "the done quest past its time counts nothing";
    page->SetActive(true);
    std::vector<QuestsItemQuest*> cards = Cards();
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_FALSE(cards[0]->btnReceiveReward->Activated());
    EXPECT_TRUE(cards[1]->btnReceiveReward->Activated());
    EXPECT_FALSE(cards[2]->btnReceiveReward->Activated());
    EXPECT_FALSE(page->btnReceiveAllQuestsReward->Activated());

    page->SetActive(false);
    // The first quest gets a later end and so a new hash, the fourth has no saved hash, and the
    // whole set can be claimed as every quest is paid: 1 + 1 + 1 = 3. The second and third add
    // nothing, since progress and the paid flag are not part of the hash.
    Receive(Set({Task(13, end, 3, 3, true), Task(18, end, 3, 3, true), Task(16, end, 3, 3, true), Task(8, end, 3, 3, true)}, end));
    EXPECT_EQ(QuestsPage::CachedBadgeNumber(), 3) << "the whole set, the first quest renewed and a fourth";
    page->SetActive(true);
    EXPECT_TRUE(page->btnReceiveAllQuestsReward->Activated());
    EXPECT_EQ(QuestsPage::CachedBadgeNumber(), 1) << "the whole set, every quest seen";

    page->SetActive(false);
    // Two hours on, past the set's end of one hour, so neither the button nor the badge offers it
    // any longer.
    GameData::SetCurrentTimeStamp(kNow - 31536000.0 + 7200);
    page->SetActive(true);
    EXPECT_FALSE(page->btnReceiveAllQuestsReward->Activated()) << "the set has expired";
    EXPECT_EQ(QuestsPage::CachedBadgeNumber(), 0);
}

TEST_F(QuestsTest, ADriveQuestShowsKilometresAndFliesInTheFlyingTitle) {
    const auto end = static_cast<std::int64_t>(kNow) + 3600;
    for (const bool flying : {false, true}) {
        GameData::SetCurrentGame(flying ? Game::Vyndral : Game::Ugrastan);
        // 5500 metres are cut to 5 whole kilometres, but the progress keeps its fraction: 2.5 of 5
        // gives the 0.5 below, where 2500 of 5500 would give about 0.45.
        Receive(Set({Task(6, end, 2500, 5500)}, end));
        page->SetActive(true);
        const std::vector<QuestsItemQuest*> cards = Cards();
        ASSERT_EQ(cards.size(), 1u);
        EXPECT_EQ(cards[0]->Quest()->Amount(), 5);
        EXPECT_FLOAT_EQ(cards[0]->progressBar->Percentage(), 0.5f);
        EXPECT_EQ(cards[0]->info->text(), flying ? "Fly 5 km" : "Drive 5 km");
        page->SetActive(false);
    }
}

TEST_F(QuestsTest, TheTimerCountsOnToTheNextDayOnceTheBoundaryHasPassed) {
    // The boundary lies 10 seconds back, so a day is added: 86400 - 10 = 86390 seconds to the next
    // one.
    ProfileInfo::nextDayServerTime = kNow - 10;
    page->SetActive(true);
    EXPECT_EQ(page->timer->text(), Clock::GetTimerString(86390, false));
    ProfileInfo::nextDayServerTime = kNow + 75;
    // The page was already drawn when the boundary moved, so the new time appears with the tick.
    Dispatcher::SendLocalEvent(EventId::TimerTick);
    EXPECT_EQ(page->timer->text(), Clock::GetTimerString(75, false));
}

TEST_F(QuestsTest, AQuestHashIsTheSameOnEveryRun) {
    const KR::Models::Quest quest(Task(13, 1700000000), 0);
    // A fixed value, because hashes are saved between runs: if the same quest hashed differently,
    // quests already seen would come back as new.
    EXPECT_EQ(QuestsPage::GetQuestHash(&quest), "3051758097");
    EXPECT_FALSE(QuestsPage::GetQuestHash(nullptr).has_value());
}

TEST_F(QuestsTest, ASetThatIsNoObjectGivesNoQuestsAndBadgeZero) {
    Receive(Json::array({1, 2}));
    EXPECT_EQ(QuestsPage::CachedBadgeNumber(), 0);
    EXPECT_FALSE(page->Model()->Quests().has_value());
    const auto end = static_cast<std::int64_t>(kNow) + 3600;
    // With no quests in it the set has none unpaid, so its claim button is on while the badge
    // stays at 0.
    Receive(Set(Json::array(), end));
    page->SetActive(true);
    EXPECT_EQ(QuestsPage::CachedBadgeNumber(), 0);
    EXPECT_TRUE(page->btnReceiveAllQuestsReward->Activated()) << "an empty set, unpaid and running";
}

}  // namespace
