/*
 * Runs the full course of a felled tree, from trigger to crash to restore. A crash starts either
 * from a vehicle's collider found in the trigger during a physics step or from a direct call with
 * no collider. It then shows the stump, gives the trunk a rigid body and a push, and plays a sound
 * and a pooled effect. The trunk is hidden some seconds later, so the tests advance time in 0.02 s
 * frames to reach that state.
 */
#include "src/fx/scenery/crashable_object_tree.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "platform/audio/audio_source.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/renderer.h"
#include "src/fx/scenery/crash_trigger_base.h"
#include "tests/fx/effects/effects_fixture.h"

namespace {

// The position is set after the parent and in world space, so callers give scene coordinates
// whatever the parent: "Top" at (10, 5, 0) lies five units above the tree.
engine::GameObject* At(const char* name, engine::Vector3 position, engine::Transform* parent = nullptr) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->transform()->SetParent(parent, false);
    object->transform()->SetPosition(position);
    return object;
}

// A tree at (10, 0, 0) on a map root, with a stump, a crash clip, an effect at its effect point and
// a trigger box around it; a vehicle drives into the trigger.
class CrashableObjectTreeTest : public kr_test::EffectsTest {
protected:
    CrashableObjectTreeTest() {
        MakeDispatcher(nullptr);
        pool = MakeEffectPool();
        // The tree needs a parent of its own, as the stump moves there in a crash; it also makes
        // the path in the warnings 'Map/Tree'.
        engine::GameObject* map = At("Map", engine::Vector3::zero());
        engine::GameObject* treeObject = At("Tree", engine::Vector3{10.0f, 0.0f, 0.0f}, map->transform());
        stump = At("Stump", engine::Vector3{10.0f, 0.0f, 0.0f}, treeObject->transform());
        stump->SetActive(false);
        effectPoint = At("Top", engine::Vector3{10.0f, 5.0f, 0.0f}, treeObject->transform());
        // The component is added to an active object and gets its references afterwards. Tests
        // change them again just before a crash, so they have to be read at crash time.
        tree = treeObject->AddComponent<CrashableObjectTree>();
        tree->stump = stump->transform();
        tree->soundVolume = 0.8f;
        tree->sounds = {Clip("crack", 1.0f)};
        tree->particlePrefabs = {EffectTemplate("Leaves", 1.0f)};
        tree->effectPoint = effectPoint->transform();

        engine::GameObject* trap = At("Trigger", engine::Vector3{10.0f, 0.0f, 0.0f}, map->transform());
        auto* box = trap->AddComponent<physics::BoxCollider>();
        // Centred on x = 10, the box reaches from x = 8 to x = 12, so a vehicle placed at 8.5 is
        // already inside.
        box->SetSize(engine::Vector3{4.0f, 4.0f, 4.0f});
        box->SetIsTrigger(true);
        trigger = trap->AddComponent<CrashTriggerCollision>();
        trigger->crashableObjects = {tree};
    }

    physics::Collider* Vehicle(engine::Vector3 position) {
        engine::GameObject* vehicle = At("Vehicle", position);
        auto* body = vehicle->AddComponent<physics::Rigidbody>();
        // A kinematic body is not moved by gravity or contacts, so the vehicle stays where the
        // test puts it.
        body->SetIsKinematic(true);
        return vehicle->AddComponent<physics::BoxCollider>();
    }

    // The vertical part is dropped because the falling tree also picks up speed from gravity,
    // which would blur the measured push.
    engine::Vector3 HorizontalVelocity() const {
        const engine::Vector3 v = tree->rigidbody->velocity();
        return engine::Vector3{v.x, 0.0f, v.z};
    }

    EffectPoolDispatcher* pool = nullptr;
    CrashableObjectTree* tree = nullptr;
    CrashTriggerCollision* trigger = nullptr;
    engine::GameObject* stump = nullptr;
    engine::GameObject* effectPoint = nullptr;
};

TEST_F(CrashableObjectTreeTest, AVehicleInTheTriggerCrashesTheTreeOnceAndTheTrunkGoesAfterFiveSeconds) {
    auto* second = At("Second trigger", engine::Vector3{10.0f, 0.0f, 0.0f})->AddComponent<CrashTriggerCollision>();
    second->gameObject()->AddComponent<physics::BoxCollider>()->SetIsTrigger(true);
    second->crashableObjects = {tree};
    Vehicle(engine::Vector3{8.5f, 0.0f, 0.0f});
    Frames(1, 0.02f);

    ASSERT_TRUE(tree->isCrashed);
    // The trunk has no rigid body before the crash, so finding exactly one shows that the crash
    // added it once.
    EXPECT_EQ(tree->gameObject()->GetComponents<physics::Rigidbody>().size(), 1u) << "one crash for two triggers";
    EXPECT_TRUE(stump->activeSelf());
    // The stump leaves the trunk for the trunk's parent; otherwise it would vanish with the trunk
    // at the end.
    EXPECT_EQ(stump->transform()->parent(), tree->transform()->parent());
    EXPECT_EQ(tree->rigidbody->collisionDetectionMode(), physics::CollisionDetectionMode::ContinuousDynamic);

    // One force over one 0.02 s step on a body of mass 1: 1.5 to 4 units per second, along +x.
    Frames(1, 0.02f);
    const engine::Vector3 push = HorizontalVelocity();
    // The vehicle at x = 8.5 is on the low side of the tree at x = 10, so a push away from it
    // points to +x.
    EXPECT_GT(push.x, 0.0f);
    EXPECT_NEAR(push.z, 0.0f, 1e-3f);
    EXPECT_GE(push.magnitude(), 75.0f * 0.02f - 1e-3f);
    EXPECT_LE(push.magnitude(), 200.0f * 0.02f + 1e-3f);

    // Two frames have already run, so this reaches 4.84 s, still short of five; the next 0.3 s
    // brings it to 5.14 s.
    For(4.8f, 0.02f);
    EXPECT_TRUE(tree->gameObject()->activeSelf());
    For(0.3f, 0.02f);
    EXPECT_FALSE(tree->gameObject()->activeSelf());
    EXPECT_TRUE(stump->activeSelf());
}

TEST_F(CrashableObjectTreeTest, TheCrashPlaysItsSoundOnTheCrashChannelAndItsEffectAtTheEffectPoint) {
    SetSoundVolume(0.5f);
    trigger->CallCrash(nullptr);
    const auto* dispatcher = AudioDispatcher::instance();
    ASSERT_NE(dispatcher, nullptr);
    const auto played = std::find_if(dispatcher->audioSourceInserts.begin(), dispatcher->audioSourceInserts.end(),
                                     [](const auto& insert) { return insert->IsPlaying(); });
    // The search may find nothing, so this must stop the test before the iterator is used.
    ASSERT_NE(played, dispatcher->audioSourceInserts.end());
    EXPECT_EQ((*played)->channel, AudioSourceInsert::Channel::Crash);
    EXPECT_EQ((*played)->source->clip()->name(), "crack");
    // The product is 0.2, and its last factor is the tree's own soundVolume.
    EXPECT_FLOAT_EQ((*played)->source->volume(), 0.5f * 0.5f * 0.8f);
    EXPECT_EQ((*played)->source->transform()->position(), (engine::Vector3{10.0f, 0.0f, 0.0f}));

    ASSERT_EQ(pool->effectPoolsDict.size(), 1u);
    const auto& effect = pool->effectPoolsDict.begin()->second.effects.front();
    // The effect belongs at the effect point, five units above the tree's position where the sound
    // plays.
    EXPECT_EQ(effect.transform->position(), (engine::Vector3{10.0f, 5.0f, 0.0f}));
}

TEST_F(CrashableObjectTreeTest, AShellPushesAwayFromTheOriginAndATreeWithoutStumpStillFalls) {
    // The stump object still exists, but the tree no longer refers to it, so it has to stay
    // hidden.
    tree->stump = nullptr;
    trigger->CallCrash(nullptr);
    Frames(1, 0.02f);
    ASSERT_TRUE(tree->rigidbody);
    const engine::Vector3 push = HorizontalVelocity().normalized();
    // The source is within one unit of the origin, the tree ten units out along x.
    EXPECT_GT(push.x, 0.98f);
    EXPECT_FALSE(stump->activeSelf());
}

TEST_F(CrashableObjectTreeTest, MissingReferencesWarnAndTheRestHappens) {
    auto* hidden = At("Crown", engine::Vector3::zero());
    // The null comes first, so the crown is hidden only if the loop goes on after the warning. The
    // null put at the front of the trigger's list checks the same for the tree.
    tree->objectsToHide = {nullptr, hidden};
    tree->sounds = {nullptr};
    trigger->crashableObjects.insert(trigger->crashableObjects.begin(), nullptr);
    trigger->CallCrash(nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Missed reference! CrashableObjectBase not found."));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Missing AudioClip reference! Path: 'Map/Tree'."));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Missing objectToHide reference! Path: 'Map/Tree'."));
    EXPECT_FALSE(hidden->activeSelf());
}

TEST_F(CrashableObjectTreeTest, ARigidBodyLeftOnTheTreeIsDroppedWithAWarning) {
    engine::GameObject* other = At("Pine", engine::Vector3::zero());
    // The object is inactive so that the rigid body is already there when the tree component
    // wakes. No frame runs before the check, so the body must be gone as soon as activation
    // returns.
    other->SetActive(false);
    other->AddComponent<physics::Rigidbody>();
    other->AddComponent<CrashableObjectTree>();
    other->SetActive(true);
    EXPECT_EQ(other->GetComponent<physics::Rigidbody>(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Redundant Rigidbody! Deleting it... Path: 'Pine'."));
}

TEST_F(CrashableObjectTreeTest, RestoreStandsTheTreeUpAndHidesTheStump) {
    trigger->CallCrash(nullptr);
    // This runs past the five seconds, so Restore starts from a hidden trunk and a stump outside
    // it, and has to undo both.
    For(5.2f, 0.02f);
    tree->Restore();
    EXPECT_FALSE(tree->isCrashed);
    EXPECT_TRUE(tree->gameObject()->activeSelf());
    EXPECT_FALSE(stump->activeSelf());
    EXPECT_EQ(stump->transform()->parent(), tree->transform());
}

}  // namespace
