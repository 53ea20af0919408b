/*
 * Checks two components that override the global shadow distance and put the former value back
 * when destroyed. ShadowDistance acts only at its named quality level and evaluates again when
 * settings are submitted; the switcher acts at once. Each test starts at level High with a
 * distance of 150.
 */
#include "src/fx/effects/shadow_distance.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/render/quality_settings.h"
#include "src/core/dispatcher.h"
#include "tests/testing/engine_fixture.h"

namespace {

class ShadowDistanceTest : public kr_test::EngineTest {
protected:
    ShadowDistanceTest() {
        engine::GameObject::Create("Dispatcher")->AddComponent<Dispatcher>();
        render::QualitySettings::SetLevels({{"Low", 20.0f}, {"High", 150.0f}}, 1);
        render::QualitySettings::SetShadowDistance(150.0f);
    }
};

TEST_F(ShadowDistanceTest, ItSetsTheDistanceAtItsLevelAndRestoresItOnDestroy) {
    auto* shadows = engine::GameObject::Create("Shadows")->AddComponent<ShadowDistance>();
    shadows->qualityName = "High";
    shadows->shadowDistance = 60.0f;
    shadows->restoreOnDestroy = true;
    Frames(1);
    EXPECT_EQ(render::QualitySettings::shadowDistance(), 60.0f);

    // A second evaluation takes the distance now in force as the one to restore.
    render::QualitySettings::SetQualityLevel(0);
    // 90 differs from the level's 20, the component's 60 and the first 150, so the checks below
    // can tell which value was kept.
    render::QualitySettings::SetShadowDistance(90.0f);
    Dispatcher::SendLocalEvent(EventId::SettingsSubmited);
    EXPECT_EQ(shadows->oldDistance, 90.0f);
    EXPECT_EQ(render::QualitySettings::shadowDistance(), 90.0f) << "not its level";

    engine::Object::Destroy(shadows->gameObject());
    // Destruction waits for the next frame, so 10 is in force when the restore happens and must
    // give way to 90.
    render::QualitySettings::SetShadowDistance(10.0f);
    Frames(1);
    EXPECT_EQ(render::QualitySettings::shadowDistance(), 90.0f);
}

TEST_F(ShadowDistanceTest, AnUnknownQualityNameNeverChangesTheDistance) {
    auto* shadows = engine::GameObject::Create("Shadows")->AddComponent<ShadowDistance>();
    shadows->qualityName = "Ultra";
    shadows->shadowDistance = 60.0f;
    Frames(1);
    EXPECT_EQ(render::QualitySettings::shadowDistance(), 150.0f);
    // The distance in force is recorded even though no level matches.
    EXPECT_EQ(shadows->oldDistance, 150.0f);
}

TEST_F(ShadowDistanceTest, TheSwitcherHoldsItsDistanceWhileItLives) {
    auto* switcher = engine::GameObject::Create("Switcher")->AddComponent<ShadowDistanceSwitcher>();
    EXPECT_EQ(render::QualitySettings::shadowDistance(), 400.0f);
    engine::Object::Destroy(switcher->gameObject());
    Frames(1);
    EXPECT_EQ(render::QualitySettings::shadowDistance(), 150.0f);
}

}  // namespace
