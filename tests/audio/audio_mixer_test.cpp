/*
 * Pins down what a mixer accepts: parameters it exposes, finite values and a well-formed group
 * tree. It also covers the volume range of a source.
 */
#include "platform/audio/audio_mixer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/audio_source.h"
#include "platform/engine/game_object.h"
#include "tests/testing/engine_fixture.h"

namespace {

using kr_test::EngineTest;

TEST(AudioMixer, OnlyExposedParametersCanBeSet) {
    audio::AudioMixer mixer("Master", {"musicVolume", "sfxVolume"});
    EXPECT_EQ(mixer.GetFloat("musicVolume"), 0.0f);
    EXPECT_TRUE(mixer.SetFloat("musicVolume", -13.98f));
    EXPECT_EQ(mixer.GetFloat("musicVolume"), -13.98f);
    // An unknown name is refused without being created, so reading it afterwards still gives no
    // value.
    EXPECT_FALSE(mixer.SetFloat("voiceVolume", -3.0f));
    EXPECT_EQ(mixer.GetFloat("voiceVolume"), std::nullopt);
}

TEST_F(EngineTest, AudioSourceVolumeStaysWithinZeroToOne) {
    auto& source = *engine::GameObject::Create("Engine sound")->AddComponent<audio::AudioSource>();
    // NaN has to end at 0, because it compares false with both bounds and could slip through a
    // plain clamp.
    for (const auto& [given, held] : {std::pair{0.4f, 0.4f}, {-1.0f, 0.0f}, {3.0f, 1.0f}, {NAN, 0.0f}}) {
        source.SetVolume(given);
        EXPECT_EQ(source.volume(), held) << given;
    }
}

TEST_F(EngineTest, MixerRefusesBadGroupsAndNaNParameters) {
    auto mixer = std::make_shared<audio::AudioMixer>("Main", std::vector<std::string>{});
    // Three entries fail: "Loose" is a second root, "Lost" names an unknown parent, and the second
    // "Music" is a duplicate. "Master" and the first "Music" remain.
    mixer->SetGroups({{"Master", "", 0.0f, ""}, {"Loose", "", 0.0f, ""}, {"Lost", "Nowhere", 0.0f, ""},
                      {"Music", "Master", 0.0f, "musicVolume"}, {"Music", "Master", 0.0f, ""}});
    EXPECT_EQ(mixer->groupCount(), 2);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);
    EXPECT_FALSE(mixer->SetFloat("musicVolume", NAN));
    EXPECT_EQ(mixer->FindSnapshot("Battle"), nullptr);
}

}  // namespace
