// Cross-promotion offers against an in-process devserver, in driven time: the buttons follow the
// options and the profile's offer states, a press is reported once before the store page opens,
// the install check turns through the clicked offers, and the install data goes to the server once
// per device.
#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/application.h"
#include "platform/engine/device.h"
#include "platform/engine/game_object.h"
#include "platform/engine/resources.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/sdk/attribution.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/ui_item.h"
#include "src/core/dispatcher.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/hangar/money_icon.h"
#include "src/hangar/pages/game_offer.h"
#include "src/hangar/pages/kroval_apps_flyer_tracker_callbacks.h"
#include "src/hangar/pages/kroval_offers_manager.h"
#include "src/installers/links_installer.h"
#include "src/startup/localizer.h"
#include "tests/server/support/server_fixture.h"

namespace {

using Kroval::ButtonsPanel::PanelButton;
using Kroval::ButtonsPanel::VerticalPanel;
using Kroval::Offers::GameOfferButton;
using State = ProfileInfo::KrovalOffersStates;

// A phone that knows which packages are installed and records every query with its time.
class PackagesDevice : public engine::Device {
public:
    // The list is borrowed. It belongs to the fixture and must live as long as this device is
    // installed.
    explicit PackagesDevice(std::vector<std::pair<std::string, float>>* queries) : m_queries(queries) {}
    std::optional<std::string> PackageName() override { return std::nullopt; }
    std::optional<std::string> VersionName(std::string_view) override { return std::nullopt; }
    // The query is noted before it is answered, so packages that are not installed are recorded
    // too. The stamp is engine time, which lets a test measure the gap between two checks in
    // driven time.
    std::optional<bool> HasLaunchIntent(std::string_view packageId) override {
        m_queries->emplace_back(std::string(packageId), engine::Time::time());
        return installed.contains(std::string(packageId));
    }
    std::optional<LocaleParts> DefaultLocale() override { return std::nullopt; }

    std::set<std::string> installed;

private:
    std::vector<std::pair<std::string, float>>* m_queries;
};

std::shared_ptr<GameOffer> Offer(const std::string& id, bool enabled, int award = 50) {
    auto offer = std::make_shared<GameOffer>();
    offer->id = id;
    offer->enabled = enabled;
    offer->name = "Name of " + id;
    offer->bundleId = "com.krovalgames." + id;
    offer->url = "https://store.example/" + id;
    offer->award = ProfileInfo::Price::Gold(award);
    return offer;
}

class KrovalOffersServerTest : public kr_test::ServerTest {
protected:
    void SetUp() override {
        LinksInstaller::Install();
        StartServer();
        ProfileInfo::LoadDefaults();
        // Every test starts without offer states. One that needs them sets them before
        // MakeManager, and a state found later must come from what the test did.
        ProfileInfo::krovalOffers.clear();
        engine::Resources::SetRoot(KR_SOURCE_DIR "/content/resources");
        // The placeholders %%0 and %%1 receive colour marks and %%2 the name or the reward.
        // "%%0play %%1%%2" thus becomes "^CFFFFFFFFplay ^CFFB200FFName of dunmire" when inline
        // styling is on.
        Localizer::Load({{"lblKrovalGameOfferName", "%%0play %%1%%2"}, {"lblKrovalGameOfferReward", "%%0win %%1%%2"}});
        auto device = std::make_unique<PackagesDevice>(&queries_);
        device_ = device.get();
        engine::Device::Set(std::move(device));
    }
    void TearDown() override {
        // The device points at queries_, so it is taken out before the fixture's members are
        // destroyed. The offers are static data and would otherwise stay for the next test.
        engine::Device::Set(nullptr);
        GameData::gamesOffers.clear();
        ServerTest::TearDown();
    }

    // The main menu's column with its one button, and the manager on it.
    void MakeManager(std::vector<std::shared_ptr<GameOffer>> offers) {
        GameData::gamesOffers = std::move(offers);
        engine::GameObject* column = engine::GameObject::Create("OffersPanel");
        column->SetActive(false);
        panel_ = column->AddComponent<VerticalPanel>();
        engine::GameObject* last = engine::GameObject::Create("btnMoreGames");
        last->transform()->SetParent(column->transform());
        // The panel starts with btnMoreGames already listed, which gives the offer buttons
        // something to be inserted in front of.
        panel_->buttons.push_back(last->AddComponent<PanelButton>());
        manager_ = column->AddComponent<KrovalOffersManager>();
        manager_->buttonsPanel = panel_;
        manager_->buttonPrefab = engine::Resources::Load<engine::ObjectTemplate>("Ugrastan/GUIPrefabs/Hangar/GameOfferButton");
        manager_->sprCollectionData = engine::Resources::Load<ui::SpriteCollection>("Ugrastan/Atlases/GameOffers");
        column->SetActive(true);
        // No hangar is built in this fixture, so the event is sent by hand.
        Dispatcher::SendLocalEvent(EventId::AfterHangarInit);
    }
    // Null means that the manager made no button for the id. A button that exists but is hidden is
    // still returned, which is why the tests check activeSelf separately.
    GameOfferButton* Button(const std::string& id) const {
        const auto found = manager_->Buttons().find(id);
        return found != manager_->Buttons().end() ? found->second.Get() : nullptr;
    }
    // Fires the click event of the button's UIItem directly. The id must have a button.
    void Press(const std::string& id) { Button(id)->GetComponent<ui::UIItem>()->OnClick.Invoke(); }
    // Compares the whole path and counts from the start of the server. Requests answered with a
    // fault count as well, which the tests of failing requests rely on.
    int Requests(const std::string& path) const {
        int count = 0;
        for (const auto& request : server->ReceivedRequests()) count += request.path == path ? 1 : 0;
        return count;
    }
    // The packages asked about, in order.
    std::vector<std::string> Asked() const {
        std::vector<std::string> packages;
        for (const auto& [package, at] : queries_) packages.push_back(package);
        return packages;
    }
    // The condition is never true, so Pump runs its full number of steps. A step is 0.02 seconds
    // and the added 0.5 rounds to the nearest count: 1.1 seconds give 55 steps and 12.5 give 625.
    void Wait(float seconds) { Pump([] { return false; }, static_cast<int>(seconds / 0.02f + 0.5f)); }

    std::vector<std::pair<std::string, float>> queries_;
    PackagesDevice* device_ = nullptr;
    VerticalPanel* panel_ = nullptr;
    KrovalOffersManager* manager_ = nullptr;
};

TEST_F(KrovalOffersServerTest, EnabledOffersGetAButtonBeforeTheColumnsLastOne) {
    MakeManager({Offer("lokmara", true), Offer("zundrak", false), Offer("dunmire", true), Offer("no sprite", true),
                 Offer("unlisted", true), Offer("../player", true), Offer("..", true)});
    ASSERT_NE(Button("lokmara"), nullptr);
    ASSERT_NE(Button("dunmire"), nullptr);
    // Of the seven offers one is disabled, and four more get no button although they are enabled.
    // Only lokmara and dunmire are left.
    EXPECT_EQ(manager_->Buttons().size(), 2u);
    // Two offer buttons plus btnMoreGames. The offers keep the order of the list and the old
    // button stays last.
    ASSERT_EQ(panel_->buttons.size(), 3u);
    EXPECT_EQ(panel_->buttons[0]->gameObject(), Button("lokmara")->gameObject());
    EXPECT_EQ(panel_->buttons[1]->gameObject(), Button("dunmire")->gameObject());
    EXPECT_EQ(panel_->buttons[2]->gameObject()->name(), "btnMoreGames");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Sprite for game offer unlisted not found!"));
    // Ids that look like path steps are refused with their own message, not with the one about a
    // missing sprite.
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "\"../player\" is not usable"));
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "\"..\" is not usable"));
    EXPECT_EQ(Button("dunmire")->iconUp->CurrentSprite()->name, "dunmire");
    EXPECT_EQ(Button("dunmire")->lblGameName->text(), "^CFFFFFFFFplay ^CFFB200FFName of dunmire");
    EXPECT_TRUE(Button("dunmire")->moneyIcon->IsGold());
    EXPECT_TRUE(manager_->Queue().empty()) << "nothing was clicked";
}

TEST_F(KrovalOffersServerTest, AllDisabledGivesNoButtonAndNoLoop) {
    MakeManager({Offer("dunmire", false), Offer("lokmara", false)});
    EXPECT_TRUE(manager_->Buttons().empty());
    // Four seconds is longer than the three between two checks, so a loop that was running would
    // have had time for another turn.
    Wait(4.0f);
    EXPECT_TRUE(queries_.empty());
}

TEST_F(KrovalOffersServerTest, TheRewardRowShowsOnlyAPayingOfferAndItsColoursOnlyWithInlineStyling) {
    // One offer pays nothing and one pays 20000, so both states of the reward line show up in the
    // same column.
    MakeManager({Offer("dunmire", true, 0), Offer("lokmara", true, 20000)});
    EXPECT_FALSE(Button("dunmire")->rewardLine->activeSelf());
    GameOfferButton* paying = Button("lokmara");
    EXPECT_TRUE(paying->rewardLine->activeSelf());
    EXPECT_TRUE(paying->lblReward->text().starts_with("^CFFFFFFFFwin ^C"));
    paying->lblReward->SetInlineStyling(false);
    // The text is built again after the styling was switched off, and this time it must come out
    // without colour marks.
    paying->UpdateElements();
    // Only the first digits are compared, so the check does not depend on how 20000 is grouped.
    EXPECT_TRUE(paying->lblReward->text().starts_with("win 20")) << paying->lblReward->text();
}

TEST_F(KrovalOffersServerTest, TheProfileStatesHideInstalledOffersAndCheckClickedOnes) {
    // Set before the manager is made, because it acts on the states as it starts: Installed hides
    // the button, Clicked puts the id in the queue.
    ProfileInfo::krovalOffers = {{"dunmire", State::Installed}, {"lokmara", State::Clicked}};
    MakeManager({Offer("dunmire", true), Offer("lokmara", true)});
    EXPECT_FALSE(Button("dunmire")->gameObject()->activeSelf());
    EXPECT_TRUE(Button("lokmara")->gameObject()->activeSelf());
    // No frame has been pumped since the manager was made, so the query happened during start-up.
    // The installed offer is not asked about at all.
    EXPECT_EQ(Asked(), std::vector<std::string>{"com.krovalgames.lokmara"}) << "checked at once";

    ProfileInfo::krovalOffers.clear();
    // Clearing the map tells nobody. The event is what makes the manager read the states again.
    Dispatcher::SendLocalEvent(EventId::ProfileInfoLoadedFromServer);
    EXPECT_TRUE(Button("dunmire")->gameObject()->activeSelf()) << "a state gone shows the button again";
}

TEST_F(KrovalOffersServerTest, TwoClickedOffersNeitherInstalledAlternateEveryThreeSeconds) {
    ProfileInfo::krovalOffers = {{"dunmire", State::Clicked}, {"lokmara", State::Clicked}};
    MakeManager({Offer("dunmire", true), Offer("lokmara", true)});
    // Checks fall at about 0, 3, 6, 9 and 12 seconds. Stopping at 12.5 leaves room on both sides,
    // as the sixth would come at 15.
    Wait(12.5f);
    // The first is checked as it is queued, before the second joins the queue.
    ASSERT_EQ(queries_.size(), 5u);
    EXPECT_EQ(queries_[0].first, "com.krovalgames.dunmire");
    // The order is dunmire, dunmire, lokmara, dunmire, lokmara. At the first check dunmire is
    // alone, so it is at the front again for the second, and from then on the two take turns. Odd
    // indexes are therefore dunmire.
    for (std::size_t i = 1; i < queries_.size(); ++i) {
        EXPECT_EQ(queries_[i].first, i % 2 == 1 ? "com.krovalgames.dunmire" : "com.krovalgames.lokmara") << i;
        // The tolerance of 0.05 seconds is two and a half steps, enough for a check that lands a
        // frame early or late.
        EXPECT_NEAR(queries_[i].second - queries_[i - 1].second, 3.0f, 0.05f) << i;
    }
    // Neither package is installed on the device, so no install may be reported.
    EXPECT_EQ(Requests("/kroval/offers/install/dunmire") + Requests("/kroval/offers/install/lokmara"), 0);
}

TEST_F(KrovalOffersServerTest, AnIdWithoutButtonDropsAfterOneSecondAndTheLoopStops) {
    MakeManager({Offer("dunmire", true)});
    manager_->AddToQueue("ghost");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Log, "KrovalOffersManager::Check - STARTED"));
    // The unknown id leaves the queue at once, but the loop itself ends only after its one-second
    // pause. That is why the next step waits 1.1 seconds before looking for the stop message.
    EXPECT_TRUE(manager_->Queue().empty());
    Wait(1.1f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Log, "KrovalOffersManager::Check - STOPPED"));
    // The loop has to have stopped before this call, since the test is about starting it anew. The
    // check runs inside the call, and no frame is pumped before the query is read.
    manager_->AddToQueue("dunmire");
    EXPECT_EQ(Asked(), std::vector<std::string>{"com.krovalgames.dunmire"}) << "a new id starts the loop again";
}

TEST_F(KrovalOffersServerTest, APressIsReportedOnceThenTheStorePageOpensAndTheCheckStarts) {
    MakeManager({Offer("dunmire", true)});
    Press("dunmire");
    // The second press comes in the same frame, while the first request is still unanswered, and
    // must not send another.
    Press("dunmire");
    ASSERT_TRUE(Pump([this] { return !manager_->Queue().empty(); }));
    // Ten more steps give a second request time to arrive, so that the count of 1 means something.
    Wait(0.2f);
    EXPECT_EQ(Requests("/kroval/offers/click/dunmire"), 1);
    ASSERT_FALSE(engine::Application::OpenedURLs().empty());
    EXPECT_EQ(engine::Application::OpenedURLs().back(), "https://store.example/dunmire");
    EXPECT_EQ(Asked(), std::vector<std::string>{"com.krovalgames.dunmire"});
    // The states were empty at the start, so this entry was written as a result of the press.
    EXPECT_EQ(ProfileInfo::krovalOffers.at("dunmire"), State::Clicked) << "the server's answer";
}

TEST_F(KrovalOffersServerTest, AFailedPressOpensNothingAndMayBeRepeated) {
    server->SetFault("/kroval/offers/click/dunmire", {devserver::Fault::Kind::Status0, 1000});
    MakeManager({Offer("dunmire", true)});
    // Compared with the count before the press and not with zero, so addresses opened earlier do
    // not matter.
    const std::size_t opened = engine::Application::OpenedURLs().size();
    Press("dunmire");
    ASSERT_TRUE(Pump([this] { return Requests("/kroval/offers/click/dunmire") == 1; }));
    // Seeing the request on the server does not mean that the failure has reached the manager. The
    // wait lets it arrive, because a press during a pending request is ignored.
    Wait(0.2f);
    Press("dunmire");
    ASSERT_TRUE(Pump([this] { return Requests("/kroval/offers/click/dunmire") == 2; }));
    Wait(0.2f);
    EXPECT_EQ(engine::Application::OpenedURLs().size(), opened);
    EXPECT_TRUE(manager_->Queue().empty());
}

TEST_F(KrovalOffersServerTest, AnInstallReportThatFailsGoesToTheTailAndIsSentAgain) {
    // The server pays an install it saw clicked.
    bool clicked = false;
    // The click is reported without a manager or a button. The callback writes to a local
    // variable, so the test pumps until it has run.
    KrovalOffersManager::OfferClick("dunmire", [&clicked](bool ok) { clicked = ok; });
    ASSERT_TRUE(Pump([&clicked] { return clicked; }));
    // Set only after the click has been answered, since that answer writes to the same map.
    ProfileInfo::krovalOffers = {{"dunmire", State::Clicked}, {"lokmara", State::Clicked}};
    // Only dunmire is installed. Lokmara is there to show the order of the queue and stays in it
    // to the end.
    device_->installed = {"com.krovalgames.dunmire"};
    server->SetFault("/kroval/offers/install/dunmire", {devserver::Fault::Kind::Status0, 1000});
    MakeManager({Offer("dunmire", true), Offer("lokmara", true)});
    ASSERT_TRUE(Pump([this] { return log.Contains(engine::LogLevel::Log, "KrovalOffersManager::Check - Install request done, result = False"); }));
    // Dunmire was at the front when its report failed and now stands behind lokmara. It has not
    // been dropped.
    EXPECT_EQ(manager_->Queue(), (std::deque<std::string>{"lokmara", "dunmire"}));
    server->ClearFaults();
    // Lokmara's turn comes before the second try for dunmire, so more than one pause has to pass.
    // The limit of 400 steps is 8 seconds of driven time.
    ASSERT_TRUE(Pump([this] { return manager_->Queue().size() == 1; }, 400));
    EXPECT_EQ(manager_->Queue().front(), "lokmara");
    // One request that failed and one that succeeded. After the success the id has left the queue
    // and is not reported again.
    EXPECT_EQ(Requests("/kroval/offers/install/dunmire"), 2);
    EXPECT_EQ(ProfileInfo::krovalOffers.at("dunmire"), State::Installed);
    // The button is checked after the states are read again, and the test triggers that itself.
    Dispatcher::SendLocalEvent(EventId::ProfileInfoLoadedFromServer);
    EXPECT_FALSE(Button("dunmire")->gameObject()->activeSelf());
}

class ConversionDataTest : public kr_test::ServerTest {
protected:
    void SetUp() override {
        LinksInstaller::Install();
        StartServer();
        // The received data is held statically, so it is dropped before and after each test to
        // keep one test's data out of the next.
        KrovalAppsFlyerTrackerCallbacks::ForgetConversionData();
        sdk::Attribution::SetCurrent(&attribution_);
        engine::GameObject::Create("AppsFlyerTrackerCallbacks")->AddComponent<KrovalAppsFlyerTrackerCallbacks>();
    }
    void TearDown() override {
        // The service is a member of this fixture. Both static pointers are cleared before it is
        // destroyed.
        sdk::Attribution::SetCurrent(nullptr);
        sdk::Attribution::SetConversionDataReceiver(nullptr);
        KrovalAppsFlyerTrackerCallbacks::ForgetConversionData();
        ServerTest::TearDown();
    }
    // Pumps 20 steps so that requests under way can arrive, then returns every conversion body
    // since the server started, not only the new ones. A second call after one more send therefore
    // returns two.
    std::vector<std::string> Sent() {
        Pump([] { return false; }, 20);
        std::vector<std::string> bodies;
        for (const auto& request : server->ReceivedRequests()) {
            if (request.path == KrovalAppsFlyerTrackerCallbacks::kConversionPath) bodies.push_back(request.body);
        }
        return bodies;
    }
    void Event(EventId id) { Dispatcher::SendLocalEvent(id); }

    sdk::FakeAttribution attribution_;
};

TEST_F(ConversionDataTest, IsSentOnceAtTheFirstHangarEventAfterItArrived) {
    Event(EventId::AfterHangarInit);
    EXPECT_TRUE(Sent().empty()) << "no data yet";
    attribution_.ReceiveConversionData("af_status=Organic");
    Event(EventId::ProfileInfoLoadedFromServer);
    // Sent with no frame in between, so the first request cannot have been answered and the sent
    // mark cannot yet be what stops the second.
    Event(EventId::ProfileInfoLoadedFromServer);
    const std::vector<std::string> sent = Sent();
    ASSERT_EQ(sent.size(), 1u) << "one send at a time";
    // The value is form-encoded, so the "=" inside it becomes %3D. The "&" shows that more fields
    // follow.
    EXPECT_TRUE(sent[0].starts_with("conversionData=af_status%3DOrganic&")) << sent[0];
    EXPECT_EQ(prefs->GetInt(KrovalAppsFlyerTrackerCallbacks::kSentKey), 1);
    Event(EventId::AfterHangarInit);
    // The count covers the whole test, so 1 here means that this event sent nothing.
    EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(ConversionDataTest, AFailedSendIsTriedAgainAtTheNextEvent) {
    server->SetFault(KrovalAppsFlyerTrackerCallbacks::kConversionPath, {devserver::Fault::Kind::Status0, 1000});
    attribution_.ReceiveConversionData("data");
    Event(EventId::AfterHangarInit);
    // The faulted request reached the server and is counted, which is why the later success makes
    // it 2.
    EXPECT_EQ(Sent().size(), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "KrovalAppsFlyerTrackerCallbacks: error while sending conversion data."));
    // The mark is written only after a success. If it were set here, the next event would not try
    // again.
    EXPECT_EQ(prefs->GetInt(KrovalAppsFlyerTrackerCallbacks::kSentKey), 0);
    server->ClearFaults();
    Event(EventId::AfterHangarInit);
    EXPECT_EQ(Sent().size(), 2u);
    EXPECT_EQ(prefs->GetInt(KrovalAppsFlyerTrackerCallbacks::kSentKey), 1);
}

TEST_F(ConversionDataTest, ADeviceThatSentOnceNeverSendsAgain) {
    // Stands for an earlier run on this device. Data is delivered as well, so the mark is the only
    // reason for sending nothing.
    prefs->SetInt(KrovalAppsFlyerTrackerCallbacks::kSentKey, 1);
    attribution_.ReceiveConversionData("data");
    Event(EventId::AfterHangarInit);
    EXPECT_TRUE(Sent().empty());
}

}  // namespace
