/*
 * Checks a module that shows and hides a wrapper object by direct calls, by dispatched events and
 * by its initial state. A probe subclass writes down the two hooks in the order they arrive, so
 * the tests compare both the order and the number of calls. Waking the module applies the first
 * initial state and subscribes it; the next frame can apply the state again. Settings must
 * therefore be in place before Wake, or before the first frame for the start switch.
 */
#include "src/gui/widgets/interface_module_base.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "src/core/dispatcher.h"
#include "src/gui/widgets/state_event_sender.h"
#include "tests/testing/engine_fixture.h"

namespace {

// Records the two hooks in the order they come.
class ProbeModule : public InterfaceModuleBase {
public:
    void AfterStateChange() override { calls += "after;"; }
    std::string calls;

protected:
    // Reports real changes of the wrapper, whereas AfterStateChange also comes when the requested
    // state was already there.
    void OnWrapperStateChanged(StateEventSender*, bool en) override { calls += en ? "wrapper on;" : "wrapper off;"; }
};

class InterfaceModuleBaseTest : public kr_test::EngineTest {
protected:
    // The module's object starts inactive, so its settings are in place before it wakes; the
    // wrapper starts hidden, beside the module or under it.
    ProbeModule* Make(bool initialState, bool onAwake, bool onStart, bool wrapperIsChild = false) {
        engine::GameObject* object = engine::GameObject::Create("Module");
        object->SetActive(false);
        engine::GameObject* wrapperObject = engine::GameObject::Create("Wrapper");
        // Hidden from the start, so an initial state of true is a real change of the wrapper.
        wrapperObject->SetActive(false);
        if (wrapperIsChild) wrapperObject->transform()->SetParent(object->transform(), false);
        ProbeModule* module = object->AddComponent<ProbeModule>();
        module->wrapper = wrapperObject->AddComponent<StateEventSender>();
        module->initialState = initialState;
        module->setInitialStateOnAwake = onAwake;
        module->setInitialStateOnStart = onStart;
        return module;
    }
    static void Wake(ProbeModule* module) { module->gameObject()->SetActive(true); }
};

TEST_F(InterfaceModuleBaseTest, BothInitialSwitchesApplyTheStateTwiceOnlyTheSecondReported) {
    ProbeModule* module = Make(true, true, true);
    Wake(module);
    EXPECT_EQ(module->calls, "after;");  // the wrapper listener is attached after the first switch
    EXPECT_TRUE(module->IsActive());
    Frames(1);
    EXPECT_EQ(module->calls, "after;after;");  // already shown: no wrapper report
    ProbeModule* hiddenFirst = Make(false, true, false);
    Wake(hiddenFirst);
    // Changed between waking and the first frame, so the start switch alone sees these values. By
    // then the wrapper listener is attached, and the change from hidden to shown is reported.
    hiddenFirst->initialState = true;
    hiddenFirst->setInitialStateOnStart = true;
    hiddenFirst->calls.clear();
    Frames(1);

    EXPECT_EQ(hiddenFirst->calls, "wrapper on;after;");  // the wrapper's report comes first
}

TEST_F(InterfaceModuleBaseTest, EventListsShowAndHideEachIdOnce) {
    ProbeModule* module = Make(false, true, false);
    module->eventsToShow = {EventId::MainTankAppeared, EventId::MainTankAppeared, EventId::TeamScoreChanged};
    // This id is in both lists, so one event asks for both states and the order of the
    // subscriptions decides the outcome.
    module->eventsToHide = {EventId::TeamScoreChanged};
    Wake(module);
    module->calls.clear();
    Dispatcher::SendLocalEvent(EventId::MainTankAppeared);
    EXPECT_EQ(module->calls, "wrapper on;after;");  // one subscription for the repeated id
    EXPECT_TRUE(module->IsActive());
    Dispatcher::SendLocalEvent(EventId::TeamScoreChanged);
    EXPECT_FALSE(module->IsActive());  // Show ran first, Hide after it
    // The wrapper is not a child here and outlives the module; sending the event afterwards must
    // not reach the destroyed one.
    engine::Object::DestroyImmediate(module->gameObject());
    Dispatcher::SendLocalEvent(EventId::MainTankAppeared);  // nothing left subscribed
}

TEST_F(InterfaceModuleBaseTest, ToggleAndRepeatedShow) {
    ProbeModule* module = Make(true, true, false);
    Wake(module);
    module->calls.clear();
    // The wrapper is already shown, so just the after hook runs; the toggle then changes it and
    // brings both.
    module->SetActive(true);
    EXPECT_EQ(module->calls, "after;");
    module->Toggle();
    EXPECT_FALSE(module->IsActive());
    EXPECT_EQ(module->calls, "after;wrapper off;after;");
}

TEST_F(InterfaceModuleBaseTest, IsActiveReadsTheWrappersOwnFlag) {
    ProbeModule* module = Make(true, true, false, true);
    Wake(module);
    // The wrapper is a child here: it goes out of sight with the module while its own flag stays
    // true, and IsActive follows the flag.
    module->gameObject()->SetActive(false);
    EXPECT_TRUE(module->IsActive());
    EXPECT_FALSE(module->wrapper->gameObject()->activeInHierarchy());
}

TEST_F(InterfaceModuleBaseTest, WithoutWrapperOneErrorAndNothingElse) {
    engine::GameObject* object = engine::GameObject::Create("Module");
    object->SetActive(false);
    ProbeModule* module = object->AddComponent<ProbeModule>();
    module->eventsToShow = {EventId::MainTankAppeared};
    object->SetActive(true);
    // Waking without a wrapper logs the error. Direct calls, the toggle and the event then change
    // nothing, and even the after hook stays silent.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    module->SetActive(true);
    module->Toggle();
    Dispatcher::SendLocalEvent(EventId::MainTankAppeared);
    EXPECT_FALSE(module->IsActive());
    EXPECT_EQ(module->calls, "");
}

}  // namespace
