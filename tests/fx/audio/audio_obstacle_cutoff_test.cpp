/*
 * Checks that a wall between the listener and a source lowers the cutoff of its low-pass filter
 * from 21990 to 4186, and that removing the wall restores it. Short clips switch in one step, long
 * ones glide, and a stopped source is left as it is.
 */
#include "src/fx/audio/audio_obstacle_cutoff.h"

#include <gtest/gtest.h>

#include "platform/audio/audio_low_pass_filter.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/box_collider.h"
#include "tests/fx/audio/audio_fixture.h"

namespace {

class AudioObstacleCutoffTest : public kr_test::AudioTest {
protected:
    // A 3D source 10 m ahead of the camera, behind a wall at 5 m.
    audio::AudioSource* SourceBehindWall(float clipLength) {
        // At this quality a 3D source gets the cutoff component; at medium or low it would have
        // none to test.
        SetGraphicsLevel(GraphicsLevel::normalQuality);
        wall = engine::GameObject::Create("Wall");
        wall->transform()->SetPosition(engine::Vector3{0.0f, 0.0f, 5.0f});
        wall->AddComponent<physics::BoxCollider>()->SetSize(engine::Vector3{10.0f, 10.0f, 1.0f});
        const auto insert = AudioSourceInsert::CreateAudioSource(0, AudioSourceInsert::Channel::Master, true, nullptr, nullptr, nullptr);
        insert->source->transform()->SetPosition(engine::Vector3{0.0f, 0.0f, 10.0f});
        insert->source->SetClip(Clip("boom", clipLength));
        insert->source->Play();
        return insert->source.Get();
    }
    static float Cutoff(const audio::AudioSource& source) {
        return source.GetComponent<audio::AudioLowPassFilter>()->cutoffFrequency();
    }

    engine::GameObject* wall = nullptr;
};

TEST_F(AudioObstacleCutoffTest, ShortClipSwitchesAtOnce) {
    audio::AudioSource* source = SourceBehindWall(2.0f);
    ASSERT_NE(source->GetComponent<AudioObstacleCutoff>(), nullptr);
    EXPECT_EQ(Cutoff(*source), 21990.0f);
    Frames(1);
    EXPECT_EQ(Cutoff(*source), 4186.0f);
    engine::Object::Destroy(wall);
    Frames(2);
    EXPECT_EQ(Cutoff(*source), 21990.0f);
}

TEST_F(AudioObstacleCutoffTest, LongClipGlidesAndASilentSourceKeepsItsValue) {
    audio::AudioSource* source = SourceBehindWall(10.0f);
    Frames(1, 0.1f);
    // One frame of 0.1 s lowers the value by 1.5 * 21990 * 0.1 = 3298.5, to 18691.5.
    EXPECT_NEAR(Cutoff(*source), 21990.0f - 1.5f * 21990.0f * 0.1f, 0.5f);
    // Six such steps would reach 2199, so the glide has to stop at 4186.
    Frames(5, 0.1f);
    EXPECT_EQ(Cutoff(*source), 4186.0f);
    // Stopped before the wall goes, so the cutoff stays at 4186 although the path is clear.
    source->Stop();
    engine::Object::Destroy(wall);
    Frames(3);
    EXPECT_EQ(Cutoff(*source), 4186.0f);
}

}  // namespace
