/*
 * Crashes objects that swap themselves for a broken version and checks what the scene holds
 * afterwards. The plain variant is given its replacement, while the random one picks from a list
 * and turns its pick. Both hide the intact object even when there is nothing to show instead.
 */
#include "src/fx/scenery/crashable_object_replace.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "tests/testing/engine_fixture.h"

namespace {

using kr_test::EngineTest;

TEST_F(EngineTest, AReplacedObjectShowsItsCrashedVersionInTheSceneAndRestoresIt) {
    engine::GameObject* map = engine::GameObject::Create("Map");
    engine::GameObject* wall = engine::GameObject::Create("Wall");
    wall->transform()->SetParent(map->transform());
    engine::GameObject* rubble = engine::GameObject::Create("Rubble");
    rubble->transform()->SetParent(wall->transform());
    // The place is set in world space, so the later check proves that changing parents does not
    // move the rubble.
    rubble->transform()->SetPosition(engine::Vector3{1.0f, 2.0f, 3.0f});
    rubble->SetActive(false);
    auto* replace = wall->AddComponent<CrashableObjectReplace>();
    replace->crashObject = rubble->transform();

    // The rubble starts as a child of the wall and would be hidden along with it, so the crash has
    // to move it up to the wall's own parent.
    replace->Crash(nullptr);
    EXPECT_FALSE(wall->activeSelf());
    EXPECT_TRUE(rubble->activeInHierarchy());
    EXPECT_EQ(rubble->transform()->parent(), map->transform());
    EXPECT_EQ(rubble->transform()->position(), (engine::Vector3{1.0f, 2.0f, 3.0f}));

    replace->Restore();
    EXPECT_TRUE(wall->activeSelf());
    EXPECT_FALSE(rubble->activeSelf());
    EXPECT_EQ(rubble->transform()->parent(), wall->transform());
}

TEST_F(EngineTest, AReplaceWithoutACrashObjectWarnsAndHidesItsObject) {
    for (const bool random : {false, true}) {
        // Each round uses its own object name, so a warning logged in the first round cannot
        // satisfy the check in the second.
        engine::GameObject* wall = engine::GameObject::Create(random ? "Fence" : "Wall");
        CrashableObjectBase* crashable = random ? static_cast<CrashableObjectBase*>(wall->AddComponent<CrashableObjectReplaceRandom>())
                                                : wall->AddComponent<CrashableObjectReplace>();
        crashable->Crash(nullptr);
        EXPECT_TRUE(crashable->isCrashed);
        EXPECT_FALSE(wall->activeSelf());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                                 random ? "Missing crashObject prefab reference! Path: 'Fence'."
                                        : "Missing crashObject prefab reference! Path: 'Wall'."));
    }
}

TEST_F(EngineTest, ARandomReplaceTurnsItsChoiceAboutTheVertical) {
    engine::GameObject* wall = engine::GameObject::Create("Wall");
    engine::GameObject* rubble = engine::GameObject::Create("Rubble");
    rubble->SetActive(false);
    auto* replace = wall->AddComponent<CrashableObjectReplaceRandom>();
    // With a single candidate the random choice is fixed, and only the angle still varies.
    replace->crashObjects = {rubble->transform()};
    replace->maxRandomRotationAngle = 90.0f;
    replace->Crash(nullptr);
    EXPECT_EQ(replace->crashObject.Get(), rubble->transform());
    const engine::Vector3 euler = rubble->transform()->localEulerAngles();
    EXPECT_NEAR(euler.x, 0.0f, 1e-3f);
    EXPECT_NEAR(euler.z, 0.0f, 1e-3f);
    // The turn is random, so only its limit of 90 degrees is checked, with a little room for
    // rounding; the other two axes must stay at zero.
    EXPECT_LE(euler.y, 90.0f + 1e-3f);
}

}  // namespace
