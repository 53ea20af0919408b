/*
 * Checks that switching an object on or off is logged at error level with its path from the root.
 */
#include "src/core/log_object_state_change.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "tests/testing/engine_fixture.h"

namespace {

class LogObjectStateChangeTest : public kr_test::EngineTest {};

TEST_F(LogObjectStateChangeTest, LogsEachChangeWithThePath) {
    engine::GameObject* root = engine::GameObject::Create("Root");
    engine::GameObject* probe = engine::GameObject::Create("Probe");
    probe->transform()->SetParent(root->transform());
    probe->AddComponent<LogObjectStateChange>();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Root/Probe enabled"));
    // Only the parent is switched; the child goes inactive with it and must still report the
    // change.
    root->SetActive(false);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Root/Probe disabled"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}

}  // namespace
