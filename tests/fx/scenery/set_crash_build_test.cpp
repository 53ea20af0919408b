/*
 * Checks that raising a flag on a building's component converts its children into crashable
 * objects, once per child. The test hangs two children under the building, sets the flag, lets
 * frames pass and reads back what was added below them: one material replacer, one trigger object
 * that refers to that replacer, and an effect point.
 */
#include "src/fx/scenery/set_crash_build.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/physics/box_collider.h"
#include "src/fx/scenery/crash_trigger_base.h"
#include "src/fx/scenery/crashable_object_disappear.h"
#include "tests/testing/engine_fixture.h"

namespace {

using kr_test::EngineTest;

TEST_F(EngineTest, SetCrashConvertsEachChildOnceWithOneTrigger) {
    engine::GameObject* building = engine::GameObject::Create("Building");
    auto* tool = building->AddComponent<setCrashBuild>();
    for (const char* name : {"Wall", "Roof"}) engine::GameObject::Create(name)->transform()->SetParent(building->transform());
    tool->SetCrash = true;
    // Two frames rather than one: if the flag were still acted on after the first conversion, the
    // second frame would show up as duplicates in the size checks below.
    Frames(2);

    EXPECT_FALSE(tool->SetCrash);
    for (int i = 0; i < building->transform()->childCount(); ++i) {
        engine::GameObject* child = building->transform()->GetChild(i)->gameObject();
        ASSERT_EQ(child->GetComponents<CrashableMaterialReplace>().size(), 1u);
        const auto triggers = child->GetComponentsInChildren<CrashTriggerCollision>();
        ASSERT_EQ(triggers.size(), 1u);
        EXPECT_EQ(triggers[0]->gameObject()->name(), "trigger");
        EXPECT_TRUE(triggers[0]->GetComponent<physics::BoxCollider>()->isTrigger());
        ASSERT_EQ(triggers[0]->crashableObjects.size(), 1u);
        EXPECT_EQ(triggers[0]->crashableObjects[0].Get(), child->GetComponent<CrashableMaterialReplace>());
        EXPECT_EQ(child->GetComponent<CrashableMaterialReplace>()->effectPoint->gameObject()->name(), "effect_point");
    }
}

}  // namespace
