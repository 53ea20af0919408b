/*
 * Shows that a destroyed object which is still referenced differs from a null pointer: the engine
 * reports it destroyed, yet IsSystemNull is false. The destruction and both questions happen
 * inside one Update, and the test reads the stored answers after the frame.
 */
#include "src/core/object_extensions.h"

#include <gtest/gtest.h>

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "tests/testing/engine_fixture.h"

namespace {

// Destroys its target and asks both null tests while the engine still keeps the memory.
struct Destroyer : engine::Behaviour {
    engine::GameObject* target = nullptr;
    // Both flags start opposite to the expected answers, so the test fails if Update does not
    // reach them.
    bool engineNull = false;
    bool systemNull = true;
    void Update() override {
        if (target == nullptr) return;
        engine::Object::DestroyImmediate(target);
        engineNull = target->IsDestroyed();
        systemNull = ObjectExtensions::IsSystemNull(target);
        // Cleared so that a later Update returns early and does not touch the destroyed object.
        target = nullptr;
    }
};

class ObjectExtensionsTest : public kr_test::EngineTest {};

TEST_F(ObjectExtensionsTest, DestroyedButReferencedIsNotSystemNull) {
    auto* destroyer = engine::GameObject::Create("Destroyer")->AddComponent<Destroyer>();
    destroyer->target = engine::GameObject::Create("Doomed");
    EXPECT_FALSE(ObjectExtensions::IsSystemNull(destroyer->target));
    Frames(1);
    EXPECT_TRUE(destroyer->engineNull);
    EXPECT_FALSE(destroyer->systemNull);
    EXPECT_TRUE(ObjectExtensions::IsSystemNull(static_cast<const engine::GameObject*>(nullptr)));
}

}  // namespace
