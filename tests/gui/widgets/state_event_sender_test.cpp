/*
 * Checks the two components that turn an object's activation and deactivation into callbacks. Both
 * tests attach the component to an inactive object and subscribe before the first SetActive(true),
 * so the recorded string holds the whole sequence.
 */
#include "src/gui/widgets/state_event_sender.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/game_object.h"
#include "src/gui/widgets/state_active_change_notifier.h"
#include "tests/testing/engine_fixture.h"

namespace {

class StateNotifierTest : public kr_test::EngineTest {};

TEST_F(StateNotifierTest, SenderReportsEachSwitchWithItself) {
    engine::GameObject* object = engine::GameObject::Create("Wrapper");
    object->SetActive(false);
    StateEventSender* sender = object->AddComponent<StateEventSender>();
    std::string calls;
    sender->StateChanged.Add([&](StateEventSender* from, bool en) {
        // A wrong sender would put "other " into the string and fail the final comparison.
        calls += from == sender ? "" : "other ";
        calls += en ? "on;" : "off;";
    });
    for (int i = 0; i < 2; ++i) {
        object->SetActive(true);
        object->SetActive(false);
    }
    EXPECT_EQ(calls, "on;off;on;off;");
}

TEST_F(StateNotifierTest, NotifierReportsActivationAndTheDeactivationBeforeDestruction) {
    engine::GameObject* object = engine::GameObject::Create("Page");
    object->SetActive(false);
    StateActiveChangeNotifier* notifier = object->AddComponent<StateActiveChangeNotifier>();
    std::string calls;
    notifier->OnActiveStateChanged.Add([&](bool en) { calls += en ? "on;" : "off;"; });
    object->SetActive(true);
    // The object is still active here, so destroying it has to raise the "off" call first; no
    // SetActive(false) is made.
    engine::Object::DestroyImmediate(object);
    EXPECT_EQ(calls, "on;off;");
}

}  // namespace
