// The shops against an in-process devserver: buying and installing a vehicle, renting and
// installing camouflages and decals, one post per click, money and garage changed only by the
// server's answer, failed or missing answers that change nothing, and answers that arrive after
// the selection moved or the hangar went away.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/upward_link.h"
#include "src/data/profile_info.h"
#include "src/data/records/vehicle_upgrades.h"
#include "src/gui/pages/message_box.h"
#include "src/gui/widgets/activated_up_down_button.h"
#include "src/gui/widgets/sale_sticker.h"
#include "src/hangar/purchase_analytics.h"
#include "src/installers/links_installer.h"
#include "src/services/base/analytics_buying_parameters.h"
#include "src/services/base/analytics_event_parameters.h"
#include "tests/hangar/shops_rig.h"
#include "tests/hangar/support/texts_loaded.h"
#include "tests/server/support/server_fixture.h"

namespace {

using Kind = devserver::Fault::Kind;
using Type = ActionBoxType;

// The same id seeds the server's profile and serves as the client's app guid, so both sides work
// on one profile.
constexpr const char* kDevice = "shop-test-device";

// Takes the place of the analytics link and keeps what the shops report. Events are stored as
// text, so a test can search them for a phrase.
class RecordedPurchases : public PurchaseAnalytics {
public:
    void LogEvent(const AnalyticsEventParameters& event) override { events.push_back(event.ToString()); }
    void LogBuying(const AnalyticsBuyingParameters& purchase) override { purchases.push_back(purchase); }
    std::vector<std::string> events;
    std::vector<AnalyticsBuyingParameters> purchases;
};

class ShopsServerTest : public kr_test::ServerTest {
protected:
    void SetUp() override {
        LinksInstaller::Install();
        // The links take plain pointers to members of this fixture, which is why TearDown installs
        // null in their place before the members are destroyed.
        UpwardLink<StartupServices>::Install(&texts);
        UpwardLink<PurchaseAnalytics>::Install(&analytics);
        StartServer();
        // The profile has to be seeded before ReceiveServerData, since the client takes its
        // starting money from the server; the assertion on 50000 below confirms that it arrived.
        server->SeedProfile(kDevice, 50000, 100);
        ProfileInfo::SetAppGuid(kDevice);
        gameData->ReceiveServerData();
        ASSERT_TRUE(Pump([] { return GameData::ServerDataReceived(); }));
        ProfileInfo::SetImportantUpdate(false);
        ASSERT_EQ(ProfileInfo::Silver(), 50000) << "the client starts from the stored money";
        // The stored garage of a new player, as the client's profile holds it.
        (*ProfileInfo::vehicleUpgrades)[1] = std::make_shared<VehicleUpgrades>(1, 0, std::nullopt, ModuleType::None, 0.0, 0, 0);
        ProfileInfo::SetInstalledVehicle(1);
        for (const EventId id : kHeard) Dispatcher::Subscribe(id, {this, &ShopsServerTest::Heard}, Dispatcher::NORMAL_PRIORITY);
        engine::GameObject::Create("MessageBox")->AddComponent<MessageBox>();
        MessageBox::shown.Add({this, &ShopsServerTest::Shown});
        // The rig is optional so that it can be built last, once the server data is in and the
        // listeners, message box and links are in place to catch what start-up causes.
        rig.emplace(runtime);
    }
    void TearDown() override {
        // The subscriptions point at this fixture, so they are removed with the same list and
        // handlers that SetUp used, before the base class tears down the rest.
        for (const EventId id : kHeard) Dispatcher::Unsubscribe(id, {this, &ShopsServerTest::Heard});
        MessageBox::shown.Remove({this, &ShopsServerTest::Shown});
        UpwardLink<PurchaseAnalytics>::Install(nullptr);
        UpwardLink<StartupServices>::Install(nullptr);
        ServerTest::TearDown();
    }

    // The cast result is used unchecked, so each event added to kHeard must carry an EventInfo_I
    // payload.
    void Heard(EventId id, EventInfo* info) { heard.emplace_back(id, dynamic_cast<EventInfo_I*>(info)->int1); }
    void Shown(const MessageBox::Data& message) { messages.push_back(message.text); }
    // Looks through everything heard since SetUp, regardless of order or repeats. The list is not
    // cleared between steps, so a negative check covers the whole test so far.
    bool WasHeard(EventId id, std::int32_t value) const {
        return std::find(heard.begin(), heard.end(), std::pair{id, value}) != heard.end();
    }

    std::vector<devserver::DevServer::Received> Received(const std::string& path) const {
        std::vector<devserver::DevServer::Received> found;
        for (auto& request : server->ReceivedRequests()) {
            // The path must match exactly. Copies are returned, in the order the server recorded
            // them.
            if (request.path == path) found.push_back(request);
        }
        return found;
    }
    // Until the shop's request is answered, and a few frames more so late requests would show.
    void Answered() {
        // Returns at once when no request is pending, so it must follow a press that has already
        // set the flag. A timeout here ends only this helper; the calling test goes on.
        ASSERT_TRUE(Pump([&] { return !rig->hangar->isWaitingForSaving; }));
        // The condition never holds, so Pump uses up its whole allowance of 10 and its false
        // result is ignored.
        Pump([] { return false; }, 10);
    }
    std::int64_t StoredSilver() { return server->StoredMoney(kDevice).silver; }
    // Searches in the same order as the rig's Press, so it reports on the button that a press
    // would click. It is null when the box in view has no active button.
    ActivatedUpDownButton* ShownButton() const {
        for (const engine::Ref<ui::UIItem>& button : rig->panel->buttons) {
            if (button && button->gameObject()->activeInHierarchy()) return button->gameObject()->GetComponent<ActivatedUpDownButton>();
        }
        return nullptr;
    }
    // The upgrades map itself may be null, so it is tested before the lookup.
    bool Owns(std::int32_t vehicleId) const {
        return ProfileInfo::vehicleUpgrades && ProfileInfo::vehicleUpgrades->contains(vehicleId);
    }
    // Vehicle 2 bought and installed through the vehicle shop.
    void BuyAndInstallVehicle2() {
        rig->Open("VehicleShopWindow");
        rig->vehicles->SelectItem(2);
        // The first press buys. Its answer turns the panel to the install box, so the second
        // press, made without a new selection, installs.
        rig->Press();
        Answered();
        rig->Press();
        Answered();
        ASSERT_EQ(ProfileInfo::InstalledVehicle(), 2);
    }

    static constexpr EventId kHeard[] = {EventId::VehicleBought, EventId::VehicleInstalled, EventId::CamouflageBought,
                                         EventId::StickerBought};
    kr_test::TextsLoaded texts;
    RecordedPurchases analytics;
    std::optional<kr_test::ShopsRig> rig;
    std::vector<std::pair<EventId, std::int32_t>> heard;
    std::vector<std::string> messages;
};

TEST_F(ShopsServerTest, AVehicleIsBoughtAndInstalledByTheServersAnswer) {
    rig->Open("VehicleShopWindow");
    rig->vehicles->SelectItem(2);
    ASSERT_EQ(rig->panel->CurType(), Type::Buy);
    rig->Press();
    // No frame runs between the two presses, so the second one arrives while the first request is
    // still pending and has to be ignored.
    rig->Press();
    // Nothing has been pumped since the press, so the answer cannot have been handled yet and
    // these checks see the state in between.
    EXPECT_EQ(ProfileInfo::Silver(), 50000) << "nothing is taken before the answer";
    EXPECT_FALSE(Owns(2));
    EXPECT_FALSE(ShownButton()->Activated()) << "locked while waiting";
    Answered();
    const auto posts = Received("/shop/buyTank");
    ASSERT_EQ(posts.size(), 1u) << "two clicks, one post";
    // rfind with position 0 tests for a prefix: the body must start with these fields, and what
    // follows is left open.
    EXPECT_EQ(posts[0].body.rfind("tankId=2&application=", 0), 0u) << posts[0].body;
    // 50000 less the price of 15000, checked on the client and in the server's store, so the two
    // must agree.
    EXPECT_EQ(ProfileInfo::Silver(), 35000);
    EXPECT_EQ(StoredSilver(), 35000);
    EXPECT_TRUE(Owns(2));
    EXPECT_TRUE(WasHeard(EventId::VehicleBought, 2));
    // Buying does not install: the panel moves on to the install box, and installing takes a post
    // of its own.
    EXPECT_EQ(rig->panel->CurType(), Type::Install);
    EXPECT_TRUE(ShownButton()->Activated());
    ASSERT_EQ(analytics.purchases.size(), 1u);
    EXPECT_EQ(analytics.purchases[0].GetId(), "2");
    EXPECT_EQ(analytics.purchases[0].GetPrice(), 15000);
    EXPECT_EQ(VehicleShop::VehicleInViewId(), 2) << "the answer's installed vehicle does not move the view";

    rig->Press();
    Answered();
    const auto installs = Received("/shop/installTank");
    ASSERT_EQ(installs.size(), 1u);
    EXPECT_EQ(installs[0].body.rfind("tankId=2&application=", 0), 0u);
    EXPECT_EQ(ProfileInfo::InstalledVehicle(), 2);
    EXPECT_TRUE(WasHeard(EventId::VehicleInstalled, 2));
    EXPECT_EQ(rig->panel->CurType(), Type::Installed);
    EXPECT_EQ(server->StoredData(kDevice)["CurrentTank"], 2);
}

TEST_F(ShopsServerTest, ASaleIsPaidAtItsDiscountedPrice) {
    // One point above the threshold of level 3, set before the vehicle is selected, so the panel
    // picks its box under the new level.
    ProfileInfo::SetExperience(ProfileInfo::ExperienceForLevel(3) + 1);
    rig->Open("VehicleShopWindow");
    rig->vehicles->SelectItem(3);
    ASSERT_EQ(rig->panel->CurType(), Type::Sale);
    rig->Press();
    Answered();
    // 22000 is left on both sides, so the client and the server charged the same discounted price.
    EXPECT_EQ(StoredSilver(), 50000 - 28000);
    EXPECT_EQ(ProfileInfo::Silver(), 50000 - 28000);
}

TEST_F(ShopsServerTest, CamouflagesAndDecalsAreRentedAndInstalledForTheInstalledVehicle) {
    // Moves the profile off vehicle 1, so that tankId=2 in the posts below shows the installed
    // vehicle being used rather than the starting one.
    BuyAndInstallVehicle2();
    // Read after the vehicle was paid for, so the rental is checked as a difference and does not
    // depend on the vehicle's price.
    const std::int64_t before = StoredSilver();
    rig->Open("PatternShop");
    rig->patterns->SelectItem(7);
    ASSERT_EQ(rig->panel->CurType(), Type::RentSale);
    rig->Press();
    Answered();
    const auto rentals = Received("/shop/buyCamouflage");
    ASSERT_EQ(rentals.size(), 1u);
    EXPECT_EQ(rentals[0].body.rfind("tankId=2&camouflageId=7&application=", 0), 0u) << rentals[0].body;
    EXPECT_EQ(StoredSilver(), before - 3000);
    EXPECT_TRUE(WasHeard(EventId::CamouflageBought, 7));
    // A rental also puts the camouflage on the vehicle, so the panel goes straight to Renting.
    // Rented, seen further down, is the state of one that is paid for but not on the vehicle.
    EXPECT_EQ(rig->panel->CurType(), Type::Renting);
    EXPECT_NE(rig->panel->rentingBox->lblRemainingTime->text(), "");
    // Camouflage 7 was on sale; once it is rented, its cell no longer shows the sticker.
    EXPECT_FALSE(rig->patterns->GetSelectors()->at(7)->saleSticker->sprSaleSticker->activeSelf());

    // Renting camouflage 1 takes 7 off the vehicle while its rental goes on, which is the only way
    // this test gets the Rented box for 7.
    rig->patterns->SelectItem(1);
    rig->Press();
    Answered();
    EXPECT_EQ(ProfileInfo::InstalledVehicleUpgrades()->CamouflageId(), 1);
    rig->patterns->SelectItem(7);
    ASSERT_EQ(rig->panel->CurType(), Type::Rented);
    const std::int64_t owned = StoredSilver();
    rig->Press();
    Answered();
    // Exactly one install post after two rentals, which shows that renting puts a camouflage on
    // without a separate install request.
    ASSERT_EQ(Received("/shop/installCamouflage").size(), 1u);
    EXPECT_EQ(ProfileInfo::InstalledVehicleUpgrades()->CamouflageId(), 7);
    EXPECT_EQ(StoredSilver(), owned) << "installing an owned camouflage costs nothing";
    EXPECT_EQ(rig->panel->CurType(), Type::Renting);

    rig->Open("DecalShop");
    rig->decals->SelectItem(4);
    const std::int64_t beforeDecal = StoredSilver();
    rig->Press();
    Answered();
    ASSERT_EQ(Received("/shop/buyDecal").size(), 1u);
    EXPECT_EQ(Received("/shop/buyDecal")[0].body.rfind("tankId=2&decalId=4&application=", 0), 0u);
    // The difference is taken from a balance read just before the press, so the camouflage rentals
    // above do not enter into it.
    EXPECT_EQ(StoredSilver(), beforeDecal - 2550);
    EXPECT_TRUE(WasHeard(EventId::StickerBought, 4));
    EXPECT_EQ(ProfileInfo::InstalledVehicleUpgrades()->DecalId(), 4);
    EXPECT_TRUE(messages.empty());
}

TEST_F(ShopsServerTest, ShortMoneyPostsNothingAndIsReported) {
    rig->Open("VehicleShopWindow");
    rig->vehicles->SelectItem(7);  // 900 gold
    // The vehicle is selected again after the experience is raised, so the box asserted next is
    // chosen under the new level. Without enough experience, the press would not test the money
    // check.
    ProfileInfo::SetExperience(ProfileInfo::ExperienceForLevel(14) + 1);
    rig->vehicles->SelectItem(7);
    ASSERT_EQ(rig->panel->CurType(), Type::Buy);
    rig->Press();
    // No request is expected, so there is no answer to wait for; the pumping gives a wrongly sent
    // post time to reach the server.
    Pump([] { return false; }, 10);
    EXPECT_TRUE(Received("/shop/buyTank").empty());
    ASSERT_EQ(analytics.events.size(), 1u);
    EXPECT_NE(analytics.events[0].find("Not Enough Money"), std::string::npos) << analytics.events[0];
    EXPECT_FALSE(rig->hangar->isWaitingForSaving);
}

TEST_F(ShopsServerTest, FailedAnswersChangeNothingAndUnlockThePanel) {
    // A refusal by status, an HTTP error and an answer with a wrong signature must all end in the
    // same state: money untouched, vehicle not owned, button unlocked. Each round therefore starts
    // where the one before it did.
    const devserver::Fault faults[] = {{Kind::Status0, 1000}, {Kind::Http502}, {Kind::WrongSignature}};
    rig->Open("VehicleShopWindow");
    for (const devserver::Fault& fault : faults) {
        server->SetFault("/shop/buyTank", fault);
        rig->vehicles->SelectItem(2);
        rig->Press();
        Answered();
        EXPECT_EQ(ProfileInfo::Silver(), 50000) << static_cast<int>(fault.kind);
        EXPECT_FALSE(Owns(2));
        EXPECT_TRUE(ShownButton()->Activated());
        EXPECT_FALSE(WasHeard(EventId::VehicleBought, 2));
    }
    EXPECT_TRUE(messages.empty()) << "the vehicle shop shows no message of its own";
    server->ClearFaults();
    // The request now succeeds, but profileChanges is a plain number in place of a set of changes,
    // so vehicle 2 never reaches the profile. It is still selected from the last round, so
    // pressing is enough.
    server->SetAnswerExtra("/shop/buyTank", {{"profileChanges", 5}});
    rig->Press();
    Answered();
    EXPECT_FALSE(WasHeard(EventId::VehicleBought, 2)) << "an answer that grants nothing is no purchase";
    EXPECT_EQ(ProfileInfo::Silver(), 50000);
    EXPECT_TRUE(ShownButton()->Activated());
}

TEST_F(ShopsServerTest, AnAnswerThatNeverComesChangesNothingAndTheDroppedConnectionUnlocksThePanel) {
    server->SetFault("/shop/buyTank", {Kind::NoAnswer});
    rig->Open("VehicleShopWindow");
    rig->vehicles->SelectItem(2);
    rig->Press();
    Pump([] { return false; }, 50);
    // A second press after a long wait must still be ignored; the count of one post below covers
    // it.
    rig->Press();
    EXPECT_TRUE(rig->hangar->isWaitingForSaving);
    EXPECT_FALSE(ShownButton()->Activated());
    EXPECT_EQ(StoredSilver(), 50000);
    // Stopping the server drops the open connection, which ends the request as failed and clears
    // the waiting flag. The list of received requests can still be read afterwards.
    StopServer();
    ASSERT_TRUE(Pump([&] { return !rig->hangar->isWaitingForSaving; }));
    EXPECT_EQ(Received("/shop/buyTank").size(), 1u) << "nothing is sent again";
    EXPECT_EQ(ProfileInfo::Silver(), 50000);
    EXPECT_FALSE(Owns(2));
    EXPECT_TRUE(ShownButton()->Activated());
    EXPECT_FALSE(WasHeard(EventId::VehicleBought, 2));
}

TEST_F(ShopsServerTest, TheServersRefusalOfARentalIsShown) {
    rig->Open("PatternShop");
    rig->patterns->SelectItem(1);
    server->SetFault("/shop/buyCamouflage", {Kind::Status0, 3000});
    rig->Press();
    Answered();
    // Unlike a failed vehicle purchase, a refused rental shows one message to the player.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(ProfileInfo::InstalledVehicleUpgrades()->CamouflageId(), 0);
    EXPECT_TRUE(ShownButton()->Activated());
}

TEST_F(ShopsServerTest, ThePurchaseKeepsToTheVehicleClickedWhenTheSelectionMoves) {
    rig->Open("VehicleShopWindow");
    rig->vehicles->SelectItem(2);
    rig->Press();
    // The selection moves while the request is pending. The event, the reported id and the price
    // of 15000 must come from vehicle 2, which was clicked, and not from vehicle 1, which is in
    // view when the answer arrives.
    rig->vehicles->SelectItem(1);
    Answered();
    EXPECT_TRUE(WasHeard(EventId::VehicleBought, 2));
    ASSERT_EQ(analytics.purchases.size(), 1u);
    EXPECT_EQ(analytics.purchases[0].GetId(), "2");
    EXPECT_EQ(analytics.purchases[0].GetPrice(), 15000);
}

TEST_F(ShopsServerTest, AnAnswerAfterTheHangarWentAwayChangesNoShop) {
    // The delay keeps the answer back until the hangar and the pager have been destroyed.
    server->SetFault("/shop/buyTank", {Kind::Delay, 0, 300});
    rig->Open("VehicleShopWindow");
    rig->vehicles->SelectItem(2);
    rig->Press();
    engine::Object::Destroy(rig->hangar->gameObject());
    engine::Object::Destroy(rig->pager->gameObject());
    // Destroy takes effect with the frame, so one has to run before Instance is null.
    runtime.RunFrames(1, 0.02f);
    ASSERT_EQ(HangarController::Instance(), nullptr);
    // Waits on the profile instead of calling Answered, which would read the flag of the destroyed
    // hangar controller.
    ASSERT_TRUE(Pump([&] { return Owns(2); }));
    Pump([] { return false; }, 10);
    EXPECT_FALSE(WasHeard(EventId::VehicleBought, 2));
    EXPECT_TRUE(Owns(2)) << "the profile still takes the server's changes";
}

TEST_F(ShopsServerTest, AFailedSaleShowsItsStickerAgain) {
    ProfileInfo::SetExperience(ProfileInfo::ExperienceForLevel(3) + 1);
    rig->Open("VehicleShopWindow");
    rig->vehicles->SelectItem(3);
    server->SetFault("/shop/buyTank", {Kind::Status0, 1000});
    // Taken before the press, so both checks look at the same sticker: hidden as soon as the
    // purchase starts, and back once the refusal has been handled.
    SaleSticker* sticker = rig->vehicles->GetSelectors()->at(3)->saleSticker.Get();
    rig->Press();
    EXPECT_FALSE(sticker->sprSaleSticker->activeSelf()) << "hidden while buying";
    Answered();
    EXPECT_TRUE(sticker->sprSaleSticker->activeSelf());
}

}  // namespace
