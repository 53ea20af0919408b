// The loading scene as the content folder holds it carries the social hub and its callback queue,
// which outlive the scene.
#include <gtest/gtest.h>

#include "platform/engine/application.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "src/social/callback_processor.h"
#include "src/social/social_settings.h"
#include "src/startup/loading.h"
#include "tests/testing/engine_fixture.h"

namespace {

class SocialPlacementTest : public kr_test::EngineTest {};

TEST_F(SocialPlacementTest, TheLoadingSceneHoldsTheHubAndItsCallbackQueue) {
    engine::Application::SetStreamingAssetsPath(KR_SOURCE_DIR "/content");
    engine::SceneManager::LoadScene(Loading::kLoadingScene);
    Frames(1);
    ASSERT_NE(SocialSettings::Instance(), nullptr);
    EXPECT_NE(CallbackProcessor::Instance(), nullptr);
    EXPECT_EQ(SocialSettings::Instance()->gameObject(), CallbackProcessor::Instance()->gameObject());
    EXPECT_TRUE(engine::SceneManager::IsSurvivor(*SocialSettings::Instance()->gameObject()));
}

}  // namespace
