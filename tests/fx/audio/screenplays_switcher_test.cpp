/*
 * Steps ScreenplaysSwitcher through its list using the static calls, and checks which screenplay
 * object is active and which track sounds. The switcher keeps its music on a separate object with
 * a ScreenplaysAudio, whose Current and Last sources overlap while one track fades into the next.
 * Fade tests choose the frame length themselves, because fades advance by frames and not by
 * seconds.
 */
#include "src/fx/audio/screenplays_switcher.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/audio/audio_source.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/fx/audio/screenplays_audio.h"
#include "tests/fx/audio/audio_fixture.h"

namespace kr_test {
namespace {

class ScreenplaysTest : public AudioTest {
protected:
    // The switcher works in this game, while under Ugrastan its calls do nothing. VIP is on so
    // that no screenplay is filtered out unless a test turns it off.
    ScreenplaysTest() {
        GameData::SetCurrentGame(Game::Vyndral);
        ProfileInfo::SetIsPlayerVIP(true);
    }

    // Screenplays "sp0".. of 2, 3, 4 ... seconds with clips of the same names.
    ScreenplaysSwitcher* Make(std::vector<bool> vip, bool isLoop = false) {
        engine::GameObject* object = engine::GameObject::Create("Screenplays");
        object->SetActive(false);
        switcher = object->AddComponent<ScreenplaysSwitcher>();
        switcher->isLoop = isLoop;
        for (std::size_t i = 0; i < vip.size(); ++i) {
            const std::string name = "sp" + std::to_string(i);
            engine::GameObject* shown = engine::GameObject::Create(name);
            shown->SetActive(false);
            shows.push_back(shown);
            // The delay is the index plus 2, so each screenplay can be recognised by it. The 30 s
            // clips outlast every test, so a silent track was stopped by the switcher and did not
            // just run out.
            switcher->Screenplays.push_back({shown, vip[i], static_cast<std::int32_t>(i) + 2, Clip(name.c_str(), 30.0f)});
        }
        object->SetActive(true);
        Frames(1);
        return switcher;
    }
    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        for (engine::GameObject* shown : shows) {
            if (shown->activeSelf()) names.push_back(shown->name());
        }
        return names;
    }
    ScreenplaysAudio* Sound() const {
        // The audio object disappears after End or ScreenplaysOff, and a null result here is how
        // the tests notice it.
        engine::GameObject* audioObject = switcher->AudioObject();
        return audioObject != nullptr ? audioObject->GetComponent<ScreenplaysAudio>() : nullptr;
    }
    static std::string Track(const audio::AudioSource* source) {
        return source != nullptr && source->isPlaying() ? source->clip()->name() : "";
    }
    using Names = std::vector<std::string>;

    ScreenplaysSwitcher* switcher = nullptr;
    std::vector<engine::GameObject*> shows;
};

TEST_F(ScreenplaysTest, ThreeRunInTurnAndTheLastStays) {
    Make({false, false, false});
    EXPECT_EQ(ScreenplaysSwitcher::CountSp(), 3);
    EXPECT_EQ(Shown(), Names{"sp0"});
    EXPECT_EQ(ScreenplaysSwitcher::Delay(), 2);
    ScreenplaysSwitcher::SwitchScreenplay();
    EXPECT_EQ(Shown(), Names{"sp1"});
    EXPECT_EQ(Track(Sound()->Current()), "sp1");
    ScreenplaysSwitcher::SwitchScreenplay();
    // There is nothing after "sp2": the index becomes -1, but the last screenplay stays visible
    // and its track goes on.
    ScreenplaysSwitcher::SwitchScreenplay();
    EXPECT_EQ(switcher->IndexCurrentSp(), -1);
    EXPECT_EQ(Shown(), Names{"sp2"});
    EXPECT_EQ(Track(Sound()->Current()), "sp2");
}

TEST_F(ScreenplaysTest, ALoopReturnsToTheFirstAtFullVolume) {
    Make({false, false}, true);
    ScreenplaysSwitcher::SwitchScreenplay();
    // 1.2 s at 50 frames a second lets the first fade finish before the loop goes back. "sp0" was
    // faded out in it and must still return at full volume.
    Frames(60, 0.02f);
    ScreenplaysSwitcher::SwitchScreenplay();
    EXPECT_EQ(Shown(), Names{"sp0"});
    EXPECT_EQ(Track(Sound()->Current()), "sp0");
    EXPECT_FLOAT_EQ(Sound()->Current()->volume(), 1.0f);
}

// The fade takes about 50 frames whatever their length: 50 times 0.02 s is one second, 50 times
// 0.04 s is two. The checks at 49 and 51 frames sit on either side of its end.
TEST_F(ScreenplaysTest, ASwitchFadesTheOldTrackOverOneSecondAtFiftyFramesAndTwoAtTwentyFive) {
    Make({false, false, false});
    ScreenplaysSwitcher::SwitchScreenplay();
    // After a switch, Last is the track that is fading out and Current the new one.
    audio::AudioSource* old = Sound()->Last();
    Frames(49, 0.02f);
    EXPECT_EQ(Track(old), "sp0");
    Frames(2, 0.02f);
    EXPECT_EQ(Track(old), "");
    EXPECT_EQ(Sound()->State(), ScreenplaysAudio::StateScreenplaysAudio::None);

    ScreenplaysSwitcher::SwitchScreenplay();
    old = Sound()->Last();
    Frames(49, 0.04f);
    EXPECT_EQ(Track(old), "sp1");
    Frames(2, 0.04f);
    EXPECT_EQ(Track(old), "");
}

TEST_F(ScreenplaysTest, EndFadesInThreeSecondsAtFiftyFramesAndSixAtTwentyFive) {
    for (const float dt : {0.02f, 0.04f}) {
        Make({false});
        ScreenplaysSwitcher::End();
        // The closing fade takes about 150 frames, so the audio object is still there after 148
        // and gone after 151, at both frame lengths.
        Frames(148, dt);
        EXPECT_NE(Sound(), nullptr) << dt;
        Frames(3, dt);
        EXPECT_EQ(Sound(), nullptr) << dt;
        // Removes this switcher so that the next pass starts with one of its own.
        engine::Object::DestroyImmediate(switcher->gameObject());
    }
}

TEST_F(ScreenplaysTest, APlayerWithoutVipSeesNoVipScreenplayAndTracksStayPaired) {
    ProfileInfo::SetIsPlayerVIP(false);
    // "sp1" is for VIPs and is left out, so one switch leads from "sp0" to "sp2". The clip and the
    // delay of 4 must be those of "sp2"; a list filtered apart from its tracks would pair it with
    // those of "sp1".
    Make({false, true, false});
    EXPECT_EQ(ScreenplaysSwitcher::CountSp(), 2);
    ScreenplaysSwitcher::SwitchScreenplay();
    EXPECT_EQ(Shown(), Names{"sp2"});
    EXPECT_EQ(Track(Sound()->Current()), "sp2");
    EXPECT_EQ(ScreenplaysSwitcher::Delay(), 4);

    ScreenplaysSwitcher::ScreenplaysOff();
    Frames(1);
    EXPECT_EQ(switcher->AudioObject(), nullptr);
    EXPECT_FALSE(switcher->gameObject()->activeSelf());
}

TEST_F(ScreenplaysTest, ElsewhereEveryCallDoesNothing) {
    GameData::SetCurrentGame(Game::Ugrastan);
    Make({false, false});
    EXPECT_EQ(ScreenplaysSwitcher::Instance(), nullptr);
    EXPECT_EQ(ScreenplaysSwitcher::CountSp(), 0);
    EXPECT_EQ(ScreenplaysSwitcher::Delay(), 0);
    ScreenplaysSwitcher::SwitchScreenplay();
    ScreenplaysSwitcher::End();
    ScreenplaysSwitcher::ScreenplaysOff();
    EXPECT_TRUE(Shown().empty());
    // Even ScreenplaysOff leaves the object active here, as there is no instance for it to act on.
    EXPECT_TRUE(switcher->gameObject()->activeSelf());
}

}  // namespace
}  // namespace kr_test
