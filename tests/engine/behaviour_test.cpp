/*
 * Checks when behaviours receive their life-cycle hooks and in which order. Probes attached to
 * game objects write each hook into a shared journal as name:hook, and taking the journal returns
 * the entries so far and empties it, so each check sees what happened since the last one. Waking,
 * enabling and disabling happen inside the call that causes them, whereas Start, updates and
 * ordinary destruction wait for a frame. Many tests therefore check the journal both before and
 * after running frames.
 */
#include "platform/engine/behaviour.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "tests/testing/engine_fixture.h"
#include "tests/testing/hook_probe.h"

namespace {

using engine::GameObject;
using engine::LogLevel;
using kr_test::HookJournal;
using kr_test::HookProbe;

class BehaviourLifeCycle : public kr_test::EngineTest {
protected:
    HookJournal journal;

    GameObject* Child(GameObject* parent, const char* name) {
        GameObject* child = GameObject::Create(name);
        child->transform()->SetParent(parent->transform());
        return child;
    }
};

TEST_F(BehaviourLifeCycle, AddedToActiveObjectWakesAtOnceAndStartsBeforeFirstUpdate) {
    GameObject* go = GameObject::Create("a");
    HookProbe* probe = HookProbe::Add(go, journal, "a");
    EXPECT_EQ(journal.Take(), "a:Awake a:OnEnable");
    EXPECT_TRUE(probe->isActiveAndEnabled());

    // Updates are counted by the probe but not journalled by themselves, so this callback adds the
    // entry that proves Start comes first.
    probe->onUpdate = [&] { journal.Add("a:Update"); };
    Frames(1);
    EXPECT_EQ(journal.Take(), "a:Start a:Update");
    Frames(2);
    EXPECT_EQ(probe->updates, 3);
    EXPECT_EQ(probe->lateUpdates, 3);
    EXPECT_EQ(journal.Take(), "a:Update a:Update");
}

TEST_F(BehaviourLifeCycle, InactiveObjectWakesOnFirstActivationAndDisabledBehaviourOnlyWakes) {
    GameObject* go = GameObject::Create("a");
    go->SetActive(false);
    HookProbe* first = HookProbe::Add(go, journal, "first");
    HookProbe* second = HookProbe::Add(go, journal, "second");
    // Disabling it before the object has ever been active separates the two conditions: activation
    // wakes it, but OnEnable and Start wait until it is enabled itself.
    second->SetEnabled(false);
    Frames(2);
    EXPECT_EQ(journal.Take(), "");

    go->SetActive(true);
    EXPECT_EQ(journal.Take(), "first:Awake first:OnEnable second:Awake");
    Frames(1);
    EXPECT_EQ(journal.Take(), "first:Start");
    EXPECT_EQ(second->updates, 0);

    second->SetEnabled(true);
    EXPECT_EQ(journal.Take(), "second:OnEnable");
    Frames(1);
    EXPECT_EQ(journal.Take(), "second:Start");
    // The first probe ran in both frames since the activation, the second just in the one after it
    // was enabled.
    EXPECT_EQ(first->updates, 2);
    EXPECT_EQ(second->updates, 1);
}

TEST_F(BehaviourLifeCycle, DeactivationReachesOnlyObjectsWhoseHierarchyStateChanges) {
    GameObject* root = GameObject::Create("root");
    GameObject* child = Child(root, "child");
    GameObject* hidden = Child(root, "hidden");
    hidden->SetActive(false);
    HookProbe::Add(root, journal, "root");
    HookProbe* childProbe = HookProbe::Add(child, journal, "child");
    HookProbe::Add(hidden, journal, "hidden");
    Frames(1);
    journal.Take();

    root->SetActive(false);
    EXPECT_EQ(journal.Take(), "root:OnDisable child:OnDisable");
    // activeSelf is the object's own switch, while activeInHierarchy also depends on its parents,
    // so the child keeps the first and loses the second.
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    Frames(1);
    EXPECT_EQ(childProbe->updates, 1);

    // No change in the hierarchy state: no hooks.
    root->SetActive(false);
    child->SetActive(false);
    child->SetActive(true);
    EXPECT_EQ(journal.Take(), "");

    root->SetActive(true);
    EXPECT_EQ(journal.Take(), "root:OnEnable child:OnEnable");
    Frames(1);
    EXPECT_EQ(journal.Take(), "");  // no second Start
    EXPECT_EQ(childProbe->updates, 2);

    // This object was inactive when its probe was added, so it wakes only now, long after its
    // siblings.
    hidden->SetActive(true);
    EXPECT_EQ(journal.Take(), "hidden:Awake hidden:OnEnable");
}

TEST_F(BehaviourLifeCycle, ComponentAddedDuringAFrameStartsInTheNextOne) {
    GameObject* go = GameObject::Create("a");
    HookProbe* adder = HookProbe::Add(go, journal, "adder");
    HookProbe* late = nullptr;
    adder->onUpdate = [&] {
        // The check for null keeps the second frame from adding another probe.
        if (late == nullptr) late = HookProbe::Add(go, journal, "late");
    };
    Frames(1);
    EXPECT_EQ(journal.Take(), "adder:Awake adder:OnEnable adder:Start late:Awake late:OnEnable");
    // Awake and OnEnable ran inside the add, but the new probe takes no part in the rest of this
    // frame, not even in its late update.
    EXPECT_EQ(late->updates, 0);
    EXPECT_EQ(late->lateUpdates, 0);
    Frames(1);
    EXPECT_EQ(journal.Take(), "late:Start");
    EXPECT_EQ(late->updates, 1);
}

TEST_F(BehaviourLifeCycle, DestroyHappensAtTheEndOfTheFrameWithChildren) {
    GameObject* root = GameObject::Create("root");
    GameObject* child = Child(root, "child");
    HookProbe* probe = HookProbe::Add(root, journal, "root");
    HookProbe::Add(child, journal, "child");
    engine::Ref<HookProbe> ref(probe);
    engine::Ref<GameObject> childRef(child);
    bool seenInLateUpdate = false;
    probe->onUpdate = [&] { engine::Object::Destroy(root); };
    // The reference must still be valid here, since Destroy called during the update takes effect
    // after the late updates.
    probe->onLateUpdate = [&] { seenInLateUpdate = static_cast<bool>(ref); };
    Frames(1);
    journal.Take();  // the start of the frame

    EXPECT_TRUE(seenInLateUpdate);
    EXPECT_FALSE(ref);
    // Only the root was passed to Destroy; the child goes with it, and the object count falls to
    // 0.
    EXPECT_EQ(childRef, nullptr);
    EXPECT_EQ(GameObject::Find("root"), nullptr);
    EXPECT_EQ(runtime.objectCount(), 0);
}

TEST_F(BehaviourLifeCycle, DestroyRunsOnDisableThenOnDestroyParentFirst) {
    GameObject* root = GameObject::Create("root");
    GameObject* child = Child(root, "child");
    HookProbe::Add(root, journal, "root");
    HookProbe::Add(child, journal, "child");
    Frames(1);
    journal.Take();

    engine::Object::Destroy(root);
    engine::Object::Destroy(root);  // twice is once
    EXPECT_EQ(journal.Take(), "");
    Frames(1);
    // The whole hierarchy is disabled before anything in it is destroyed, so an OnDestroy hook
    // never runs while another part of the tree is still enabled.
    EXPECT_EQ(journal.Take(), "root:OnDisable child:OnDisable root:OnDestroy child:OnDestroy");
}

TEST_F(BehaviourLifeCycle, DestroyImmediateActsAtOnceAndSkipsHooksThatNeverApplied) {
    GameObject* never = GameObject::Create("never");
    never->SetActive(false);
    HookProbe::Add(never, journal, "never");
    GameObject* asleep = GameObject::Create("asleep");
    HookProbe* asleepProbe = HookProbe::Add(asleep, journal, "asleep");
    asleep->SetActive(false);
    // Drops the Awake, OnEnable and OnDisable entries of the second object, leaving just what the
    // destruction adds.
    journal.Take();

    engine::Ref<HookProbe> ref(asleepProbe);
    engine::Object::DestroyImmediate(never);
    engine::Object::DestroyImmediate(asleep);
    // Never active: never woke, so no OnDestroy; made inactive: OnDestroy without OnDisable.
    EXPECT_EQ(journal.Take(), "asleep:OnDestroy");
    EXPECT_FALSE(ref);
}

TEST_F(BehaviourLifeCycle, DestroyingABehaviourLeavesItsObject) {
    GameObject* go = GameObject::Create("a");
    HookProbe* probe = HookProbe::Add(go, journal, "a");
    journal.Take();
    engine::Object::Destroy(probe);
    EXPECT_EQ(go->GetComponent<HookProbe>(), probe);  // until the end of the frame
    Frames(1);
    // The behaviour had not started yet. The frame still runs its Start, because the destruction
    // comes at the end.
    EXPECT_EQ(journal.Take(), "a:Start a:OnDisable a:OnDestroy");
    EXPECT_EQ(go->GetComponent<HookProbe>(), nullptr);
    // The transform is the one component left. Destroying it is refused with an error, and the
    // object survives.
    EXPECT_EQ(go->componentCount(), 1);

    engine::Object::Destroy(go->transform());
    Frames(1);
    EXPECT_TRUE(log.ContainsPart(LogLevel::Error, "transform"));
    EXPECT_FALSE(go->IsDestroyed());
}

TEST_F(BehaviourLifeCycle, ReparentingUnderAnInactiveObjectDisables) {
    GameObject* shelf = GameObject::Create("shelf");
    shelf->SetActive(false);
    GameObject* go = GameObject::Create("a");
    HookProbe::Add(go, journal, "a");
    journal.Take();
    // The object's own active flag is untouched; the inactive parent alone disables it. Moving it
    // back to the top level enables it again, and neither change needs a frame.
    go->transform()->SetParent(shelf->transform());
    EXPECT_EQ(journal.Take(), "a:OnDisable");
    go->transform()->SetParent(nullptr);
    EXPECT_EQ(journal.Take(), "a:OnEnable");
}

TEST_F(BehaviourLifeCycle, HooksMayDeactivateTheirOwnObject) {
    GameObject* go = GameObject::Create("a");
    HookProbe* probe = HookProbe::Add(go, journal, "a");
    probe->onUpdate = [&] { go->SetActive(false); };
    Frames(3);
    // Three frames run, but the object switches itself off in its first update. That takes effect
    // at once, so even the late update of the same frame is skipped.
    EXPECT_EQ(probe->updates, 1);
    EXPECT_EQ(probe->lateUpdates, 0);
    EXPECT_EQ(journal.Take(), "a:Awake a:OnEnable a:Start a:OnDisable");
}

TEST_F(BehaviourLifeCycle, AnExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    GameObject* go = GameObject::Create("a");
    HookProbe* thrower = HookProbe::Add(go, journal, "thrower");
    HookProbe* next = HookProbe::Add(go, journal, "next");
    thrower->onUpdate = [] { throw std::runtime_error("update failed"); };
    Frames(2);
    EXPECT_EQ(next->updates, 2);
    // One entry per frame shows that the throwing behaviour stays enabled and is called again in
    // the next frame.
    EXPECT_EQ(log.Count(LogLevel::Exception), 2);
    EXPECT_TRUE(log.ContainsPart(LogLevel::Exception, "update failed"));
}

TEST_F(BehaviourLifeCycle, ApplicationNoticesReachAwakeBehavioursOnActiveObjects) {
    GameObject* go = GameObject::Create("on");
    HookProbe* disabled = HookProbe::Add(go, journal, "disabled");
    // It was added to an active object and so has woken already; being disabled does not keep the
    // notices away. The other probe sits on an inactive object, never wakes and gets none.
    disabled->SetEnabled(false);
    GameObject* off = GameObject::Create("off");
    off->SetActive(false);
    HookProbe::Add(off, journal, "off");
    journal.Take();

    runtime.SetApplicationPaused(true);
    runtime.SetApplicationPaused(true);
    runtime.SetApplicationPaused(false);
    runtime.SetApplicationFocused(false);
    runtime.Quit(3);
    runtime.Quit(4);
    // Setting the same pause state twice gives one notice, and so does quitting twice.
    EXPECT_EQ(journal.Take(), "disabled:Pause disabled:Resume disabled:Blur disabled:Quit");
}

}  // namespace
