/*
 * Tests a switch that shows the objects of one numbered state and hides those of the others. The
 * fixture gives it three states with one hidden object each.
 */
#include "src/gui/activation_script.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "tests/testing/engine_fixture.h"

namespace {

class ActivationScriptTest : public kr_test::EngineTest {
protected:
    ActivationScriptTest() {
        for (int i = 0; i < 3; ++i) {
            looks[i] = engine::GameObject::Create("look");
            looks[i]->SetActive(false);
            script->states.push_back(ActivationScript::StateLook{{looks[i]}});
        }
    }
    engine::GameObject* looks[3] = {};
    // Created by its initialiser, so it already exists when the constructor body adds the states.
    ActivationScript* script = engine::GameObject::Create("script")->AddComponent<ActivationScript>();
};

TEST_F(ActivationScriptTest, ShowsOnlyTheChosenStatesObjects) {
    script->SetState(1);
    EXPECT_FALSE(looks[0]->activeSelf());
    EXPECT_TRUE(looks[1]->activeSelf());
    script->SetState(2);
    EXPECT_FALSE(looks[1]->activeSelf());
    EXPECT_TRUE(looks[2]->activeSelf());
}

TEST_F(ActivationScriptTest, IgnoresIndicesBeyondTheListAndTheCurrentState) {
    script->SetState(0);
    // Valid indices are 0 to 2, so 3 is the first one past the end.
    script->SetState(3);
    script->SetState(-1);
    EXPECT_EQ(script->State(), 0);
    // Hidden behind the script's back: if the state were applied again, the object would reappear.
    looks[0]->SetActive(false);
    script->SetState(0);  // the current state again: nothing is redone
    EXPECT_FALSE(looks[0]->activeSelf());
}

}  // namespace
