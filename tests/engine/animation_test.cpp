/*
 * Plays short clips on an animation component and checks which events fire, on which frame, and
 * what time and weight the states hold afterwards. Clips are built in code, except in the last
 * test, which loads them from JSON assets. The fixture's handler writes each event into a shared
 * list as name@frame, so one comparison covers order, count and timing. The frame number is right
 * only while time advances through the fixture's own step method, which counts along with the
 * engine.
 */
#include "platform/engine/animation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/json.h"
#include "platform/engine/object_reader.h"
#include "platform/engine/resources.h"
#include "tests/testing/engine_fixture.h"

namespace {

using Fired = std::vector<std::string>;

class AnimationTest : public kr_test::EngineTest {
protected:
    // A 1 s clip with events at 0, 0.25 and 1.
    static engine::AnimationClipPtr Clip(const char* name, engine::WrapMode mode) {
        // The list is not in time order: Quarter sits at index 0, and Begin, at index 1, keeps the
        // default time. The tests still expect Begin first, so firing must follow event time and
        // not list position.
        std::vector<engine::AnimationEvent> events(3);
        events[0].time = 0.25f;
        events[0].functionName = "Quarter";
        events[1].functionName = "Begin";
        events[2].time = 1.0f;
        events[2].functionName = "End";
        return engine::AnimationClip::Create(name, 1.0f, mode, std::move(events));
    }
    engine::Animation* MakeAnimation(std::vector<engine::AnimationClipPtr> clips) {
        auto* animation = engine::GameObject::Create("Turret")->AddComponent<engine::Animation>();
        // With automatic play off, nothing starts until a test calls Play, so the first step after
        // it is the first frame that can fire an event.
        animation->SetPlayAutomatically(false);
        for (const auto& clip : clips) animation->AddClip(clip);
        animation->eventFired += [this](const engine::AnimationEvent& event) {
            fired.push_back(event.functionName + "@" + std::to_string(frame));
        };
        return animation;
    }
    // Frames of 0.1 s, counted from 1.
    void Step(int count) {
        for (int i = 0; i < count; ++i) {
            // The counter goes up before the engine runs, because the handler reads it during the
            // frame; the other way round, the first events would be tagged @0.
            ++frame;
            Frames(1);
        }
    }
    Fired fired;
    int frame = 0;
};

TEST_F(AnimationTest, LoopingEventsFireOncePerPassAtTheirFrames) {
    engine::Animation* animation = MakeAnimation({Clip("Idle", engine::WrapMode::Loop)});
    ASSERT_TRUE(animation->Play("Idle"));
    Step(23);
    // Frame 3 runs over 0.25; frame 10 reaches 1.0, the end of one pass and the start of the next.
    EXPECT_EQ(fired, (Fired{"Begin@1", "Quarter@3", "End@10", "Begin@10", "Quarter@13", "End@20", "Begin@20",
                            "Quarter@23"}));
    EXPECT_TRUE(animation->isPlaying());
    // normalizedTime keeps counting whole passes: 23 frames of 0.1 s on a 1 s clip give 2.3, not
    // 0.3. The tolerance absorbs the rounding of repeated float additions.
    EXPECT_NEAR((*animation)["Idle"]->normalizedTime(), 2.3f, 1e-4f);
}

TEST_F(AnimationTest, PingPongMeetsEachEventOnceEachWay) {
    // The end is a turning point here, so End fires once at frame 10, where a loop would add a
    // Begin on the same frame.
    engine::Animation* animation = MakeAnimation({Clip("Swing", engine::WrapMode::PingPong)});
    animation->Play("Swing");
    Step(20);
    // Out: 0, 0.25 at frame 3, 1 at frame 10; back: 0.25 at frame 18, 0 at frame 20.
    EXPECT_EQ(fired, (Fired{"Begin@1", "Quarter@3", "End@10", "Quarter@18", "Begin@20"}));
}

TEST_F(AnimationTest, AOnceClipEndsAtItsLengthAndClampForeverHolds) {
    engine::Animation* animation = MakeAnimation({Clip("Shot", engine::WrapMode::Once)});
    engine::AnimationState* shot = (*animation)["Shot"];
    // At double speed a frame covers 0.2 s of the clip: Quarter is passed at 0.4 on frame 2, and
    // the end is reached on frame 5.
    shot->SetSpeed(2.0f);
    animation->Play();  // no default clip
    EXPECT_FALSE(animation->isPlaying());
    animation->Play("Shot");
    Step(5);
    EXPECT_EQ(fired, (Fired{"Begin@1", "Quarter@2", "End@5"}));
    EXPECT_FALSE(animation->IsPlaying("Shot"));
    EXPECT_EQ(shot->time(), 0.0f) << "rewound";

    // Clearing the list leaves the frame counter at 5, so the second run starts at frame 6 and
    // reaches its end at frame 10. Frames 11 to 13 hold the time at 1 without firing End again.
    fired.clear();
    shot->SetWrapMode(engine::WrapMode::ClampForever);
    animation->Play("Shot");
    Step(8);
    EXPECT_TRUE(animation->IsPlaying("Shot"));
    EXPECT_EQ(shot->time(), 1.0f);
    EXPECT_EQ(fired, (Fired{"Begin@6", "Quarter@7", "End@10"}));
}

TEST_F(AnimationTest, AReversedStateRunsItsEventsBackwards) {
    engine::Animation* animation = MakeAnimation({Clip("Panel", engine::WrapMode::Once)});
    engine::AnimationState* panel = (*animation)["Panel"];
    panel->SetSpeed(-1.0f);
    animation->Play("Panel");
    // With a negative speed, Play starts from the end of the clip. Time then falls by 0.1 a frame,
    // is still 0.3 after frame 7, and passes 0.25 on frame 8.
    EXPECT_EQ(panel->time(), 1.0f);
    Step(10);
    EXPECT_EQ(fired, (Fired{"End@1", "Quarter@8", "Begin@10"}));
    EXPECT_FALSE(animation->isPlaying());
}

TEST_F(AnimationTest, CrossFadeMovesTheWeightsOverTime) {
    engine::Animation* animation = MakeAnimation({Clip("Walk", engine::WrapMode::Loop), Clip("Run", engine::WrapMode::Loop)});
    animation->Play("Walk");
    Step(1);
    ASSERT_TRUE(animation->CrossFade("Run", 0.5f));
    EXPECT_EQ((*animation)["Run"]->weight(), 0.0f);
    // A fade of 0.5 s moves the weights by 0.2 a frame, so two frames give 0.4 and 0.6. Three more
    // complete it, and the state faded out stops playing.
    Step(2);
    EXPECT_NEAR((*animation)["Walk"]->weight(), 0.6f, 1e-5f);
    EXPECT_NEAR((*animation)["Run"]->weight(), 0.4f, 1e-5f);
    EXPECT_TRUE(animation->IsPlaying("Walk"));
    Step(3);
    EXPECT_FALSE(animation->IsPlaying("Walk"));
    EXPECT_EQ((*animation)["Run"]->weight(), 1.0f);
    EXPECT_FALSE(animation->CrossFade("Fly"));
    animation->Stop();
    EXPECT_FALSE(animation->isPlaying());
}

TEST_F(AnimationTest, AHandlerMayDestroyTheObjectBetweenEvents) {
    engine::Animation* animation = MakeAnimation({Clip("Blast", engine::WrapMode::Loop)});
    engine::GameObject* object = animation->gameObject();
    animation->eventFired += [object](const engine::AnimationEvent&) { engine::Object::DestroyImmediate(object); };
    animation->Play("Blast");
    // Without the destroy, frame 3 would add Quarter. Only the recorded list is read afterwards,
    // since both pointers now refer to a destroyed object.
    Step(3);
    EXPECT_EQ(fired, Fired{"Begin@1"}) << "no event after the destroy";
}

TEST_F(AnimationTest, ClipsAndTheComponentLoadFromTheObjectFormat) {
    engine::Resources::SetRoot(dataDir / "resources");
    std::filesystem::create_directories(dataDir / "resources" / "Anim");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the reader asks for the asset.
    std::ofstream(dataDir / "resources" / "Anim" / "Recoil.asset.json")
        << R"({"type": "AnimationClip", "fields": {"length": 0.5, "wrapMode": 1,
              "events": [{"time": 0.2, "functionName": "Eject", "intParameter": 3}, {"time": 9, "functionName": "Late"}]}})";
    std::ofstream(dataDir / "resources" / "Anim" / "Broken.asset.json")
        << R"({"type": "AnimationClip", "fields": {"length": -1}})";
    engine::ObjectReader reader("tank.json");
    engine::GameObject* object = reader.BuildOne(Json::parse(R"({"name": "Gun", "components": [{"type": "Animation",
        "fields": {"clip": {"asset": "Anim/Recoil"}, "clips": [{"asset": "Anim/Broken"}], "playAutomatically": true}}]})"),
                                                 nullptr);
    auto* animation = object->GetComponent<engine::Animation>();
    ASSERT_NE(animation, nullptr);
    // The clip named in "clip" counts along with the one in "clips". The invalid clip is kept too,
    // with its length set to 0, while an event outside its clip is dropped.
    EXPECT_EQ(animation->GetClipCount(), 2);
    EXPECT_TRUE(animation->IsPlaying("Recoil"));
    ASSERT_EQ(animation->clip()->events().size(), 1u);
    EXPECT_EQ(animation->clip()->events()[0].intParameter, 3);
    EXPECT_EQ((*animation)["Broken"]->length(), 0.0f);
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "event \"Late\" at 9 lies outside the clip"));
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "length -1 is invalid"));
    // Six frames make 0.6 s, which runs past the 0.5 s clip.
    Frames(6);
    EXPECT_FALSE(animation->isPlaying());
}

}  // namespace
