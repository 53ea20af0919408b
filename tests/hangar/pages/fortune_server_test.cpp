// The wheel of fortune against an in-process devserver: a slow roll keeps the wheel turning until
// the answer, a refused or unreadable one puts it back at 0°, a sector no item holds stops it at 0°
// without a rolled event, and a failed award keeps the award tab while a later one brings the
// sector's consumable.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_source.h"
#include "platform/engine/transform.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/data/records/consumable_profile_data.h"
#include "src/hangar/pages/fortune_page.h"
#include "src/hangar/pages/roulett_item.h"
#include "src/installers/links_installer.h"
#include "src/server/request.h"
#include "tests/data/support/event_log.h"
#include "tests/hangar/pages/wheel_page.h"
#include "tests/server/support/server_fixture.h"
#include "tests/testing/scene_source_scope.h"

namespace {

using State = FortunePage::RoulettState;

class EmptyScenes : public engine::SceneSource {
public:
    std::optional<SceneFile> Read(std::string_view) override { return SceneFile{R"({"objects": []})", "test"}; }
};

class FortuneServerTest : public kr_test::ServerTest {
protected:
    void SetUp() override {
        LinksInstaller::Install();
        StartServer();
        ProfileInfo::LoadDefaults();
        // The wheel's answers only reach a page of the hangar.
        for (engine::GameObject* root : engine::AllRootObjects()) engine::DontDestroyOnLoad(root);
        scenes.emplace(std::make_shared<EmptyScenes>());
        engine::SceneManager::LoadScene(GameData::GetHangarSceneName(false));
        engine::Resources::SetRoot(KR_SOURCE_DIR "/content/resources");
        ProfileInfo::roulettParams = {{"attempts", 3}, {"sector", 0}, {"timeout", 0}};
        GameData::roulettAttemptsCount = 3;
    }

    // A page whose wheel holds the sectors 1 to `sectors`; the server's third attempt wins sector 4.
    void MakePage(int sectors) {
        kr_test::WheelPage made = kr_test::MakeWheelPage(sectors);
        page = made.page;
        items = made.items;
        page->roulettSprite->SetLocalEulerAngles({0.0f, 0.0f, 30.0f});
    }
    void Swipe() {
        page->OnDown({0.0f, 0.0f});
        Pump([] { return false; }, 1);
        page->OnUp({1900.0f, 0.0f});
    }
    bool Stopped() { return Pump([this] { return page->State() == State::Stop; }, 1500); }
    float Angle() const { return page->roulettSprite->localEulerAngles().z; }
    int Requests(const std::string& path) const {
        int count = 0;
        for (const auto& request : server->ReceivedRequests()) count += request.path == path ? 1 : 0;
        return count;
    }

    std::optional<kr_test::SceneSourceScope> scenes;
    FortunePage* page = nullptr;
    std::vector<RoulettItem*> items;
};

TEST_F(FortuneServerTest, ASlowRollKeepsTheWheelTurningUntilTheAnswer) {
    server->SetFault(FortunePage::kRollPath, {devserver::Fault::Kind::Delay, 0, 5000});
    kr_test::EventLog rolled{EventId::FortuneWheelRolled};
    MakePage(6);
    Swipe();
    Pump([] { return false; }, 300);
    EXPECT_NE(page->State(), State::Stop) << "six seconds on the frame clock, the answer still out";
    ASSERT_TRUE(Stopped());
    EXPECT_NEAR(Angle(), items[3]->AngleOffset(), 0.01f) << "snapped onto sector 4";
    EXPECT_EQ(page->SelectedTab(), FortunePage::Tab::Award);
    EXPECT_EQ(rolled.entries.size(), 1u);
    EXPECT_EQ(Requests(FortunePage::kRollPath), 1);
}

TEST_F(FortuneServerTest, ARefusedOrUnreadableRollPutsTheWheelBackAtZero) {
    for (const devserver::Fault::Kind fault : {devserver::Fault::Kind::Status0, devserver::Fault::Kind::BadJson}) {
        server->SetFault(FortunePage::kRollPath, {fault, 1000});
        kr_test::EventLog rolled{EventId::FortuneWheelRolled};
        MakePage(6);
        log.Clear();
        Swipe();
        ASSERT_TRUE(Stopped()) << static_cast<int>(fault);
        EXPECT_NEAR(Angle(), 0.0f, 0.01f);
        EXPECT_EQ(page->SelectedTab(), FortunePage::Tab::Roulett);
        EXPECT_TRUE(rolled.entries.empty());
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << "the one line of the refused answer";
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
        engine::Object::Destroy(page->gameObject());
        items.clear();
    }
}

TEST_F(FortuneServerTest, ASectorNoItemHoldsStopsAtZeroWithoutARolledEvent) {
    kr_test::EventLog rolled{EventId::FortuneWheelRolled};
    MakePage(3);
    Swipe();
    ASSERT_TRUE(Stopped());
    EXPECT_EQ(ProfileInfo::roulettParams["sector"], 4) << "the server's choice";
    // The braking aims at 0°; its frame steps end it short by about half a frame's turn.
    const float fromZero = std::min(Angle(), 360.0f - Angle());
    EXPECT_LT(fromZero, 12.0f) << Angle();
    for (const RoulettItem* item : items) EXPECT_GT(std::abs(Angle() - item->AngleOffset()), 0.5f) << "not snapped";
    EXPECT_TRUE(rolled.entries.empty());
}

TEST_F(FortuneServerTest, AFailedAwardKeepsTheAwardTabAndALaterOneTakesIt) {
    MakePage(6);
    Swipe();
    ASSERT_TRUE(Stopped());
    ASSERT_EQ(page->SelectedTab(), FortunePage::Tab::Award);
    server->SetFault(FortunePage::kRewardPath, {devserver::Fault::Kind::Status0, 1000});
    page->OnTakeAwardClick();
    ASSERT_TRUE(Pump([this] { return Requests(FortunePage::kRewardPath) == 1; }));
    Pump([] { return false; }, 10);
    EXPECT_EQ(page->SelectedTab(), FortunePage::Tab::Award);
    server->ClearFaults();
    page->OnTakeAwardClick();
    ASSERT_TRUE(Pump([this] { return page->SelectedTab() == FortunePage::Tab::Roulett; }));
    EXPECT_EQ(Requests(FortunePage::kRewardPath), 2);
    // Sector 4 of the served wheel holds two of consumable 2, paid once.
    ASSERT_TRUE(ProfileInfo::consumableInventory.contains(2));
    EXPECT_EQ(ProfileInfo::consumableInventory.at(2)->count, 2);
}

}  // namespace
