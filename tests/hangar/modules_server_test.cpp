// The module shop and window against an in-process devserver on a driven clock: buying a level,
// its delivery by gold, by the timer and for a watched video, what the purchase report keeps when
// the selection moves during the buy, and the answers that change nothing.
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/ui/ui_item.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/upward_link.h"
#include "src/data/profile_info.h"
#include "src/data/records/vehicle_upgrades.h"
#include "src/data/user_vehicle.h"
#include "src/gui/pages/message_box.h"
#include "platform/ui/text_mesh.h"
#include "src/gui/widgets/price_renderer.h"
#include "src/data/game_catalogues.h"
#include "src/hangar/delta_bars_module.h"
#include "src/hangar/hangar_module_window.h"
#include "src/hangar/purchase_analytics.h"
#include "src/installers/links_installer.h"
#include "src/services/base/analytics_buying_parameters.h"
#include "src/services/base/analytics_event_parameters.h"
#include "src/startup/label_localization_agent.h"
#include "src/startup/localizer.h"
#include "tests/hangar/shops_rig.h"
#include "tests/hangar/support/texts_loaded.h"
#include "tests/server/support/server_fixture.h"
#include "tests/services/support/fake_ads_service.h"
#include "tools/devserver/dev_clock.h"

namespace {

using Kind = devserver::Fault::Kind;

// The key of the profile on the server. Seeding, the client's own id and each look into the
// server's store have to use the same string, or the test would read another profile.
constexpr const char* kModulesDevice = "module-shop-device";

// Stands in for the analytics. Events are kept as text for searching, while purchases are kept
// whole so that single properties can be compared.
class ModulePurchases : public PurchaseAnalytics {
public:
    void LogEvent(const AnalyticsEventParameters& event) override { events.push_back(event.ToString()); }
    void LogBuying(const AnalyticsBuyingParameters& purchase) override { purchases.push_back(purchase); }
    std::vector<std::string> events;
    std::vector<AnalyticsBuyingParameters> purchases;
};

class ModulesServerTest : public kr_test::ServerTest {
protected:
    // Starts the server, loads a seeded profile into the client, installs vehicle 1 and opens the
    // armory. The fakes are linked after the general installer has run, so that they are what the
    // links hold when the shop reports or asks for a text.
    void SetUp() override {
        LinksInstaller::Install();
        UpwardLink<StartupServices>::Install(&texts);
        UpwardLink<PurchaseAnalytics>::Install(&analytics);
        StartServer();
        // The starting sums are 50000 silver and 100 gold; the sums expected in the tests are
        // worked out from these.
        server->SeedProfile(kModulesDevice, 50000, 100);
        ProfileInfo::SetAppGuid(kModulesDevice);
        gameData->ReceiveServerData();
        // The profile arrives over the network, so the clock is driven until it is there. What
        // follows writes into the received profile and would be overwritten if it ran earlier.
        ASSERT_TRUE(Pump([] { return GameData::ServerDataReceived(); }));
        ProfileInfo::SetImportantUpdate(false);
        (*ProfileInfo::vehicleUpgrades)[1] = std::make_shared<VehicleUpgrades>(1, 0, std::nullopt, ModuleType::None, 0.0, 0, 0);
        ProfileInfo::SetInstalledVehicle(1);
        // A network with a video, as the profile names it.
        network = kr_test::PlaceVideoAds().network;
        // Listening starts before the shop opens, so an event sent during the opening would be
        // recorded too and would fail the exact comparisons of the log.
        for (const EventId id : kHeard) Dispatcher::Subscribe(id, {this, &ModulesServerTest::Heard}, Dispatcher::NORMAL_PRIORITY);
        engine::GameObject::Create("MessageBox")->AddComponent<MessageBox>();
        MessageBox::shown.Add({this, &ModulesServerTest::Shown});
        rig.emplace(runtime);
        rig->Open("Armory");
        window = HangarModuleWindow::Instance();
        ASSERT_NE(window, nullptr);
    }
    // The subscriptions and links point to this fixture. They are undone before the base class
    // takes the server and the engine down, so that no late event reaches a dead object.
    void TearDown() override {
        for (const EventId id : kHeard) Dispatcher::Unsubscribe(id, {this, &ModulesServerTest::Heard});
        MessageBox::shown.Remove({this, &ModulesServerTest::Shown});
        UpwardLink<PurchaseAnalytics>::Install(nullptr);
        UpwardLink<StartupServices>::Install(nullptr);
        ServerTest::TearDown();
    }

    // The two kinds of payload are brought to one form. A delivery gives the vehicle id and the
    // module type, for example 1 and armour; a payload with a single number leaves the second
    // place at 0. A payload of any other kind is not recorded.
    void Heard(EventId id, EventInfo* info) {
        if (const auto* payload = dynamic_cast<EventInfo_U*>(info)) {
            heard.push_back({id, payload->objects[0].AsInt(), payload->objects[1].AsInt()});
        } else if (const auto* payload = dynamic_cast<EventInfo_I*>(info)) {
            heard.push_back({id, payload->int1, 0});
        }
    }
    void Shown(const MessageBox::Data& message) { messages.push_back(message.text); }

    // Returns copies of the requests sent to exactly this path. The server's list grows over the
    // whole test, so counts taken here include earlier steps.
    std::vector<devserver::DevServer::Received> Received(const std::string& path) const {
        std::vector<devserver::DevServer::Received> found;
        for (auto& request : server->ReceivedRequests()) {
            if (request.path == path) found.push_back(request);
        }
        return found;
    }
    // Hands the button's item straight to the window's handler. A hidden or disabled button can
    // therefore be clicked as well, which some tests use on purpose.
    void Click(const engine::Ref<engine::GameObject>& button) { window->OnClick(button->GetComponent<ui::UIItem>()); }
    // Waits until the hangar no longer holds back for an answer. The second pump has a condition
    // that cannot come true; it just lets some time pass for late effects, so its result is not
    // looked at.
    void Answered() {
        ASSERT_TRUE(Pump([&] { return !rig->hangar->isWaitingForSaving; }));
        Pump([] { return false; }, 10);
    }
    // Both clocks on by `seconds`, the client's a second at a frame.
    void Pass(int seconds) {
        devserver::AdvanceClock(seconds);
        runtime.RunFrames(seconds, 1.0f);
    }
    std::shared_ptr<VehicleUpgrades> Vehicle1() const { return ProfileInfo::vehicleUpgrades->at(1); }
    nlohmann::ordered_json StoredVehicle1() { return server->StoredData(kModulesDevice)["Tanks"]["1"]; }
    // Leaves armour bought and on its way at level 0. It needs enough silver and no other module
    // pending, or the final check fails.
    void BuyArmour() {
        rig->modules->SelectModule(ModuleType::Armor);
        Click(window->btnBuy);
        Answered();
        ASSERT_EQ(Vehicle1()->awaitedModule, ModuleType::Armor);
    }

    struct HeardEvent {
        EventId id;
        std::int32_t first;
        std::int32_t second;
        bool operator==(const HeardEvent&) const = default;
    };
    // One list serves both subscribing and unsubscribing, so an event added here is also released
    // in TearDown.
    static constexpr EventId kHeard[] = {EventId::ModuleBought, EventId::ModuleReceived};
    kr_test::TextsLoaded texts;
    ModulePurchases analytics;
    kr_test::FakeAdsService* network = nullptr;
    // Optional, because the rig can be built only in SetUp, after the server's data has arrived,
    // and not together with the fixture.
    std::optional<kr_test::ShopsRig> rig;
    HangarModuleWindow* window = nullptr;
    std::vector<HeardEvent> heard;
    std::vector<std::string> messages;
};

TEST_F(ModulesServerTest, ArmourIsBoughtThenDeliveredForGoldAndTheNextLevelOffered) {
    rig->modules->SelectModule(ModuleType::Armor);
    Click(window->btnBuy);
    // The second tap falls before any answer could be pumped, while the first purchase is still
    // open.
    Click(window->btnBuy);
    Answered();
    const auto buys = Received("/shop/buyModule");
    ASSERT_EQ(buys.size(), 1u) << "two taps, one post";
    // A search from the end that may match at position 0 only is a test for the beginning of the
    // text. What follows "application=" is left open.
    EXPECT_EQ(buys[0].body.rfind("tankId=1&module=Armor&application=", 0), 0u) << buys[0].body;
    // 50000 - 2500 = 47500. Server and client are checked separately, since the client must arrive
    // at the same sum from the answer.
    EXPECT_EQ(server->StoredMoney(kModulesDevice).silver, 47500);
    EXPECT_EQ(ProfileInfo::Silver(), 47500);
    EXPECT_EQ(Vehicle1()->awaitedModule, ModuleType::Armor);
    // The delivery takes half an hour. The five seconds of tolerance cover real time that passes
    // on the server while the test runs.
    EXPECT_NEAR(Vehicle1()->ModuleDeliveryRemainingTimeInSecondsFloat(), 1800.0f, 5.0f);
    EXPECT_EQ(heard, (std::vector<HeardEvent>{{EventId::ModuleBought, 0, 0}}));
    EXPECT_TRUE(window->deliverBox->activeSelf());
    EXPECT_FALSE(window->buyingBox->activeSelf());
    Click(window->btnBuy);
    EXPECT_EQ(messages, (std::vector<std::string>{Localizer::GetText("WaitForModule")}));
    // Still the one post from before: the tap was answered with a message on the client and did
    // not reach the server.
    EXPECT_EQ(Received("/shop/buyModule").size(), 1u);

    Pass(600);
    // 600 of 1800 seconds are gone, which leaves 20 minutes. 20 times 5/30 is 3.33, rounded up to
    // 4, so the gold falls from 100 to 96 after the delivery.
    EXPECT_EQ(window->btnDeliverPriceRenderer->Price()->value, 4) << "5/30 a minute for 20 minutes, rounded up";
    Click(window->btnDeliver);
    Answered();
    const auto deliveries = Received("/shop/deliverModule");
    ASSERT_EQ(deliveries.size(), 1u);
    EXPECT_EQ(deliveries[0].body.rfind("tankId=1&", 0), 0u) << deliveries[0].body;
    EXPECT_EQ(server->StoredMoney(kModulesDevice).gold, 96);
    EXPECT_EQ(Vehicle1()->GetModuleLevel(ModuleType::Armor), 1);
    EXPECT_EQ(Vehicle1()->awaitedModule, ModuleType::None);
    EXPECT_EQ(heard.back(), (HeardEvent{EventId::ModuleReceived, 1, static_cast<int>(ModuleType::Armor)}));
    EXPECT_TRUE(window->buyingBox->activeSelf());
    EXPECT_EQ(window->btnBuyPriceRenderer->Price()->value, 6000);
    EXPECT_EQ(UserVehicle(1, Vehicle1()).Armor(), 212.0f) << "the battle's vehicle takes its armour from here";

    // In total 600 + 1800 = 2400 seconds have now passed, well beyond the original ready time. A
    // timer left running would have raised the level to 2.
    Pass(1800);
    EXPECT_EQ(Vehicle1()->GetModuleLevel(ModuleType::Armor), 1) << "a delivered module's timer rings no more";
}

TEST_F(ModulesServerTest, TheTimerDeliversAtTheReadyTimeAndTheServerAgreesAfterASave) {
    BuyArmour();
    // The server's clock runs on in real time beside the driven one, so the ready time may lie up to
    // the set-up's real duration past the half hour.
    Pass(1805);
    EXPECT_EQ(Vehicle1()->GetModuleLevel(ModuleType::Armor), 1);
    EXPECT_EQ(Vehicle1()->awaitedModule, ModuleType::None);
    // The client raised the level by itself when its timer ran out. The server hears of it through
    // the save that follows and not through a delivery request.
    EXPECT_TRUE(Received("/shop/deliverModule").empty());
    bool saved = false;
    // The callback notes merely that an answer came and ignores whether it was a success; the
    // proof is the server's store read below.
    ProfileInfo::SaveToServer([&](Http::Response*, bool) { saved = true; });
    ASSERT_TRUE(Pump([&] { return saved; }));
    EXPECT_EQ(StoredVehicle1()["moduleLevels"]["Armor"], 1);
    EXPECT_EQ(StoredVehicle1()["awaitedModule"], "None");
}

TEST_F(ModulesServerTest, AFreeDeliveryRaisesTheLevelOnlyOnTheServersAcknowledgement) {
    BuyArmour();
    const devserver::Fault failures[] = {{Kind::Status0, 1000}, {Kind::Status0, 0}, {Kind::WrongSignature}, {Kind::BadJson}};
    // Requests pile up on the server over the rounds, so the number to wait for has to grow by one
    // each time.
    std::size_t posted = 0;
    for (const devserver::Fault& fault : failures) {
        server->SetFault("/ads/watching/finished", fault);
        Click(window->btnDeliverFree);
        // The fake network reports the video as watched to its end, which is what sets off the
        // post to the server.
        network->RaiseOnRewardedVideoFinished();
        ++posted;
        ASSERT_TRUE(Pump([&] { return Received("/ads/watching/finished").size() == posted; }));
        // A failed answer changes nothing that could be waited for, so a stretch of time is given
        // in which a wrong change would show.
        Pump([] { return false; }, 20);
        EXPECT_EQ(Vehicle1()->awaitedModule, ModuleType::Armor) << "a failed answer leaves the delivery pending";
        EXPECT_EQ(Vehicle1()->GetModuleLevel(ModuleType::Armor), 0);
    }
    // Each tap showed one video, a failed round included: a failure does not keep the player from
    // trying again.
    EXPECT_EQ(network->videos, static_cast<int>(posted));
    EXPECT_TRUE(std::none_of(heard.begin(), heard.end(), [](const HeardEvent& e) { return e.id == EventId::ModuleReceived; }));

    server->ClearFaults();
    Click(window->btnDeliverFree);
    network->RaiseOnRewardedVideoFinished();
    // Nothing has been pumped since the video ended, so the answer cannot have been handled yet. A
    // level raised here would mean that the client trusts the video alone.
    EXPECT_EQ(Vehicle1()->GetModuleLevel(ModuleType::Armor), 0) << "not before the answer";
    ASSERT_TRUE(Pump([&] { return Vehicle1()->GetModuleLevel(ModuleType::Armor) == 1; }));
    const auto finished = Received("/ads/watching/finished");
    // The four failed rounds and the good one make five posts.
    ASSERT_EQ(finished.size(), posted + 1);
    EXPECT_EQ(finished.back().fields.at("screen"), "delivery");
    EXPECT_EQ(StoredVehicle1()["moduleLevels"]["Armor"], 1);
    EXPECT_EQ(heard.back(), (HeardEvent{EventId::ModuleReceived, 1, static_cast<int>(ModuleType::Armor)}));

    Click(window->btnDeliverFree);
    // A video closed before its end goes to another path, and the screen it was started from is
    // named there too.
    network->RaiseOnRewardedVideoClosed();
    ASSERT_TRUE(Pump([&] { return Received("/ads/watching/canceled").size() == 1; }));
    EXPECT_EQ(Received("/ads/watching/canceled")[0].fields.at("screen"), "delivery");
}

TEST_F(ModulesServerTest, ThePurchaseReportKeepsWhatWasBoughtWhenTheSelectionMovesDuringTheBuy) {
    rig->modules->SelectModule(ModuleType::Armor);
    Click(window->btnBuy);
    // The selection moves while the purchase is still unanswered. A report built from the current
    // selection at the time of the answer would name the cannon; the price of 2500 and the type
    // must be those of the armour.
    rig->modules->SelectModule(ModuleType::Cannon);
    Answered();
    ASSERT_EQ(analytics.purchases.size(), 1u);
    EXPECT_EQ(analytics.purchases[0].GetId(), "1");
    EXPECT_EQ(analytics.purchases[0].GetPrice(), 2500);
    EXPECT_NE(analytics.purchases[0].GetType_().find("Armor"), std::string::npos) << analytics.purchases[0].GetType_();
}

TEST_F(ModulesServerTest, RequestsThatMustNotGoSendNothing) {
    BuyArmour();
    rig->modules->SelectModule(ModuleType::Cannon);
    // Armour is the module on its way, but the cannon is selected, so the delivery button must not
    // pay for a module the player is not looking at.
    Click(window->btnDeliver);
    Pump([] { return false; }, 10);
    EXPECT_TRUE(Received("/shop/deliverModule").empty()) << "another module selected";

    // The pending armour is let through first. While it was on its way a buy would be refused for
    // that reason, and the next two refusals would prove nothing.
    Pass(1801);
    ProfileInfo::vehicleUpgrades->at(1)->ModuleLevels()[ModuleType::Engine] = 5;
    rig->modules->SelectModule(ModuleType::Engine);
    Click(window->btnBuy);
    // The single post counted here is the armour bought at the start.
    EXPECT_EQ(Received("/shop/buyModule").size(), 1u) << "at the top";

    // Just the client's silver is lowered; the server still holds far more. The refusal therefore
    // comes from the client's own check, before a post.
    ProfileInfo::silver = 100;
    // Emptied so that the one event expected below can be none other than the refusal for lack of
    // money.
    analytics.events.clear();
    rig->modules->SelectModule(ModuleType::Cannon);
    Click(window->btnBuy);
    EXPECT_EQ(Received("/shop/buyModule").size(), 1u) << "short money";
    ASSERT_EQ(analytics.events.size(), 1u);
    EXPECT_NE(analytics.events[0].find("Not Enough Money"), std::string::npos) << analytics.events[0];
}

TEST_F(ModulesServerTest, FailedAnswersChangeNeitherProfileNorStore) {
    // A broken answer to a purchase the server made leaves the server's store as it made it.
    const struct {
        devserver::Fault fault;
        // Tells whether the server made the purchase before its answer was spoiled. With a bad
        // signature or broken JSON it did, so its silver is not compared in those rounds.
        bool stored;
    } cases[] = {
        {{Kind::Status0, 3000}, false}, {{Kind::Status0, 0}, false}, {{Kind::Http502}, false},
        {{Kind::WrongSignature}, true},  {{Kind::BadJson}, true},
    };
    rig->modules->SelectModule(ModuleType::Armor);
    for (const auto& c : cases) {
        // Read anew in each round, because a round whose purchase was made lowers the sum for the
        // next.
        const std::int64_t stored = server->StoredMoney(kModulesDevice).silver;
        server->SetFault("/shop/buyModule", c.fault);
        messages.clear();
        Click(window->btnBuy);
        Answered();
        const int kind = static_cast<int>(c.fault.kind);
        EXPECT_EQ(Vehicle1()->awaitedModule, ModuleType::None) << kind;
        // The client must stay at its 50000 in all five cases, even where the server has already
        // taken the silver, as it may not act on an answer it cannot accept.
        EXPECT_EQ(ProfileInfo::Silver(), 50000) << kind;
        if (!c.stored) {
            EXPECT_EQ(server->StoredMoney(kModulesDevice).silver, stored) << kind;
        }
        ASSERT_EQ(messages.size(), 1u) << kind;
        // Code 3000 is the one case here whose message names a reason; for the others it is enough
        // that exactly one message appears.
        if (c.fault.code == 3000) {
            EXPECT_EQ(messages[0], Localizer::GetText("ApplicationError", std::array{std::string("ShopNotEnoughMoney")}));
        }
        // Dismisses the box, so that the next round starts with none open and its message can be
        // counted afresh.
        MessageBox::Instance()->OnButtonPushed(nullptr);
    }
    // No purchase event may have gone out in any round, or listeners would show a module on its
    // way that the profile does not have.
    EXPECT_TRUE(heard.empty());
}

TEST_F(ModulesServerTest, TheWindowShowsTheNextLevelItsGroupsTextsAndTheFreeButton) {
    // With a top level of 12 the cannon has room for all three groups of texts that the table
    // below goes through.
    GameCatalogues::vehicleInfos->at(1)->moduleUpgradesMaxLevel[ModuleType::Cannon] = 12;
    const struct {
        std::int32_t level;
        const char* shownLevel;
        const char* title;
        // The label shows the level to be bought, so 5 reads "6" and 6 reads "7", but it stops at
        // the top, where 12 stays "12". The title changes group between levels 6 and 7, and at the
        // top the installed mark replaces the buying box.
        bool installed;
    } levels[] = {{5, "6", "Module_Cannon1_Name", false}, {6, "7", "Module_Cannon2_Name", false}, {12, "12", "Module_Cannon3_Name", true}};
    rig->modules->SelectModule(ModuleType::Cannon);
    for (const auto& c : levels) {
        Vehicle1()->ModuleLevels()[ModuleType::Cannon] = c.level;
        // The level was written straight into the profile without an event, so the window has to
        // be told to redraw.
        window->UpdateElements();
        EXPECT_EQ(window->LevelLabelAgent()->LocString(), Localizer::GetText("lblModuleLevel", std::array{std::string(c.shownLevel)}))
            << c.level;
        EXPECT_EQ(window->lblTitle->text(), Localizer::GetText(c.title)) << c.level;
        EXPECT_EQ(window->btnInstalled->activeSelf(), c.installed) << c.level;
        EXPECT_EQ(window->buyingBox->activeSelf(), !c.installed) << c.level;
        EXPECT_FALSE(window->deliverBox->activeSelf()) << c.level;
    }

    // This title's texts have keys ending in "LK". The title is set back afterwards, so the
    // remaining steps run under Ugrastan again.
    GameData::SetCurrentGame(Game::Lokmara);
    rig->modules->SelectModule(ModuleType::Tracks);
    window->UpdateElements();
    EXPECT_EQ(window->lblTitle->text(), Localizer::GetText("Module_Tracks1_NameLK"));
    EXPECT_EQ(window->lblDescription->text(), Localizer::GetText("Module_Tracks1_DescriptionLK"));
    GameData::SetCurrentGame(Game::Ugrastan);

    // Both fields are set before the buy, so the window finds them when the delivery begins and
    // can offer the video.
    ProfileInfo::mustToShowBtnModuleDeliveryForAdsViewing = true;
    ProfileInfo::timeToShowBtnModuleDeliveryForAdsViewing = 3600;
    BuyArmour();
    EXPECT_TRUE(window->btnDeliverFree->activeSelf());
    // The free button and the description take turns: whenever one is shown in these steps, the
    // other is hidden.
    EXPECT_FALSE(window->lblDescription->gameObject()->activeSelf());
    rig->modules->SelectModule(ModuleType::Cannon);
    EXPECT_FALSE(window->btnDeliverFree->activeSelf()) << "offered only for the module on its way";
    EXPECT_TRUE(window->lblDescription->gameObject()->activeSelf());
}

TEST_F(ModulesServerTest, TheBarsShowTheNextLevelsGainAndNoneAtTheTopOrForTheInstalledVehicle) {
    const DeltaBarsModule* bars = DeltaBarsModule::Instance();
    ASSERT_NE(bars, nullptr);
    DeltaProgressBar* armour = bars->armorBar.Get();
    rig->modules->SelectModule(ModuleType::Armor);
    EXPECT_TRUE(armour->IsRealDelta());
    // The first value is the vehicle as it is and the second what the next level would give, a
    // gain of 12. The same 212 is the armour a battle vehicle has after the delivery in the first
    // test.
    EXPECT_EQ(armour->PrimaryValue(), 200.0f);
    EXPECT_EQ(armour->SecondaryValue(), 212.0f);
    EXPECT_GT(armour->PrimaryMax(), 0.0f);

    Vehicle1()->ModuleLevels()[ModuleType::Armor] = 5;
    // Selecting the module again makes the bars recalculate, since the level was changed behind
    // their back. At level 5 there is no next level, so no bar may show a gain.
    rig->modules->SelectModule(ModuleType::Armor);
    for (const auto& [parameter, bar] : bars->Bars()) EXPECT_FALSE(bar->IsRealDelta()) << static_cast<int>(parameter);

    rig->Open("VehicleShopWindow");
    // On the vehicle shop's page the bars compare the selected vehicle with the installed one.
    // Vehicle 1 against itself gives no difference in any bar.
    rig->vehicles->SelectItem(1);
    for (const auto& [parameter, bar] : bars->Bars()) EXPECT_FALSE(bar->IsRealDelta()) << static_cast<int>(parameter);
    rig->vehicles->SelectItem(2);
    // One differing bar is enough, as two vehicles may well agree in some of their parameters.
    EXPECT_TRUE(std::any_of(bars->Bars().begin(), bars->Bars().end(), [](const auto& bar) { return bar.second->IsRealDelta(); }));
}

}  // namespace
