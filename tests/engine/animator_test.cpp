/*
 * Runs a small state machine through the animator and checks its current state, progress within
 * that state, fired events and logged messages. Tests change parameters or call Play, then advance
 * time with frames or a manual update, and read the state info back. Parameter changes act on the
 * state when a frame runs, while Play shows its result at once. The last test builds a similar
 * machine from JSON instead of code.
 */
#include "platform/engine/animator.h"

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

using engine::AnimatorConditionMode;
using engine::AnimatorControllerParameterType;

class AnimatorTest : public kr_test::EngineTest {
protected:
    // Idle (a 2 s loop) goes to Fire on the "Shoot" trigger, Fire (1 s, once) back to Idle at its
    // end, and any state to Dead once "Alive" is false.
    engine::Animator* MakeAnimator() {
        // The event lies halfway through the 1 s Fire clip, so its firing also shows that time
        // advances inside the state.
        engine::AnimationEvent flash;
        flash.time = 0.5f;
        flash.functionName = "Flash";
        // The last transition names a state that is not in the list. It is reported as an error
        // while the controller is set up, and the rest of the machine still works. Dead has no
        // clip, which covers states that need a length without one.
        auto controller = std::make_shared<engine::AnimatorController>(
            std::vector<engine::AnimatorControllerParameter>{
                {"Shoot", AnimatorControllerParameterType::Trigger, 0, 0, false},
                {"Alive", AnimatorControllerParameterType::Bool, 0, 0, true},
                {"Speed", AnimatorControllerParameterType::Float, 0, 0, false}},
            std::vector<engine::AnimatorStateSettings>{
                {"Idle", engine::AnimationClip::Create("idle", 2.0f, engine::WrapMode::Loop), 1.0f},
                {"Fire", engine::AnimationClip::Create("fire", 1.0f, engine::WrapMode::Once, {flash}), 1.0f},
                {"Dead", nullptr, 1.0f}},
            std::vector<engine::AnimatorTransition>{
                {"Idle", "Fire", false, 1.0f, {{AnimatorConditionMode::If, "Shoot", 0}}},
                {"Fire", "Idle", true, 1.0f, {}},
                {"", "Dead", false, 1.0f, {{AnimatorConditionMode::IfNot, "Alive", 0}}},
                {"Idle", "Nowhere", false, 1.0f, {}}});
        auto* animator = engine::GameObject::Create("Tank")->AddComponent<engine::Animator>();
        animator->SetRuntimeAnimatorController(controller);
        animator->eventFired += [this](const engine::AnimationEvent& event) { fired.push_back(event.functionName); };
        return animator;
    }
    std::vector<std::string> fired;
};

TEST_F(AnimatorTest, ATriggerChangesTheStateOnceAndIsUsedUp) {
    engine::Animator* animator = MakeAnimator();
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "transition from \"Idle\" to \"Nowhere\""));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    // Five frames are 0.5 s of the 2 s Idle loop, hence 0.25.
    Frames(5);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-5f);
    animator->SetTrigger("Shoot");
    // This frame makes the change but adds no time to Fire: five further frames bring it to
    // exactly 0.5, where Flash fires, and another five to its end.
    Frames(1);
    engine::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Fire"));
    EXPECT_EQ(info.length, 1.0f);
    EXPECT_FALSE(info.loop);
    Frames(5);
    EXPECT_EQ(fired, std::vector<std::string>{"Flash"});
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-5f);
    Frames(5);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle")) << "back at the exit time";
    // Idle would go to Fire again within these frames if the trigger were still set, and the event
    // count would rise to 2.
    Frames(10);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle")) << "the trigger was used up";
    EXPECT_EQ(fired.size(), 1u);
}

TEST_F(AnimatorTest, AnyStateBoolAndSpeedAndManualSteps) {
    engine::Animator* animator = MakeAnimator();
    animator->SetSpeed(2.0f);
    // A manual update is scaled by the speed as well: 0.5 s at speed 2 is 1 s of the 2 s loop, so
    // progress is 0.5.
    animator->Update(0.5f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-5f);
    animator->SetBool("Alive", false);
    EXPECT_FALSE(animator->GetBool("Alive"));
    Frames(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Dead"));
    // The condition on Alive still holds in every one of these frames, so a machine that
    // re-entered Dead would keep restarting it.
    Frames(10);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Dead")) << "any-state never re-enters itself";
    // A state without a clip reports a length of 1.
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 1.0f);

    // Alive is still false, so a frame run here would lead back to Dead. The check therefore reads
    // the state straight after Play, before time advances.
    animator->Play("Fire", 0, 0.25f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-5f);
    animator->Play("Swim");
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Warning, "State \"Swim\" could not be found"));
}

TEST_F(AnimatorTest, UnknownOrMistypedParametersAreWarnings) {
    engine::Animator* animator = MakeAnimator();
    animator->SetFloat("Speed", 3.5f);
    EXPECT_EQ(animator->GetFloat("Speed"), 3.5f);
    animator->SetFloat("Alive", 1.0f);
    animator->SetInteger("Gear", 2);
    EXPECT_EQ(animator->GetInteger("Gear"), 0);
    EXPECT_TRUE(animator->GetBool("Alive"));
    // The three warnings come from writing a float to the Bool, writing the unknown Gear, and
    // reading it back, which yields 0. The Bool keeps its value. The faulty transition in the
    // shared controller is logged as an error and does not count here.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 3);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Parameter 'Gear' does not exist."));
    // The machine has just layer 0; asking for layer 1 returns an info without a name instead of
    // failing.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).name.empty());
}

TEST_F(AnimatorTest, AControllerLoadsFromTheObjectFormat) {
    engine::Resources::SetRoot(dataDir / "resources");
    std::filesystem::create_directories(dataDir / "resources" / "Anim");
    std::ofstream(dataDir / "resources" / "Anim" / "Shield.asset.json") << R"({"type": "AnimatorController", "fields": {
        "parameters": [{"name": "On", "type": 4}],
        "states": [{"name": "Off"}, {"name": "Rising", "speed": 2}],
        "transitions": [{"from": "Off", "to": "Rising", "conditions": [{"mode": 1, "parameter": "On"}, {"mode": 1, "parameter": "Gone"}]}],
        "defaultState": "Off"}})";
    engine::ObjectReader reader("shield.json");
    engine::GameObject* object = reader.BuildOne(Json::parse(R"({"name": "Shield", "components": [{"type": "Animator",
        "fields": {"runtimeAnimatorController": {"asset": "Anim/Shield"}, "speed": 0.5}}]})"), nullptr);
    auto* animator = object->GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "unknown parameter \"Gone\""));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Off"));
    animator->SetBool("On", true);
    Frames(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Rising"));
    // Component and state speeds multiply: 1 s of frames times 0.5 times 2 is 1 s, one full pass
    // of a clipless state.
    Frames(10);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f, 1e-5f) << "speed 0.5 times 2";
}

}  // namespace
