/*
 * Tests the audio wrapper that SoundControllerBase::SetAudioSource returns, from its source
 * settings to its fades. The wrapper keeps a nominal volume, read with Volume(), apart from the
 * source's volume, which is that value times the sound setting. Fades change the nominal volume
 * frame by frame, at a speed given in volume per second.
 */
#include "src/fx/audio/sound_controller_base.h"

#include <gtest/gtest.h>

#include "platform/audio/audio_source.h"
#include "tests/fx/audio/vehicle_sound_fixture.h"

namespace {

class AudioWrapperTest : public kr_test::VehicleSoundTest {
protected:
    AudioWrapperTest() { controller = engine::GameObject::Create("Tank")->AddComponent<SoundControllerBase>(); }

    SoundControllerBase::AudioWrapperPtr Looping(float volume) {
        auto wrapper = controller->SetAudioSource(Clip("loop", 1.0f), true, volume);
        wrapper->Play();
        return wrapper;
    }

    SoundControllerBase* controller = nullptr;
};

TEST_F(AudioWrapperTest, SourceIsAQuiet3DSourceAtTheSettingTimesItsVolume) {
    const auto wrapper = controller->SetAudioSource(Clip("idle", 1.0f), true, 1.2f);
    const audio::AudioSource& source = *wrapper->source;
    EXPECT_FALSE(source.isPlaying());
    // The nominal 1.2 times the setting of 0.5.
    EXPECT_FLOAT_EQ(source.volume(), 0.6f);
    EXPECT_FLOAT_EQ(source.spatialBlend(), 1.0f);
    EXPECT_EQ(source.rolloffMode(), audio::AudioRolloffMode::Linear);
    EXPECT_FLOAT_EQ(source.maxDistance(), AudioDispatcher::MaxDistance());
    EXPECT_FLOAT_EQ(source.spread(), 179.0f);
    EXPECT_FLOAT_EQ(source.dopplerLevel(), 0.0f);

    SetSoundVolume(1.0f);
    wrapper->UpdateVolume();
    // 1.2 times a setting of 1 would be 1.2, but a source's volume ends at 1.
    EXPECT_FLOAT_EQ(source.volume(), 1.0f);
}

TEST_F(AudioWrapperTest, FadeOutStopsAndComesBackToTheNominalVolume) {
    const auto wrapper = Looping(1.2f);
    // From 1.2 at 1 per second the fade takes 1.2 s: it is halfway after 0.6 s and over after 1.6
    // s. The nominal volume then returns to 1.2, so that the next play is not silent.
    wrapper->Stop(1.0f);
    For(0.6f);
    EXPECT_TRUE(wrapper->IsPlaying());
    EXPECT_TRUE(wrapper->IsStopping());
    EXPECT_LT(wrapper->Volume(), 1.2f);
    For(1.0f);
    EXPECT_FALSE(wrapper->IsPlaying());
    EXPECT_FALSE(wrapper->IsStopping());
    EXPECT_FLOAT_EQ(wrapper->Volume(), 1.2f);
    EXPECT_FLOAT_EQ(wrapper->source->volume(), 0.6f);
}

TEST_F(AudioWrapperTest, FadeInClimbsToOneAtMost) {
    const auto wrapper = controller->SetAudioSource(Clip("tracks", 1.0f), true, 1.2f);
    wrapper->Play(5.0f);
    EXPECT_TRUE(wrapper->IsPlaying());
    // 5 a second: from silence to full in 0.2 s.
    Frames(1);
    // A frame of 0.1 s at 5 per second adds 0.5, so the second frame reaches 1. The climb ends
    // there although the nominal volume was given as 1.2.
    EXPECT_FLOAT_EQ(wrapper->Volume(), 0.5f);
    Frames(1);
    EXPECT_FLOAT_EQ(wrapper->Volume(), 1.0f);
    Frames(3);
    EXPECT_FLOAT_EQ(wrapper->Volume(), 1.0f);
    EXPECT_FALSE(wrapper->IsStarting());
}

TEST_F(AudioWrapperTest, ResumedFadeOutNeverStopsAndClimbsBack) {
    const auto wrapper = Looping(1.0f);
    wrapper->Stop(1.0f);
    For(0.3f);
    // The fade-out has come down to about 0.7 by now. Climbing at 2.5 per second adds 0.25 a
    // frame, so ten frames are plenty, and each one is checked for a gap in the sound.
    wrapper->Resume(2.5f);
    for (int frame = 0; frame < 10; ++frame) {
        Frames(1);
        ASSERT_TRUE(wrapper->IsPlaying()) << "frame " << frame;
    }
    EXPECT_FLOAT_EQ(wrapper->Volume(), 1.0f);
    EXPECT_FALSE(wrapper->IsStopping());
}

TEST_F(AudioWrapperTest, FadeEndsWhenItsSourceIsGone) {
    const auto wrapper = Looping(1.0f);
    wrapper->Stop(1.0f);
    // The fade still has most of its second to run. It must notice that the source is gone and end
    // without logging an error.
    engine::Object::DestroyImmediate(wrapper->source.Get());
    For(2.0f);
    EXPECT_FALSE(wrapper->IsPlaying());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
