/*
 * Samples a blinking label frame by frame to check the routine's rhythm, its effect on colour and
 * its end.
 */
#include "src/gui/widgets/interface_element.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/ui/text_mesh.h"
#include "tests/testing/engine_fixture.h"

namespace {

struct Runner : engine::Behaviour {};

class InterfaceElementBlinkTest : public kr_test::EngineTest {
protected:
    // The routine runs on an object of its own, so destroying the label does not stop it from
    // outside.
    Runner* runner = engine::GameObject::Create("Runner")->AddComponent<Runner>();
};

TEST_F(InterfaceElementBlinkTest, BlinkingHidesAtOnceShowsWithFullAlphaAndEndsWithItsObject) {
    engine::GameObject* go = engine::GameObject::Create("Label");
    auto* label = go->AddComponent<ui::TextMesh>();
    label->SetColor({0.2f, 0.4f, 0.6f, 0.6f});
    runner->StartRoutine(BlinkingRoutine(GetGameObjectInterfaceElement(*go), 0.5f));
    std::string alphas;
    for (int frame = 0; frame < 12; ++frame) {
        // Sampled before the frame runs, so the first character shows what starting the routine
        // did at once. The interval 0.5 spans five frames: five hidden, five shown, then hidden
        // again. The label began at alpha 0.6, which would give '?' if it were restored instead of
        // set to 1.
        alphas += label->color().a == 0.0f ? '0' : (label->color().a == 1.0f ? '1' : '?');
        EXPECT_FLOAT_EQ(label->color().b, 0.6f);
        Frames(1);
    }
    EXPECT_EQ(alphas, "000001111100");

    // The element's object gone, the routine stops touching it.
    engine::Object::DestroyImmediate(go);
    Frames(12);
}

}  // namespace
