/*
 * Exercises ThirdPartyAdsManager with fake networks: how settings sections reach them by key, how
 * priority orders them, and how an interstitial passes from a failed network to the next before
 * the caller's continuation runs. Sections arrive through the static SetupService and are kept in
 * receivedSettings, so they may come before a manager exists. The manager starts its networks when
 * its object becomes active, so the tests fill an inactive object and then switch it on. Ads are
 * then shown through static calls that act on the one manager in charge.
 */
#include "src/services/third_party_ads_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/game_object.h"
#include "src/data/profile_info.h"
#include "src/installers/links_installer.h"
#include "tests/data/support/options_fixture.h"
#include "tests/data/support/profile_scope.h"
#include "tests/testing/value_scope.h"
#include "tests/services/support/fake_ads_service.h"

namespace {

using engine::LogLevel;
using kr_test::FakeAdsService;

class ThirdPartyAdsManagerTest : public kr_test::OptionsTest {
protected:
    kr_test::ProfileScope profile;  // first made, last gone: the profile the tests change goes back
    // A run starts with no ads sections received; the tests' sections go when they end.
    kr_test::ValueScope<decltype(ThirdPartyAdsManager::receivedSettings)> keepSettings{ThirdPartyAdsManager::receivedSettings};
    ThirdPartyAdsManagerTest() {
        ThirdPartyAdsManager::receivedSettings.clear();
        LinksInstaller::Install();
        // While the battle tutorial is pending, Show skips the ads and continues at once, so it
        // counts as done unless a test says otherwise.
        ProfileInfo::accomplishedTutorials[Tutorials::battleTutorial] = true;
    }

    // A manager over networks of these keys, in this order.
    ThirdPartyAdsManager* Manager(const std::vector<std::string>& keys) {
        engine::GameObject* object = engine::GameObject::Create("Ads");
        // Keys and the services list must be complete when the manager wakes; on an active object
        // it would wake inside AddComponent.
        object->SetActive(false);
        auto* manager = object->AddComponent<ThirdPartyAdsManager>();
        for (const std::string& key : keys) {
            auto* network = object->AddComponent<FakeAdsService>();
            network->parsingKey = key;
            manager->services.emplace_back(network);
            networks.push_back(network);
        }
        object->SetActive(true);
        return manager;
    }

    static void Place(FakeAdsService* network, AdsShowingMode mode, int priority = 10) {
        network->Setup({priority, mode});
    }

    std::vector<FakeAdsService*> networks;
    int continued = 0;
};

TEST_F(ThirdPartyAdsManagerTest, EachSectionGoesToTheFirstNetworkOfItsKeyOrIsReported) {
    Manager({"Other", "PartnerAds", "PartnerAds"});
    ASSERT_TRUE(Load(document));

    // Two networks share the key PartnerAds; the section goes to the first of them, and the second
    // stays without settings.
    ASSERT_EQ(networks[1]->setups.size(), 1u);
    EXPECT_TRUE(networks[2]->setups.empty());
    // No network has the key EngineAds, which gives the warning, yet the free days in that section
    // are still taken over.
    EXPECT_TRUE(log.ContainsPart(LogLevel::Warning, "doesn't match received settings key \"EngineAds\"!"));
    EXPECT_FALSE(log.ContainsPart(LogLevel::Warning, "\"PartnerAds\""));
    // "EngineAds" carries the free days; "PartnerAds", read after it, has none and keeps them.
    EXPECT_EQ(GameData::adsFreeDaysQuantity, 2);
}

TEST_F(ThirdPartyAdsManagerTest, SettingsThatCameBeforeTheManagerReachItsNetworksWhenItWakes) {
    // No manager exists yet, so the section waits in receivedSettings until the one made below
    // wakes.
    ThirdPartyAdsManager::SetupService("PartnerAds", Json::parse(R"({"afterBattle": true, "priority": 3})"));
    Manager({"PartnerAds"});
    ASSERT_EQ(networks[0]->setups.size(), 1u);
    EXPECT_EQ(networks[0]->Settings().Priority, 3);
    EXPECT_EQ(networks[0]->Settings().ShowingMode, AdsShowingMode::AfterBattle);
}

TEST_F(ThirdPartyAdsManagerTest, SettingsReadBoolsAndNumbersAndLogTheRest) {
    struct Case {
        const char* settings;
        AdsShowingMode mode;
        std::int32_t priority;
        int errors;
    };
    // The modes are bit flags: before and after battle together make 3, and all three places make
    // Everywhere. A number counts as true unless it is 0, and a missing priority becomes 10. The
    // text "yes" costs one error and leaves its own flag off, while beforeBattle is still read.
    const Case cases[] = {
        {R"({})", AdsShowingMode::Nowhere, 10, 0},
        {R"({"beforeBattle": true, "afterBattle": 1, "onQuit": 0, "priority": 2})", static_cast<AdsShowingMode>(3), 2, 0},
        {R"({"beforeBattle": 1, "afterBattle": true, "onQuit": true})", AdsShowingMode::Everywhere, 10, 0},
        {R"({"onQuit": "yes", "beforeBattle": true})", AdsShowingMode::BeforeBattle, 10, 1},
    };
    for (const Case& c : cases) {
        log.Clear();
        const auto parsed = ThirdPartyAdsService::AdsSettings::Parse(Json::parse(c.settings));
        EXPECT_EQ(parsed.ShowingMode, c.mode) << c.settings;
        EXPECT_EQ(parsed.Priority, c.priority) << c.settings;
        EXPECT_EQ(log.Count(LogLevel::Error), c.errors) << c.settings;
    }
}

TEST_F(ThirdPartyAdsManagerTest, FreeDaysThatAreNoNumberKeepTheirValueWithALine) {
    GameData::adsFreeDaysQuantity = 4;
    ThirdPartyAdsManager::SetupService("EngineAds", Json::parse(R"({"freeAdsDays": "many"})"));
    EXPECT_EQ(GameData::adsFreeDaysQuantity, 4);
    EXPECT_TRUE(log.ContainsPart(LogLevel::Error, "\"freeAdsDays\" is not a number"));
    ThirdPartyAdsManager::SetupService("EngineAds", Json::parse(R"({"freeAdsDays": 6.0})"));
    EXPECT_EQ(GameData::adsFreeDaysQuantity, 6);
}

TEST_F(ThirdPartyAdsManagerTest, ShowFallsBackByPriorityAndContinuesOnce) {
    Manager({"EngineAds", "PartnerAds", "Other"});
    // A lower number is asked first: PartnerAds at 5, then EngineAds at 20. Other has the lowest,
    // 1, but is set for OnQuit and so is no candidate after a battle.
    Place(networks[0], AdsShowingMode::AfterBattle, 20);
    Place(networks[1], AdsShowingMode::Everywhere, 5);
    Place(networks[2], AdsShowingMode::OnQuit, 1);
    const auto closed = [this] { ++continued; };

    ThirdPartyAdsManager::Show(AdsShowingMode::AfterBattle, closed);
    EXPECT_TRUE(ThirdPartyAdsManager::IsShowing());
    EXPECT_TRUE(log.Contains(LogLevel::Log, "Show Ads PartnerAds"));
    ASSERT_EQ(networks[1]->interstitials, 1);
    EXPECT_EQ(networks[0]->interstitials, 0);
    networks[1]->EndInterstitial(false);  // a load failure: the next candidate is asked
    ASSERT_EQ(networks[0]->interstitials, 1);
    EXPECT_EQ(continued, 0);
    networks[0]->EndInterstitial(false);
    networks[0]->EndInterstitial(true);  // a second report of the network reaches nobody
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(ThirdPartyAdsManager::IsShowing());

    ThirdPartyAdsManager::Show(AdsShowingMode::BeforeBattle, closed);
    // Only PartnerAds covers this place. Its first report ends the showing and raises the count
    // from 1 to 2; the repeat changes nothing.
    networks[1]->EndInterstitial(true);  // clicked, then dismissed
    networks[1]->EndInterstitial(true);
    EXPECT_EQ(continued, 2);
    EXPECT_EQ(networks[0]->interstitials, 1);
}

TEST_F(ThirdPartyAdsManagerTest, NoCandidateOrThePendingBattleTutorialContinuesAtOnce) {
    Manager({"EngineAds"});
    // A network that was never given settings is offered for no place, so the callback runs inside
    // Show.
    ThirdPartyAdsManager::Show(AdsShowingMode::OnQuit, [this] { ++continued; });
    EXPECT_EQ(continued, 1);
    EXPECT_TRUE(log.ContainsPart(LogLevel::Warning, "showingServices.Count = 0 for targetPlace OnQuit. Skip showing ads!"));

    Place(networks[0], AdsShowingMode::Everywhere);
    ProfileInfo::accomplishedTutorials[Tutorials::battleTutorial] = false;
    ThirdPartyAdsManager::Show(AdsShowingMode::OnQuit, [this] { ++continued; });
    EXPECT_EQ(continued, 2);
    EXPECT_EQ(networks[0]->interstitials, 0);
    EXPECT_FALSE(ThirdPartyAdsManager::IsShowing());
}

TEST_F(ThirdPartyAdsManagerTest, NetworksThatFailToStartAreDroppedAndEqualPrioritiesKeepSceneOrder) {
    ProfileInfo::adsServicesByPriority = true;
    engine::GameObject* object = engine::GameObject::Create("Ads");
    object->SetActive(false);
    auto* manager = object->AddComponent<ThirdPartyAdsManager>();
    for (const char* key : {"Broken", "First", "Second"}) {
        auto* network = object->AddComponent<FakeAdsService>();
        network->parsingKey = key;
        network->initializes = std::string(key) != "Broken";
        manager->services.emplace_back(network);
        networks.push_back(network);
    }
    object->SetActive(true);
    ASSERT_EQ(manager->services.size(), 2u);
    // With adsServicesByPriority on, the name asked for does not decide. First and Second have
    // equal priorities, so the earlier one on the object wins, and networks[1] is the one keyed
    // First.
    EXPECT_EQ(ThirdPartyAdsManager::GetServiceWithName("Second"), networks[1]);

    // A later manager removes its object; the first stays in charge.
    engine::Ref<engine::GameObject> later = engine::GameObject::Create("Later");
    later->AddComponent<ThirdPartyAdsManager>();
    Frames(1);
    EXPECT_FALSE(later);
    EXPECT_EQ(ThirdPartyAdsManager::Instance(), manager);
    int terminations = 0;
    // The networks' own counters go with their object, so terminations are counted in a local of
    // the test. The dropped network is not hooked up, hence 2.
    networks[1]->terminations = &terminations;
    networks[2]->terminations = &terminations;
    engine::Object::Destroy(object);
    Frames(1);
    EXPECT_EQ(terminations, 2);
    EXPECT_EQ(ThirdPartyAdsManager::Instance(), nullptr);
}

}  // namespace
