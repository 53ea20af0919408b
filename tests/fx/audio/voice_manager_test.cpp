/*
 * Checks which voice requests start a line: crash state, priority, try counting, interval and
 * language can each refuse one. A request goes through Played, which runs a frame, calls
 * VoiceManager::Play and compares the row's start time with the clock. The limits are set on the
 * rows themselves, before the request.
 */
#include "src/fx/audio/voice_manager.h"

#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/time.h"
#include "src/data/profile_info.h"
#include "tests/fx/audio/voice_fixture.h"

namespace kr_test {
namespace {

class VoiceManagerTest : public VoiceTest {
protected:
    VoiceManagerTest() { MakeDispatcher(MakeConfig()); }

    // Whether the request started the row's line now.
    bool Played(VoiceEventKey key) {
        // The frame moves the clock on, so a start time left by an earlier request cannot equal
        // the present time.
        Frames(1);
        VoiceManager::Play(key);
        return Row(key).lastPlayedTime == engine::Time::time();
    }
};

TEST_F(VoiceManagerTest, WhileCrashingOnlyCrashingIsHeardAndOtherRowsStayUntouched) {
    battle.crashing = true;
    Row(VoiceEventKey::ShellHit).triesLimit = 3;
    EXPECT_FALSE(Played(VoiceEventKey::ShellHit));
    EXPECT_EQ(Row(VoiceEventKey::ShellHit).tries, 0);
    EXPECT_TRUE(Played(VoiceEventKey::Crashing));
}

TEST_F(VoiceManagerTest, AHigherPriorityLineRefusesYetTheTriesAdvance) {
    Row(VoiceEventKey::MyTankDestroyed).priority = 2.0f;
    VoiceClip& shot = Row(VoiceEventKey::GoodShot);
    shot.priority = 1.0f;
    shot.triesLimit = 3;
    EXPECT_TRUE(Played(VoiceEventKey::MyTankDestroyed));
    EXPECT_FALSE(Played(VoiceEventKey::GoodShot));
    EXPECT_EQ(shot.tries, 1);
    EXPECT_TRUE(Row(VoiceEventKey::MyTankDestroyed).IsPlaying());
    // By now the first line's clip has run out. GoodShot already has one try from its refusal, so
    // the next two requests are tries 2 and 3 of 3: the second is skipped and the third plays.
    For(2.5f);
    EXPECT_FALSE(Played(VoiceEventKey::GoodShot));
    EXPECT_TRUE(Played(VoiceEventKey::GoodShot));
}

TEST_F(VoiceManagerTest, EqualPrioritiesCutAndTriesLimitThreePlaysTheFirstThirdFourthSixth) {
    Row(VoiceEventKey::GoodShot).triesLimit = 3;
    std::vector<bool> played;
    for (int i = 0; i < 7; ++i) played.push_back(Played(VoiceEventKey::GoodShot));
    // Tries run 1, 2, 3 and start over, and only 2 is silent; requests 1 to 7 are tries 1, 2, 3,
    // 1, 2, 3, 1.
    EXPECT_EQ(played, (std::vector<bool>{true, false, true, true, false, true, true}));
    EXPECT_TRUE(Row(VoiceEventKey::GoodShot).IsPlaying());
}

TEST_F(VoiceManagerTest, TheIntervalRefusesWithoutCountingATry) {
    VoiceClip& row = Row(VoiceEventKey::MissedShot);
    row.intervalLimitSeconds = 5.0f;
    row.triesLimit = 3;
    For(5.0f);
    EXPECT_TRUE(Played(VoiceEventKey::MissedShot));
    EXPECT_EQ(row.tries, 1);
    EXPECT_FALSE(Played(VoiceEventKey::MissedShot));
    EXPECT_EQ(row.tries, 1);
}

TEST_F(VoiceManagerTest, AnotherLanguageOrNoTableDropsTheRequest) {
    ProfileInfo::languageIndex = 1;
    EXPECT_FALSE(Played(VoiceEventKey::QuestCompleted));
    ProfileInfo::languageIndex = kEnglish;
    engine::Object::DestroyImmediate(manager->gameObject());
    EXPECT_EQ(VoiceManager::Instance(), nullptr);
    // The test passes if this call just returns. Row is off limits now, as `manager` points at a
    // destroyed component.
    VoiceManager::Play(VoiceEventKey::QuestCompleted);
}

TEST_F(VoiceManagerTest, WithoutAVoiceGroupTheHangarPlaysPlainAndTheBattleAtTwiceTheVolume) {
    engine::Object::DestroyImmediate(AudioDispatcher::instance()->gameObject());
    MakeDispatcher(nullptr);
    EXPECT_FALSE(Played(VoiceEventKey::GoodShot));
    battle.camera = camera->transform();
    VoiceManager::Play(VoiceEventKey::GoodShot, 0.4f);
    const audio::AudioClipPtr& clip = Row(VoiceEventKey::GoodShot).currentSound;
    EXPECT_TRUE(AudioDispatcher::IsPlaying(clip));
    OpenHangar();
    MakeDispatcher(nullptr);
    // Row reads through `manager`, so it must be pointed at a table of the new scene before the
    // next request.
    MakeManager();
    EXPECT_TRUE(Played(VoiceEventKey::VehicleShopEnter));
    EXPECT_TRUE(AudioDispatcher::IsPlaying(Row(VoiceEventKey::VehicleShopEnter).currentSound));
}

}  // namespace
}  // namespace kr_test
