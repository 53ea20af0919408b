/*
 * Checks that swapping the controls flips the sign of the x scale, and that a stored setting does
 * the same at start.
 */
#include "src/gui/widgets/mirror_controls.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/prefs.h"
#include "tests/testing/engine_fixture.h"

namespace {

class MirrorControlsTest : public kr_test::EngineTest {
protected:
    MirrorControls* Make(engine::Transform* mirrored) {
        auto* made = engine::GameObject::Create("Controls")->AddComponent<MirrorControls>();
        // The null entry makes both tests cover an empty slot in the list. The list has to be
        // filled before the first frame, when the stored choice is applied.
        made->objectsForMirror = {mirrored, nullptr};
        return made;
    }
    engine::Transform* stick = [] {
        engine::GameObject* object = engine::GameObject::Create("Stick");
        // Three different values show that y and z are left alone.
        object->transform()->SetLocalScale({2, 3, 4});
        return object->transform();
    }();
};

TEST_F(MirrorControlsTest, SwapNegatesTheXScaleAndTwiceRestoresIt) {
    MirrorControls* controls = Make(stick);
    controls->Swap();
    EXPECT_EQ(stick->localScale(), engine::Vector3(-2, 3, 4));
    controls->Swap();
    EXPECT_EQ(stick->localScale(), engine::Vector3(2, 3, 4));
}

TEST_F(MirrorControlsTest, TheStoredChoiceMirrorsOnceAtStart) {
    engine::Prefs prefs(dataDir.Path());
    // Stored before the controls exist, because they read the choice when they start.
    prefs.SetInt("SwapControls", 1);
    Make(stick);
    Frames(3);
    EXPECT_EQ(stick->localScale(), engine::Vector3(-2, 3, 4));
}

}  // namespace
