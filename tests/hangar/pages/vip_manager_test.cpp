// The VIP state in the hangar in driven time: the countdown on its labels, VIP turned off when
// it ends (icons, dimming, the tank), a page change with no time left, and the reload flag set by
// a reload of the hangar for the VIP state.
#include "src/hangar/pages/vip_manager.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "src/core/clock.h"
#include "src/core/dispatcher.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/data/profile_hangar.h"
#include "src/data/profile_info.h"
#include "src/installers/links_installer.h"
#include "src/startup/localizer.h"
#include "tests/testing/engine_fixture.h"

namespace {

// Fixture with a fixed clock and a VIP profile. A test sets vipExpirationDate before it calls
// Make, because the label already shows the countdown when Make returns.
class VIPManagerTest : public kr_test::EngineTest {
protected:
    VIPManagerTest() {
        LinksInstaller::Install();
        ProfileInfo::LoadDefaults();
        GameData::SetCurrentTimeStamp(1.7e9);
        // The time string takes the place of %%0; Timer below builds the same text for comparison.
        Localizer::Load({{"lblVipTimer", "VIP %%0"}});
        ProfileInfo::isPlayerVIP = true;
        ProfileInfo::maxFuel = 12;
        // Above the 10 that a player without VIP can hold, so the cut at the end of VIP shows:
        // 11.5 becomes 10.0.
        ProfileInfo::fuel = 11.5;
    }

    // Whole seconds, with the fraction dropped: 1700000000.8 gives 1700000000.
    static std::int32_t Now() { return static_cast<std::int32_t>(std::trunc(GameData::CorrectedCurrentTimeStamp())); }

    // Wires one object of each kind to the manager and keeps pointers to them in the fixture for
    // the checks. The manager's object is activated last, so it wakes with its lists filled.
    VIPManager* Make() {
        engine::GameObject* object = engine::GameObject::Create("VIPManager");
        object->SetActive(false);
        auto* vip = object->AddComponent<VIPManager>();
        vipIcon = engine::GameObject::Create("VipIcon");
        commonIcon = engine::GameObject::Create("CommonIcon");
        dimmed = engine::GameObject::Create("Dimmed")->AddComponent<ui::Sprite>();
        label = engine::GameObject::Create("lblVipTimer")->AddComponent<ui::TextMesh>();
        vip->VipIcons = {vipIcon};
        vip->CommonIcons = {commonIcon};
        vip->VipDimmedIcons = {dimmed};
        vip->TimeLabels = {label};
        object->SetActive(true);
        return vip;
    }

    static std::string Timer(std::int64_t seconds) { return "VIP " + Clock::GetTimerString(seconds, false); }

    engine::GameObject* vipIcon = nullptr;
    engine::GameObject* commonIcon = nullptr;
    ui::Sprite* dimmed = nullptr;
    ui::TextMesh* label = nullptr;
};

TEST_F(VIPManagerTest, TheCountdownEndsVipAfterItsSeconds) {
    // With 90 s left the label starts at 89, so the number shown is one behind the time left. It
    // reads 88 after 1.05 s and 0 after 89.05 s, when the player is still VIP; VIP ends with the
    // next tick, by 90.05 s.
    ProfileInfo::vipExpirationDate = Now() + 90;
    VIPManager* vip = Make();
    EXPECT_EQ(VIPManager::Instance(), vip);
    EXPECT_EQ(label->text(), Timer(89));
    EXPECT_TRUE(vipIcon->activeSelf());
    EXPECT_FALSE(commonIcon->activeSelf());
    EXPECT_FLOAT_EQ(dimmed->color().a, 1.0f);

    // The extra 0.05 s carries the clock past the tick, so the later steps of whole seconds do not
    // land right on one.
    For(1.05f);
    EXPECT_EQ(label->text(), Timer(88));
    For(88.0f);
    EXPECT_EQ(label->text(), Timer(0));
    EXPECT_TRUE(ProfileInfo::IsPlayerVIP());
    For(1.0f);  // 90 s after the hangar opened
    EXPECT_FALSE(ProfileInfo::IsPlayerVIP());
    EXPECT_FALSE(vipIcon->activeSelf());
    EXPECT_TRUE(commonIcon->activeSelf());
    EXPECT_FLOAT_EQ(dimmed->color().a, VIPManager::TRANSPARENCY_RATE);
    EXPECT_EQ(ProfileInfo::MaxFuel(), 10);
    EXPECT_DOUBLE_EQ(ProfileInfo::Fuel(), 10.0);
    EXPECT_FALSE(vip->IsTimerTicking());
}

TEST_F(VIPManagerTest, APageChangeWithNoTimeLeftEndsVip) {
    // Expiry equal to the present second leaves 0 s. Making the manager does not end VIP by
    // itself; the page change does.
    ProfileInfo::vipExpirationDate = Now();
    VIPManager* vip = Make();
    EXPECT_EQ(vip->ExpirationTime(), 0);
    EXPECT_TRUE(ProfileInfo::IsPlayerVIP());
    Dispatcher::SendLocalEvent(EventId::PageChanged);
    EXPECT_FALSE(ProfileInfo::IsPlayerVIP());
    EXPECT_EQ(label->text(), Timer(0));
}

TEST_F(VIPManagerTest, TheInstanceEndsWithItsObject) {
    VIPManager* vip = Make();
    engine::Object::DestroyImmediate(vip->gameObject());
    EXPECT_EQ(VIPManager::Instance(), nullptr);
}

TEST_F(VIPManagerTest, AReloadOfTheHangarForTheVipStateMarksTheFlag) {
    // The flag is static, so it is cleared first and a true value below comes from the reload.
    VIPManager::SetIsHangarReloadRequired(false);
    UpwardLink<ProfileHangar>::Get().ReloadHangar("scnh_ug_premium");
    EXPECT_TRUE(VIPManager::IsHangarReloadRequired());
}

}  // namespace
