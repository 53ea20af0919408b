// The air mine rights itself toward world up at one unit of its up vector a second, leaving a
// hair's tilt alone, and queues each of its clips once per enable however often it is reused.
#include "src/vehicles/air_sea/air_mine_yvh.h"

#include <gtest/gtest.h>

#include "platform/engine/animation.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "tests/testing/engine_fixture.h"

namespace {

// Builds mines with a chosen tilt in degrees and two clips of one second each.
class AirMineYVHTest : public kr_test::EngineTest {
protected:
    // The clips go on before the mine component, so that it finds them when it wakes. The
    // animation member follows the mine made last.
    AirMineYVH* Mine(float tilt) {
        auto* object = engine::GameObject::Create("AirMine");
        object->transform()->SetRotation(engine::Quaternion::Euler(tilt, 0.0f, 0.0f));
        animation = object->AddComponent<engine::Animation>();
        animation->AddClip(engine::AnimationClip::Create("float", 1.0f));
        animation->AddClip(engine::AnimationClip::Create("spin", 1.0f));
        return object->AddComponent<AirMineYVH>();
    }
    static float Tilt(const AirMineYVH& mine) {
        return engine::Vector3::Angle(mine.transform()->up(), engine::Vector3::up());
    }
    engine::Animation* animation = nullptr;
};

TEST_F(AirMineYVHTest, AHairsTiltStaysAndThirtyDegreesAreUprightInHalfASecond) {
    AirMineYVH* slight = Mine(0.005f);
    const engine::Quaternion before = slight->transform()->rotation();
    Frames(5, 0.1f);
    EXPECT_EQ(slight->transform()->rotation(), before);

    // At 30 degrees the tips of the two up vectors are 2 x sin 15° = 0.52 apart, which takes 0.52
    // s at one unit a second. So 0.4 s is too short and 0.6 s is enough.
    AirMineYVH* tilted = Mine(30.0f);
    Frames(4, 0.1f);
    EXPECT_GT(Tilt(*tilted), 1.0f) << "0.4 s: not yet";
    Frames(2, 0.1f);
    EXPECT_LT(Tilt(*tilted), 0.02f) << "the up vectors were 0.52 apart";
}

TEST_F(AirMineYVHTest, EachEnableQueuesEveryClipOnce) {
    AirMineYVH* mine = Mine(0.0f);
    for (int enable = 0; enable < 3; ++enable) {
        // Stopping the animation while the mine is inactive clears what the last enable started.
        // Each round must then play the first clip and queue just the second; a clip list that
        // grew with each enable would show here.
        mine->gameObject()->SetActive(false);
        animation->Stop();
        mine->gameObject()->SetActive(true);
        EXPECT_EQ(mine->Clips().size(), 2u);
        EXPECT_TRUE(animation->IsPlaying("float"));
        EXPECT_EQ(animation->QueuedCount(), 1u) << "enable " << enable;
    }
    // 1.1 s outlasts the one second of "float", so "spin" has left the queue and is playing.
    Frames(11, 0.1f);
    EXPECT_TRUE(animation->IsPlaying("spin")) << "the second clip follows the first";
    EXPECT_EQ(animation->QueuedCount(), 0u);
}

}  // namespace
