/*
 * Runs the two ambience components, AudioRandomLoop and Audio_Random_Loop, over simulated frames
 * and checks when they start clips and which settings reach the audio source. MakeLoop builds the
 * object switched off, fills in the fields and then switches it on, so the component wakes with
 * its clips and flags in place.
 */
#include "src/fx/audio/audio_random_loop.h"

#include <gtest/gtest.h>

#include "platform/audio/audio_source.h"
#include "src/core/dispatcher.h"
#include "src/fx/audio/audio_random_loop_mixer.h"
#include "tests/fx/audio/audio_fixture.h"

namespace {

class AudioRandomLoopTest : public kr_test::AudioTest {
protected:
    template <class Loop>
    Loop* MakeLoop(bool looping, bool withSource) {
        engine::GameObject* object = engine::GameObject::Create("Ambience");
        object->SetActive(false);
        if (withSource) object->AddComponent<audio::AudioSource>()->SetPlayOnAwake(false);
        auto* loop = object->AddComponent<Loop>();
        loop->clips = {Clip("birds", 1.0f), Clip("wind", 1.0f)};
        loop->loop = looping;
        loop->spatialBlend = 0.7f;
        object->SetActive(true);
        return loop;
    }
};

TEST_F(AudioRandomLoopTest, LoopingStartsOneClipAfterAPauseAndLeavesItLooping) {
    auto* loop = MakeLoop<AudioRandomLoop>(true, true);
    auto* source = loop->GetComponent<audio::AudioSource>();
    EXPECT_EQ(source->volume(), 0.5f);
    // Two frames of 0.1 s are well under the shortest pause of 1 s, but enough for the blend to
    // reach the source.
    Frames(2);
    EXPECT_EQ(source->spatialBlend(), 0.7f);
    EXPECT_FALSE(source->isPlaying()) << "waits 1 to 2 s first";
    For(2.1f);
    ASSERT_TRUE(source->isPlaying());
    EXPECT_TRUE(source->loop());
    EXPECT_GE(source->pitch(), 0.95f);
    EXPECT_LE(source->pitch(), 1.05f);
    const auto clip = source->clip();
    // Stopped by hand, the source would start again within 5 s if the sequence were still running,
    // as a pause lasts 2 s at most.
    source->Stop();
    For(5.0f);
    EXPECT_FALSE(source->isPlaying()) << "the sequence ended after its one play";
    EXPECT_EQ(source->clip(), clip);

    SetSoundVolume(0.3f);
    Dispatcher::SendLocalEvent(EventId::SettingsSubmited);
    EXPECT_EQ(source->volume(), 0.3f);
}

TEST_F(AudioRandomLoopTest, WithoutLoopItReplaysAfterEachPause) {
    auto* loop = MakeLoop<Audio_Random_Loop>(false, false);
    // Set after activation, yet before the first frame, and the added source still gets it.
    loop->output = Group("SFX");
    Frames(1);
    auto* source = loop->GetComponent<audio::AudioSource>();
    ASSERT_NE(source, nullptr) << "added when the object has none";
    EXPECT_EQ(source->outputAudioMixerGroup(), Group("SFX"));
    int starts = 0;
    bool wasPlaying = false;
    // A start is a change from silent to playing between two frames. A round takes at most about 3
    // s, a 2 s pause and a 1 s clip, so the latest starts fall near 2, 5, 8 and 11 s, within the
    // 12 s run.
    for (int frame = 0; frame < 120; ++frame) {
        Frames(1);
        if (source->isPlaying() && !wasPlaying) ++starts;
        wasPlaying = source->isPlaying();
    }
    EXPECT_GE(starts, 4) << "12 s of 1 s clips after 1 to 2 s pauses";
    EXPECT_FALSE(source->loop());
}

}  // namespace
