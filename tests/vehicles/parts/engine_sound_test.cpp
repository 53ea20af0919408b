// The layered engine sound: the qualifier's RPM, the layer mix of each band, a last layer past its
// maximum, refused tables, and playing before the set-up.
#include "src/vehicles/parts/engine_sound.h"

#include <array>

#include <gtest/gtest.h>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/game_object.h"
#include "tests/testing/engine_fixture.h"

namespace {

class EngineSoundTest : public kr_test::EngineTest {
protected:
    EngineSoundTest() {
        sound = engine::GameObject::Create("Engine")->AddComponent<EngineSound>();
        for (int i = 0; i < 5; ++i) sound->clips.push_back(audio::AudioClip::Create("layer" + std::to_string(i), 2.0f, 1, 22050));
    }
    // Volume and pitch of every layer after one frame at qualifier `q`.
    std::array<std::pair<float, float>, 5> MixAt(float q) {
        sound->SetPitch(q);
        Frames(1);
        std::array<std::pair<float, float>, 5> mix{};
        for (int i = 0; i < 5; ++i) mix[i] = {sound->audioSources[i]->Volume(), sound->audioSources[i]->Pitch()};
        return mix;
    }

    EngineSound* sound = nullptr;
};

TEST_F(EngineSoundTest, TheLayerMixFollowsEachLayersBand) {
    Frames(1);
    ASSERT_TRUE(sound->IsInitiated());
    // Before the first qualifier: 550 RPM, layer 0 fading in.
    EXPECT_NEAR(sound->audioSources[0]->Volume(), 50.0f / 220.0f, 1e-5f);
    EXPECT_NEAR(sound->audioSources[0]->Pitch(), 0.88f + 50.0f * 0.12f / 220.0f, 1e-5f);
    struct Row {
        float q, rpm;
        std::array<float, 5> volume;
        // A pitch per sounding layer; the silent ones keep theirs.
        std::array<float, 5> pitch;
    };
    const Row rows[] = {
        {1.05f, 1695.0f, {0.0f, 0.0f, 1.0f, 26.0f / 359.0f, 0.0f}, {-1.0f, -1.0f, 1.0f + 136.0f * 0.1f / 270.0f, 0.2f + 26.0f * 0.8f / 359.0f, -1.0f}},
        {0.4f, 720.0f, {1.0f, 0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, -1.0f, -1.0f, -1.0f, -1.0f}},
        {2.0f, 2670.0f, {0.0f, 0.0f, 0.0f, 0.0f, 1.0f}, {-1.0f, -1.0f, -1.0f, -1.0f, 1.0f}},
    };
    for (const Row& row : rows) {
        const auto mix = MixAt(row.q);
        EXPECT_NEAR(sound->RPM, row.rpm, 0.01f) << row.q;
        for (int i = 0; i < 5; ++i) {
            EXPECT_NEAR(mix[i].first, row.volume[i], 1e-4f) << row.q << " layer " << i;
            if (row.pitch[i] >= 0.0f) {
                EXPECT_NEAR(mix[i].second, row.pitch[i], 1e-4f) << row.q << " layer " << i;
            }
        }
    }
}

TEST_F(EngineSoundTest, ALayerPastItsMaximumFadesTowardsTheNextAndTheLastKeepsItsVolume) {
    Frames(1);
    sound->RPM = 1000.0f;  // layer 0 is 80 past 920; the next maximum lies 440 further, over 4
    Frames(1);
    EXPECT_NEAR(sound->audioSources[0]->Volume(), 1.0f - 80.0f / 110.0f, 1e-5f);
    sound->RPM = 3100.0f;  // past the last layer's maximum: no next layer to fade towards
    Frames(1);
    EXPECT_FLOAT_EQ(sound->audioSources[4]->Volume(), 1.0f);
}

TEST_F(EngineSoundTest, ShortTablesAreRefusedAndTheSoundStaysSilent) {
    sound->PitchingTable.pop_back();
    Frames(2);
    EXPECT_FALSE(sound->IsInitiated());
    EXPECT_TRUE(sound->audioSources.empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    sound->SetPitch(1.0f);
    sound->Play();
    Frames(1);
    EXPECT_TRUE(sound->gameObject()->GetComponents<audio::AudioSource>().empty());
}

TEST_F(EngineSoundTest, PlayAndStopBeforeTheSetUpDoNothing) {
    sound->Play();
    sound->Stop();
    EXPECT_TRUE(sound->audioSources.empty());
    Frames(1);
    ASSERT_EQ(sound->audioSources.size(), 5u);
    EXPECT_TRUE(sound->audioSources[0]->IsPlaying());
    sound->Stop();
    EXPECT_FALSE(sound->audioSources[0]->IsPlaying());
}

}  // namespace
