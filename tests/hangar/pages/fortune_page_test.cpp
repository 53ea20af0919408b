// The wheel of fortune in driven frames: the attempts and the local wait (with the day of the last
// roll kept as Unix seconds), the swipe thresholds, the spin speeds, the braking's added turns and
// the stop snapped onto the sector the server chose.
#include "src/hangar/pages/fortune_page.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/prefs.h"
#include "platform/engine/resources.h"
#include "platform/engine/transform.h"
#include "src/core/dispatcher.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/hangar/pages/fortune_wheel_controller.h"
#include "src/hangar/pages/roulett_item.h"
#include "src/installers/hangar_services_link.h"
#include "tests/hangar/pages/wheel_page.h"
#include "tests/testing/engine_fixture.h"

namespace {

using State = FortunePage::RoulettState;

class FortunePageTest : public kr_test::EngineTest {
protected:
    // The base class is built first, so its data directory exists when the prefs open in it. The
    // clock and the attempts are static and are set anew for each test.
    FortunePageTest() : prefs(dataDir.Path()) {
        engine::Resources::SetRoot(KR_SOURCE_DIR "/content/resources");
        GameData::SetCurrentTimeStamp(kNow);
        GameData::roulettAttemptsCount = 3;
        Wheel(3, 0, 0);
    }
    // The profile's wheel section.
    static void Wheel(int attempts, int sector, int timeout) {
        ProfileInfo::roulettParams = {{"attempts", attempts}, {"sector", sector}, {"timeout", timeout}};
    }
    // A page with its wheel and six sectors, the wheel at rest.
    FortunePage* MakePage() {
        // Six sectors, kept in order: the item for sector n is at index n - 1.
        kr_test::WheelPage made = kr_test::MakeWheelPage(6);
        items = made.items;
        return page = made.page;
    }
    // Only the z angle matters for the wheel; turning clockwise lowers it, and below 0 it wraps to
    // just under 360.
    void SetAngle(float z) { page->roulettSprite->SetLocalEulerAngles({0.0f, 0.0f, z}); }
    float Angle() const { return page->roulettSprite->localEulerAngles().z; }

    // The game clock's value for 1'700'000'000 Unix seconds, less the constant offset that
    // GameData uses. Timeouts in the wheel section are on this shifted clock too.
    static constexpr double kNow = 1'700'000'000.0 - GameData::TIME_BUGFIX_1970_SECONDS;
    engine::Prefs prefs;
    FortunePage* page = nullptr;
    std::vector<RoulettItem*> items;
};

TEST_F(FortunePageTest, TheAttemptNumberAndTheWaitFollowTheProfileAndTheOnlineTime) {
    const struct {
        int perPeriod;
        int left;
        int attempt;
    } cases[] = {{3, 3, 1}, {3, 1, 3}, {0, 2, 0}, {3, 0, 3}};
    // The attempt is the number per period less those left, plus one: 3 - 3 + 1 = 1 and 3 - 1 + 1
    // = 3. With none left it stays at 3 and does not become 4, and with 0 per period it is 0.
    for (const auto& c : cases) {
        GameData::roulettAttemptsCount = c.perPeriod;
        Wheel(c.left, 0, 0);
        EXPECT_EQ(FortunePage::CurAttempt(), c.attempt) << c.perPeriod << " per period, " << c.left << " left";
    }
    const int now = static_cast<int>(kNow);
    // A timeout equal to the present second counts as over; one second later still blocks the
    // spin.
    Wheel(1, 0, now);
    EXPECT_EQ(FortunePage::TimeToNextAttempt(), 0);
    EXPECT_TRUE(FortunePage::CanSpinTheRoulett());
    Wheel(1, 0, now + 1);
    EXPECT_EQ(FortunePage::TimeToNextAttempt(), 1);
    EXPECT_FALSE(FortunePage::CanSpinTheRoulett());
    EXPECT_TRUE(FortunePage::IsWaitingForNextAttempt());

    // The server's time is up, but the local wait counts online seconds only.
    Wheel(1, 0, now - 100);
    FortuneWheelController::SetTimeout(120);
    EXPECT_EQ(FortunePage::TimeToNextAttempt(), 120);
    // The local wait of 120 is still set, but with no attempts left there is nothing to wait for,
    // so the page reports them as used and not as waiting.
    Wheel(0, 0, 0);
    EXPECT_TRUE(FortunePage::IsAllAttemptsUsed());
    EXPECT_FALSE(FortunePage::IsWaitingForNextAttempt());
}

TEST_F(FortunePageTest, OnlyFocusedTicksCountAsOnlineTime) {
    engine::GameObject::Create("Wheel")->AddComponent<FortuneWheelController>();
    Frames(1);
    // One tick counts as one online second, so 60 ticks give 60, in the prefs as well.
    for (int i = 0; i < 60; ++i) Dispatcher::SendLocalEvent(EventId::TimerTick);
    EXPECT_EQ(prefs.GetInt("TimeOnline"), 60);
    EXPECT_EQ(FortuneWheelController::TimeOnline(), 60);
    runtime.SetApplicationFocused(false);
    // These 60 ticks come without focus and must be lost: the five after them lead to 65, not 125.
    for (int i = 0; i < 60; ++i) Dispatcher::SendLocalEvent(EventId::TimerTick);
    EXPECT_EQ(FortuneWheelController::TimeOnline(), 60);
    runtime.SetApplicationFocused(true);
    for (int i = 0; i < 5; ++i) Dispatcher::SendLocalEvent(EventId::TimerTick);
    EXPECT_EQ(FortuneWheelController::TimeOnline(), 65);
}

TEST_F(FortunePageTest, TheLastRollsDayIsKeptAsUnixSecondsAndAnEarlierDayRefreshesTheWait) {
    const auto unixNow = static_cast<std::int64_t>(GameData::CorrectedCurrentTimeStamp());
    // 30 seconds ahead of the clock, so a wait refreshed from the server's timeout comes out as
    // 30.
    const int serverTimeout = static_cast<int>(kNow) + 30;
    Wheel(1, 0, serverTimeout);
    FortuneWheelController::SaveLastTimeSpin();
    EXPECT_EQ(prefs.GetString("LastTimeSpin"), std::to_string(unixNow));

    const struct {
        std::string stored;
        bool refreshed;
    } cases[] = {{std::to_string(unixNow), false},
                 {std::to_string(unixNow - 86'400), true},
                 {"28.12.2026 10:00:00", false},  // a date in some locale's format: taken as today
                 {"", false}};
    for (const auto& c : cases) {
        // 500 cannot be mistaken for the refreshed 30, so finding it again proves that
        // CheckLastSpin left the wait alone. It is reset for each case because a refresh
        // overwrites it.
        FortuneWheelController::SetTimeout(500);
        FortuneWheelController::SetLastTimeSpin(c.stored);
        FortunePage::CheckLastSpin();
        EXPECT_EQ(FortuneWheelController::Timeout(), c.refreshed ? 30 : 500) << '"' << c.stored << '"';
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << "an unreadable time is reported once";
}

TEST_F(FortunePageTest, ASwipeSpinsFromFiftyPixelsAtAClampedSpeed) {
    MakePage();
    page->OnDown({0.0f, 0.0f});
    Frames(1);
    // One pixel below the threshold: the swipe is ignored and the wheel stays at rest.
    page->OnUp({49.0f, 0.0f});
    EXPECT_EQ(page->State(), State::Stop);

    page->OnDown({0.0f, 0.0f});
    // Down and up fall in the same frame, so no time has passed between them; the speed must still
    // be a finite 100.
    page->OnUp({50.0f, 0.0f});
    EXPECT_EQ(page->State(), State::Rotate);
    EXPECT_FLOAT_EQ(page->ClampedCircularVelocity(), 100.0f) << "released at once";
    SetAngle(0.0f);
    // 100 degrees a second for 0.1 seconds is 10 degrees, and 0 - 10 wraps to 350.
    Frames(1, 0.1f);
    EXPECT_NEAR(Angle(), 350.0f, 0.01f) << "turns clockwise at 100 degrees a second";
}

TEST_F(FortunePageTest, AFastSwipeTurnsAt1080AndBrakingAddsWholeTurns) {
    MakePage();
    page->OnDown({0.0f, 0.0f});
    Frames(1, 0.01f);
    // 1900 pixels in 0.01 seconds would be 190000 a second, far above the limit of 1080.
    page->OnUp({1900.0f, 0.0f});
    EXPECT_FLOAT_EQ(page->ClampedCircularVelocity(), 1080.0f);
    // The server chose sector 1 (at rest at 0 degrees); the wheel stands 10 or 350 degrees short.
    Wheel(2, 1, 0);
    // The rest of the way is padded with whole turns, but not with a fixed number: 10 + 5 * 360 =
    // 1810, while 350 + 4 * 360 = 1790.
    for (const auto& [angle, braking] : {std::pair{10.0f, 1810.0f}, {350.0f, 1790.0f}}) {
        SetAngle(angle);
        // Entering the state works out the braking distance from the present angle, even when the
        // wheel is already braking, so the angle has to be set first.
        page->SetState(State::Deceleration);
        EXPECT_NEAR(page->S(), braking, 0.01f) << angle;
    }
    SetAngle(0.0f);
    page->SetState(State::Deceleration);
    EXPECT_NEAR(page->S(), 1800.0f, 0.01f) << "already on the target: at least one more turn";
}

TEST_F(FortunePageTest, TheWheelBrakesFrameByFrameOntoTheServersSectorAndBlocksTheBackKey) {
    MakePage();
    HangarServicesLink services;
    page->OnDown({0.0f, 0.0f});
    Frames(1, 0.01f);
    page->OnUp({1900.0f, 0.0f});
    // No server takes part here, so the test writes the chosen sector into the profile itself,
    // before the braking reads it.
    Wheel(2, 4, 0);
    Frames(10, 0.1f);
    EXPECT_EQ(page->State(), State::Rotate) << "turns for minRotationTime first";
    EXPECT_TRUE(services.FortuneWheelTurning());
    // 1 second has passed so far and these frames add 2.5, enough to get past the minimum rotation
    // time and into the braking.
    Frames(25, 0.1f);
    ASSERT_EQ(page->State(), State::Deceleration);
    // Up to 10 seconds in finer steps, enough for the braking to run out.
    Frames(200, 0.05f);
    EXPECT_EQ(page->State(), State::Stop);
    EXPECT_NEAR(Angle(), items[3]->AngleOffset(), 0.01f) << "snapped onto sector 4";
    EXPECT_EQ(page->SelectedTab(), FortunePage::Tab::Award);
    // The back key is free again once the wheel has stopped.
    EXPECT_FALSE(services.FortuneWheelTurning());
}

}  // namespace
