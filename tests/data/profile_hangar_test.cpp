/*
 * Checks that ProfileInfo::AfterErrorInforming asks the application to quit.
 */
#include <gtest/gtest.h>

#include "platform/engine/application.h"
#include "src/data/profile_info.h"
#include "tests/testing/engine_fixture.h"

namespace {

class ProfileHangarTest : public kr_test::EngineTest {};

TEST_F(ProfileHangarTest, AnErrorMessageEndsTheGame) {
    // A quit already requested would let the last check pass without the call.
    ASSERT_FALSE(engine::Application::IsQuitRequested());
    ProfileInfo::AfterErrorInforming();
    EXPECT_TRUE(engine::Application::IsQuitRequested());
}

}  // namespace
