/*
 * Checks GameData's clock against a fixed device clock and a given server time. The clock has two
 * scales: Unix time, and a game time that runs a constant distance behind it. ReceiveServerTime
 * followed by InitTime starts both, after which real time moves them on, with or without the
 * component. The remaining tests cover application pauses and the timer that reads its time from
 * here.
 */
#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/engine/time.h"
#include "platform/net/custom_types.h"
#include "src/core/dispatcher.h"
#include "src/core/kroval_timer.h"
#include "src/core/net_event_adapter.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/data/game_data_core_link.h"
#include "tests/testing/engine_fixture.h"

namespace {

// The distance between the scales. The server's 2030-01-01 reads as 2029-01-01 in game time, so it
// is 365 days or 31,536,000 seconds.
constexpr std::int64_t kYear = GameData::TIME_BUGFIX_1970_SECONDS;
// 2030-01-01 00:00:00 UTC.
constexpr std::int64_t kServerTime = 1'893'456'000;

class GameDataClockTest : public kr_test::EngineTest {
protected:
    // The link and the device clock are in place before the component is made, so that its
    // creation already sees both.
    GameDataClockTest() {
        UpwardLink<GameDataLink>::Install(&link);
        SetDeviceYear(2030);
        data = engine::GameObject::Create("GameData")->AddComponent<GameData>();
    }
    // Takes off the fake clock and the link, whose target is a member of this fixture and is about
    // to go.
    ~GameDataClockTest() override {
        DateTime::SetClock(nullptr);
        UpwardLink<GameDataLink>::Install(nullptr);
    }

    // The clock stands still at the first of June, far enough from New Year that no time zone can
    // shift the year.
    static void SetDeviceYear(int year) {
        const std::int64_t ms = DateTime::FromParts(year, 6, 1, 0, 0, 0, 0, DateTimeKind::Utc).milliseconds;
        DateTime::SetClock([ms] { return ms; });
    }

    GameDataCoreLink link;
    GameData* data = nullptr;
};

TEST_F(GameDataClockTest, BeforeStartUpTheGameClockIsZero) {
    EXPECT_TRUE(GameData::TimeGettingError());
    EXPECT_FALSE(GameData::TimeLoaded());
    EXPECT_EQ(GameData::CurrentTimeStamp(), 0.0);
    // A game time of 0 is still one whole distance ahead on the Unix scale.
    EXPECT_EQ(GameData::CorrectedCurrentTimeStamp(), static_cast<double>(kYear));
}

TEST_F(GameDataClockTest, TheServerTimeStartsBothScales) {
    GameData::ReceiveServerTime(kServerTime);
    GameData::InitTime();
    EXPECT_TRUE(GameData::TimeLoaded());
    EXPECT_FALSE(GameData::TimeGettingError());
    EXPECT_EQ(GameData::CurrentTimeStamp(), static_cast<double>(kServerTime - kYear));
    EXPECT_EQ(GameData::CorrectedCurrentTimeStamp(), static_cast<double>(kServerTime));
    EXPECT_EQ(GameData::CorrectedDateTime(), DateTime::FromParts(2030, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(GameData::CurrentDateTime(), DateTime::FromParts(2029, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(GameData::ServerTime(), GameData::CorrectedDateTime());
}

TEST_F(GameDataClockTest, TheTickFollowsRealTimeWhateverTheTimeScale) {
    GameData::ReceiveServerTime(kServerTime);
    GameData::InitTime();
    // Scaled time would advance by just 0.5 in these two seconds; the stamp has to advance by 2.
    engine::Time::SetTimeScale(0.25f);
    data->InvokeRepeating(&GameData::GameTimerTick, 0.0f, 1.0f);
    For(2.0f, 0.05f);
    // One more tick by hand brings the stamp up to this moment, as the repeating one may be up to
    // a second old. The tolerance then covers about one step of 0.05.
    data->GameTimerTick();
    EXPECT_NEAR(GameData::CurrentTimeStamp(), static_cast<double>(kServerTime - kYear) + 2.0, 0.06);
}

TEST_F(GameDataClockTest, AFractionalGameClockRoundsTheUnixTimeDown) {
    // 1000.7 becomes 1000 before the distance is added, so the Unix time is whole seconds.
    GameData::SetCurrentTimeStamp(1000.7);
    EXPECT_EQ(GameData::CorrectedCurrentTimeStamp(), 1000.0 + static_cast<double>(kYear));
}

TEST_F(GameDataClockTest, AServerYearBeforeTheDevicesIsACriticalError) {
    struct Case {
        int deviceYear;
        bool fails;
    };
    // The server says 2030. A device in 2031 is ahead of it and fails; a device in 2029 or in the
    // same year passes.
    for (const Case c : {Case{2031, true}, Case{2029, false}, Case{2030, false}}) {
        SCOPED_TRACE(c.deviceYear);
        // Without this the error of the 2031 case would be found again in the later ones.
        log.Clear();
        SetDeviceYear(c.deviceYear);
        GameData::ReceiveServerTime(kServerTime);
        GameData::InitTime();
        EXPECT_EQ(GameData::TimeGettingError(), c.fails);
        EXPECT_EQ(log.Contains(engine::LogLevel::Error, "NTPConnectionError"), c.fails);
    }
}

TEST_F(GameDataClockTest, PausesCountInTheCorrectedEngineTime) {
    Frames(10);
    for (const float pause : {30.0f, 5.0f}) {
        // Measured anew before each pause, so the second one has to add its 5 seconds on top of
        // the first 30. The tolerance of 0.6 allows for one step of 0.5.
        const float before = data->GetCorrectedTime() - engine::Time::time();
        runtime.SetApplicationPaused(true);
        For(pause, 0.5f);
        runtime.SetApplicationPaused(false);
        Frames(1);
        EXPECT_NEAR(data->GetCorrectedTime() - engine::Time::time() - before, pause, 0.6f);
    }
}

TEST_F(GameDataClockTest, WithoutTheComponentTheClockRunsFromRealTime) {
    GameData::SetCurrentTimeStamp(5000.0);
    // With the component gone no tick can run, yet the stamp goes on from 5000 by itself.
    engine::Object::DestroyImmediate(data->gameObject());
    const double at = GameData::CurrentTimeStamp();
    EXPECT_NEAR(at, 5000.0, 1e-3);
    For(3.0f);
    EXPECT_NEAR(GameData::CurrentTimeStamp() - at, 3.0, 0.2);
}

TEST_F(GameDataClockTest, CreationAddsTheTimerRegistersTheEnvelopeAndServesTheTimer) {
    EXPECT_NE(data->gameObject()->GetComponent<KrovalTimer>(), nullptr);
    EXPECT_NE(net::CustomTypes::FindCode('A'), nullptr);
    EXPECT_TRUE(GameData::inited());
    // A second copy goes; the first stays.
    const engine::Ref<GameData> second = engine::GameObject::Create("Copy")->AddComponent<GameData>();
    Frames(1);
    EXPECT_EQ(GameData::instance(), data);
    EXPECT_EQ(second.Get(), nullptr);
    // The timer reads the server's Unix time from here.
    GameData::SetCurrentTimeStamp(100.2);
    // Gives the timer a few frames to fetch the time: 100.2 is rounded down to 100 and moved to
    // the Unix scale.
    Frames(10);
    EXPECT_EQ(KrovalTimer::LastTime(), 100 + kYear);
}

}  // namespace
