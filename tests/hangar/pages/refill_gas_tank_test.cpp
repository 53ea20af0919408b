// The fuel window over a client wired to an in-process devserver: its timers, the full tank
// bought for gold with one request at a time, kept as it was when the purchase fails, and the
// invitation's badge and button through the program's social hub.
#include "src/hangar/pages/refill_gas_tank.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "src/data/profile_info.h"
#include "src/gui/pages/gui_pager.h"
#include "src/gui/widgets/sprite_from_res.h"
#include "src/hangar/hangar_controller.h"
#include "src/installers/links_installer.h"
#include "src/social/social_service.h"
#include "src/social/social_settings.h"
#include "tests/hangar/support/server_data_received.h"
#include "tests/server/support/server_fixture.h"

namespace {

using Kind = devserver::Fault::Kind;

// Presses the fuel window's buttons against a real server in the same process and compares three
// things: the requests the server received, the local profile and the active page. Purchases are
// asynchronous, so a test pumps until the window is no longer busy before it looks at the outcome.
// The pager has just the main menu and the fuel page, which makes leaving or keeping the window
// visible as a change of name. The invitation test needs more of the program and adds a hangar, a
// social hub and a network that counts its calls.
class RefillGasTankTest : public kr_test::ServerTest {
protected:
    void SetUp() override {
        LinksInstaller::Install();
        StartServer();
        // The same server again, with ten gold for its players.
        devserver::Options options;
        // A directory apart from the first server's, so the new one does not start from data
        // already stored there.
        options.dataDir = dataDir.Path() / "devserver-gold";
        options.contentDir = std::filesystem::path(KR_SOURCE_DIR) / "content";
        options.authKey = kKey;
        // The client is already wired to this port, so it has to be read before the first server
        // stops and is gone.
        options.port = server->port();
        options.startGold = 10;
        // The old server has to let go of the port before the new one can listen on it.
        server->Stop();
        server = std::make_unique<devserver::DevServer>(options);
        std::string error;
        // ASSERT returns from the function it stands in, which gtest allows in SetUp but not in a
        // constructor.
        ASSERT_TRUE(server->Start(error)) << error;
        // The client past its first run, which the server knew with its ten gold.
        server->SeedProfile(ProfileInfo::AppGuid(), 0, 10, 0);

        ProfileInfo::LoadDefaults();
        ProfileInfo::maxFuel = 10;
        ProfileInfo::fuel = 4.5;
        // The local profile is given the same ten gold as the server's, so both sides start a
        // purchase from one balance.
        ProfileInfo::gold = 10;
        GameData::refuellingTime = 60;
        engine::GameObject* pagerObject = engine::GameObject::Create("GUIPager");
        // Inactive until both pages have their names, so that the pager wakes with a complete
        // list.
        pagerObject->SetActive(false);
        auto* pager = pagerObject->AddComponent<GUIPager>();
        pager->pages.resize(2);
        pager->pages[0].name = "MainMenu";
        pager->pages[1].name = RefillGasTank::kPageName;
        pagerObject->SetActive(true);
        GUIPager::SetActivePage("MainMenu");
        window = engine::GameObject::Create("RefillGasTank")->AddComponent<RefillGasTank>();
        window->timer = engine::GameObject::Create("timer")->AddComponent<ui::TextMesh>();
    }

    std::size_t Purchases() const {
        std::size_t count = 0;
        // The comparison adds 1 for a request to the purchase path and 0 for others, so unrelated
        // traffic from the client does not count.
        for (const auto& request : server->ReceivedRequests()) count += request.path == RefillGasTank::kBuyFullFuelPath;
        return count;
    }
    static std::string Active() {
        const std::string* name = GUIPager::ActivePageName();
        return name != nullptr ? *name : "";
    }

    RefillGasTank* window = nullptr;
};

TEST_F(RefillGasTankTest, TheTimersCountToTheNextUnitAndToAFullTank) {
    struct Case {
        double fuel;
        const char* timer;
        std::int32_t toFull;
    };
    // One unit takes 60 seconds. At 7.25 the next unit lacks 0.75, which is 45 seconds, and the
    // full tank lacks 2.75, which is 165. At exactly 7 a whole unit is still to come, so 1:00 and
    // not 0:00. At 9.999 the 0.06 seconds left are cut to 0.
    const Case cases[] = {{7.25, "0:45", 165}, {7.0, "1:00", 180}, {9.999, "0:00", 0}, {10.0, "0:00", 0}};
    for (const Case& c : cases) {
        // A value the window would not compute, so a total left from the previous case cannot pass
        // for a new one.
        RefillGasTank::SetRefillSecondsRemainingFull(-1);
        ProfileInfo::fuel = c.fuel;
        window->UpdateFuel();
        EXPECT_EQ(window->timer->text(), c.timer) << c.fuel;
        // With a full tank only the timer's text is checked, not the stored total.
        if (c.fuel < 10.0) {
            EXPECT_EQ(RefillGasTank::RefillSecondsRemainingFull(), c.toFull) << c.fuel;
        }
    }
    // 725 seconds are 12 minutes and 5 seconds, and the seconds are padded to two digits.
    EXPECT_EQ(RefillGasTank::GetTimeForTimer(725), "12:05");
}

TEST_F(RefillGasTankTest, TheWindowOpensOnlyWithoutAFullTank) {
    ProfileInfo::fuel = 10.0;
    window->ShowRefillGasTankWindow();
    EXPECT_EQ(Active(), "MainMenu");
    ProfileInfo::fuel = 4.5;
    window->mainCharacterTexture = engine::GameObject::Create("Character")->AddComponent<SpriteFromRes>();
    window->ShowRefillGasTankWindow();
    EXPECT_EQ(Active(), RefillGasTank::kPageName);
    EXPECT_TRUE(window->mainCharacterTexture->texName.starts_with("tutorCharacter")) << "the hangar's tutor picture";
}

TEST_F(RefillGasTankTest, TwoQuickPressesBuyOneFullTankAndGoBack) {
    window->ShowRefillGasTankWindow();
    window->BuyFuel();
    // The second press comes while the first request is still running, so it is dropped: one
    // request, and one price of 3 taken from the 10 gold.
    window->BuyFuel();
    ASSERT_TRUE(Pump([&] { return !window->IsBusy(); }));
    EXPECT_EQ(Purchases(), 1u);
    EXPECT_DOUBLE_EQ(ProfileInfo::Fuel(), 10.0);
    EXPECT_EQ(ProfileInfo::Gold(), 7);
    EXPECT_EQ(Active(), "MainMenu");
    EXPECT_FALSE(server->ReceivedRequests().back().fields.contains("screen"));
}

TEST_F(RefillGasTankTest, TooLittleGoldSendsNothing) {
    ProfileInfo::gold = 2;
    window->ShowRefillGasTankWindow();
    window->BuyFuel();
    EXPECT_FALSE(window->IsBusy());
    // The condition is never met, so the pump runs to its limit and gives a stray request time to
    // reach the server before the count is taken.
    Pump([] { return false; }, 20);
    EXPECT_EQ(Purchases(), 0u);
}

TEST_F(RefillGasTankTest, AFailedPurchaseKeepsTheWindowAndTheProfile) {
    for (Kind fault : {Kind::Status0, Kind::WrongSignature, Kind::BadJson}) {
        // Set anew for each kind of failure: a refusing status, an answer with a wrong signature
        // and one that is not valid JSON. In each case the window has to stop being busy, or the
        // next press would be dropped.
        server->SetFault(RefillGasTank::kBuyFullFuelPath, {fault, 3000});
        window->ShowRefillGasTankWindow();
        window->BuyFuel();
        ASSERT_TRUE(Pump([&] { return !window->IsBusy(); }));
        EXPECT_EQ(Active(), RefillGasTank::kPageName) << static_cast<int>(fault);
        EXPECT_DOUBLE_EQ(ProfileInfo::Fuel(), 4.5);
        EXPECT_EQ(ProfileInfo::Gold(), 10);
    }
    // The failed attempts did reach the server, one for each fault, so what failed was the answer
    // and not the sending.
    EXPECT_EQ(Purchases(), 3u);
}

// A network that counts its invitations and tells of a login.
class InvitingService : public SocialService {
public:
    bool IsInitialized() const override { return true; }
    SocialPlatform Platform() const override { return SocialPlatform::Vkontakte; }
    void InviteFriend() override { ++invites; }
    // Lets the test raise the login event from outside, with no real login behind it.
    void ReportLogin() { LoginSucceed.Invoke(this); }
    int invites = 0;
};

TEST_F(RefillGasTankTest, TheInviteBadgeFollowsTheFlagAndTheLoginWhileEnabledAndTheButtonInvites) {
    kr_test::MarkServerDataReceived(*gameData, runtime);
    engine::GameObject::Create("Hangar")->AddComponent<HangarController>();
    auto* hub = engine::GameObject::Create("Social")->AddComponent<SocialSettings>();
    auto service = std::make_unique<InvitingService>();
    // Taken before the move, since the hub owns the service from then on.
    InvitingService* vk = service.get();
    hub->AddService(std::move(service));
    Frames(1);
    ProfileInfo::isFuelForInviteAvailable = false;
    ProfileInfo::fuel = 4.5;
    engine::GameObject* object = engine::GameObject::Create("InviteWindow");
    // Disabled until the badge is set, so that the window wakes with its reference in place.
    object->SetActive(false);
    auto* invite = object->AddComponent<RefillGasTank>();
    engine::GameObject* badge = engine::GameObject::Create("inviteBonus");
    invite->inviteBonus = badge;
    object->SetActive(true);
    invite->ShowRefillGasTankWindow();
    EXPECT_FALSE(badge->activeSelf());

    // Goes through the profile's change path, which tells its listeners, so the open window
    // redraws the badge without being shown again.
    ProfileInfo::ApplyProfileChanges({{"IsFuelForInviteAvailable", true}});
    EXPECT_TRUE(badge->activeSelf()) << "the server's change, with the window open";
    // A direct write tells nobody, so the badge is still on here. The login makes the window draw
    // it again from the flag, which turns it off.
    ProfileInfo::isFuelForInviteAvailable = false;
    vk->ReportLogin();
    EXPECT_FALSE(badge->activeSelf()) << "drawn again at the login";
    invite->InviteFriends();
    EXPECT_EQ(vk->invites, 1);

    object->SetActive(false);
    // The flag does become true, but the badge keeps the hidden state the login left it in.
    ProfileInfo::ApplyProfileChanges({{"IsFuelForInviteAvailable", true}});
    EXPECT_FALSE(badge->activeSelf()) << "a disabled window does not listen";
}

}  // namespace
