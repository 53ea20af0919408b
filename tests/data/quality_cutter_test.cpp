#include "src/data/quality_cutter.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/render/quality_settings.h"
#include "src/data/quality_cutter2.h"
#include "src/data/quality_manager.h"
#include "tests/testing/engine_fixture.h"

namespace {

using kr_test::EngineTest;

TEST_F(EngineTest, QualityCutterTakesTheFallbackAnExactLevelOrTheBestBelow) {
    auto* cutter = engine::GameObject::Create("Cutter")->AddComponent<QualityCutter>();
    cutter->settings = {{2, {}, {}}, {0, {}, {}}, {1, {}, {}}};
    for (const auto& [quality, setting] : {std::pair{1, 2}, {0, 1}, {3, 2}, {2, 2}}) {
        render::QualitySettings::SetQualityLevel(quality);
        cutter->FindCurrentSetting();
        EXPECT_EQ(cutter->currentSetting, setting) << quality;
    }
    cutter->settings.clear();
    cutter->FindCurrentSetting();
    EXPECT_EQ(cutter->currentSetting, -1);
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "Quality cutter settings not found!"));
}

TEST_F(EngineTest, QualityCutterSwitchesItsSetsOnEachLevelChange) {
    engine::GameObject* trees = engine::GameObject::Create("Trees");
    engine::GameObject* billboard = engine::GameObject::Create("Billboard");
    auto* cutter = engine::GameObject::Create("Cutter")->AddComponent<QualityCutter>();
    cutter->settings = {{0, {billboard}, {trees}}, {3, {trees}, {billboard}}};
    QualityManager::SetCurrentQualityLevel(0);
    render::QualitySettings::SetQualityLevel(0);
    Frames(1);
    EXPECT_FALSE(trees->activeSelf());
    QualityManager::SetQualityLevel(3);
    EXPECT_TRUE(trees->activeSelf());
    EXPECT_FALSE(billboard->activeSelf());
}

TEST_F(EngineTest, QualityCutter2KeepsObjectsWithinTheirRange) {
    engine::GameObject* grass = engine::GameObject::Create("Grass");
    engine::GameObject* parent = engine::GameObject::Create("Hidden");
    engine::GameObject* child = engine::GameObject::Create("Child");
    child->transform()->SetParent(parent->transform());
    parent->SetActive(false);
    auto* cutter = engine::GameObject::Create("Cutter")->AddComponent<QualityCutter2>();
    cutter->objectsForQualityCheck = {ObjectsForQualityCutting(grass), ObjectsForQualityCutting(child, 0, 1)};
    QualityManager::SetCurrentQualityLevel(0);
    render::QualitySettings::SetQualityLevel(0);
    Frames(1);
    QualityManager::SetQualityLevel(4);
    EXPECT_FALSE(grass->activeSelf()) << "the default range ends at 3";
    EXPECT_TRUE(child->activeSelf()) << "already off through its parent";
    QualityManager::SetQualityLevel(3);
    EXPECT_TRUE(grass->activeSelf());
}

}  // namespace
