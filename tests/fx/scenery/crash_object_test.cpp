// Scenery that breaks without a replacement: the switch between an intact and a crashed version, and
// the crashable that breaks by hiding itself and comes back on restore, once per crash.
#include "src/fx/scenery/crash_object.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "src/fx/scenery/crashable_object_disappear.h"
#include "tests/testing/engine_fixture.h"

namespace {

using kr_test::EngineTest;

TEST_F(EngineTest, ACrashShowsTheCrashedVersionAndHidesTheIntactOne) {
    engine::GameObject* tower = engine::GameObject::Create("Tower");
    engine::GameObject* intact = engine::GameObject::Create("Intact");
    engine::GameObject* crashed = engine::GameObject::Create("Crashed");
    crashed->SetActive(false);
    auto* crash = tower->AddComponent<CrashObject>();
    crash->defaultVersion = intact;
    crash->crashVersion = crashed;
    crash->Crash();
    EXPECT_TRUE(crashed->activeSelf());
    EXPECT_FALSE(intact->activeSelf());

    // Either version may be missing: the other still switches.
    crash->crashVersion = nullptr;
    intact->SetActive(true);
    crash->Crash();
    EXPECT_FALSE(intact->activeSelf());
}

TEST_F(EngineTest, ADisappearingObjectHidesAtItsFirstCrashAndComesBackOnRestore) {
    engine::GameObject* sign = engine::GameObject::Create("Sign");
    auto* crashable = sign->AddComponent<CrashableObjectDisappear>();
    crashable->Crash(nullptr);
    EXPECT_TRUE(crashable->isCrashed);
    EXPECT_FALSE(sign->activeSelf());
    crashable->Restore();
    EXPECT_FALSE(crashable->isCrashed);
    EXPECT_TRUE(sign->activeSelf());
    crashable->Crash(nullptr);
    EXPECT_FALSE(sign->activeSelf()) << "it breaks again after a restore";
}

}  // namespace
