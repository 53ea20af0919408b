/*
 * Checks the components that switch scene objects by graphics quality, first built in code and
 * then read from scene data. Two levels are involved: the renderer's, which FindCurrentSetting
 * reads, and QualityManager's own, whose change through SetQualityLevel makes the cutters switch.
 * Tests that change the level set both to the same start and run one frame before the change, so
 * that the cutters are up and running.
 */
#include "src/data/quality_cutter.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/json.h"
#include "platform/engine/object_template.h"
#include "platform/engine/transform.h"
#include "platform/render/quality_settings.h"
#include "src/data/dispatched_audio_source.h"
#include "src/data/quality_cutter2.h"
#include "src/data/quality_manager.h"
#include "src/data/screen_extensions.h"
#include "tests/testing/engine_fixture.h"

namespace {

using kr_test::EngineTest;

TEST_F(EngineTest, QualityCutterTakesTheFallbackAnExactLevelOrTheBestBelow) {
    auto* cutter = engine::GameObject::Create("Cutter")->AddComponent<QualityCutter>();
    // The list is unsorted on purpose of the check: the expected values are indexes into it, not
    // levels. Quality 1 gives index 2 and quality 0 gives index 1, both exact levels. Qualities 3
    // and 2 both give index 2, the entry for level 1, and not index 0 with level 2.
    cutter->settings = {{2, {}, {}}, {0, {}, {}}, {1, {}, {}}};
    for (const auto& [quality, setting] : {std::pair{1, 2}, {0, 1}, {3, 2}, {2, 2}}) {
        render::QualitySettings::SetQualityLevel(quality);
        cutter->FindCurrentSetting();
        EXPECT_EQ(cutter->currentSetting, setting) << quality;
    }
    cutter->settings.clear();
    cutter->FindCurrentSetting();
    // The loop above ended on index 2, so -1 shows that an empty list resets the choice and does
    // not leave the old one standing.
    EXPECT_EQ(cutter->currentSetting, -1);
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "Quality cutter settings not found!"));
}

TEST_F(EngineTest, QualityCutterSwitchesItsSetsOnEachLevelChange) {
    engine::GameObject* trees = engine::GameObject::Create("Trees");
    engine::GameObject* billboard = engine::GameObject::Create("Billboard");
    auto* cutter = engine::GameObject::Create("Cutter")->AddComponent<QualityCutter>();
    // The second member lists the objects to enable, the third those to disable, so level 0 shows
    // the billboard and level 3 the trees.
    cutter->settings = {{0, {billboard}, {trees}}, {3, {trees}, {billboard}}};
    // The manager announces a level only when it differs from its current one; starting at 3 would
    // make the later call do nothing.
    QualityManager::SetCurrentQualityLevel(0);
    render::QualitySettings::SetQualityLevel(0);
    Frames(1);
    EXPECT_FALSE(trees->activeSelf());
    QualityManager::SetQualityLevel(3);
    // No frame runs after the level change: the objects are switched within the call.
    EXPECT_TRUE(trees->activeSelf());
    EXPECT_FALSE(billboard->activeSelf());
}

TEST_F(EngineTest, QualityCutter2KeepsObjectsWithinTheirRange) {
    engine::GameObject* grass = engine::GameObject::Create("Grass");
    engine::GameObject* parent = engine::GameObject::Create("Hidden");
    engine::GameObject* child = engine::GameObject::Create("Child");
    child->transform()->SetParent(parent->transform());
    // Turning the parent off leaves the child's own flag on, so the child is inactive while
    // activeSelf stays true.
    parent->SetActive(false);
    auto* cutter = engine::GameObject::Create("Cutter")->AddComponent<QualityCutter2>();
    // Grass takes the default range, the child the range 0 to 1. Level 4 is outside both, yet just
    // the grass has its own flag cleared.
    cutter->objectsForQualityCheck = {ObjectsForQualityCutting(grass), ObjectsForQualityCutting(child, 0, 1)};
    QualityManager::SetCurrentQualityLevel(0);
    render::QualitySettings::SetQualityLevel(0);
    Frames(1);
    QualityManager::SetQualityLevel(4);
    EXPECT_FALSE(grass->activeSelf()) << "the default range ends at 3";
    EXPECT_TRUE(child->activeSelf()) << "already off through its parent";
    // The upper bound is part of the range: at 3 the grass comes back.
    QualityManager::SetQualityLevel(3);
    EXPECT_TRUE(grass->activeSelf());
}

TEST_F(EngineTest, TheCuttersTheDispatchedSourceAndTheScreenWatcherComeFromSceneData) {
    // The refs name ids of children that stand later in the text, so they can be resolved only
    // once the children are known.
    const engine::ObjectTemplate level(Json::parse(R"({ "name": "Level", "components": [
        { "type": "QualityCutter", "fields": { "settings": [
            { "qualityLevel": 0, "objectsToEnable": [ { "ref": 1 } ], "objectsToDisable": [ { "ref": 2 } ] },
            { "qualityLevel": 3, "objectsToEnable": [ { "ref": 2 } ], "objectsToDisable": [ { "ref": 1 } ] } ] } },
        { "type": "QualityCutter2", "fields": { "objectsForQualityCheck": [
            { "targetObject": { "ref": 3 }, "minQuality": 2, "maxQuality": 3 } ] } },
        { "type": "ScreenExtensions" } ],
      "children": [ { "id": 1, "name": "Billboard" }, { "id": 2, "name": "Trees" }, { "id": 3, "name": "Grass" },
        { "name": "Birds", "components": [ { "type": "AudioSource" },
            { "type": "DispatchedAudioSource", "fields": { "minQualityLevel": 3 } } ] } ] })"),
                                       "level");
    engine::GameObject* made = engine::Instantiate(level);
    ASSERT_NE(made, nullptr);
    const auto* cutter = made->GetComponent<QualityCutter>();
    ASSERT_NE(cutter, nullptr);
    ASSERT_EQ(cutter->settings.size(), 2u);
    EXPECT_EQ(cutter->settings[1].qualityLevel, 3);
    // A ref must lead to the child of the instance just made, hence the comparison with objects
    // found under its own transform.
    EXPECT_EQ(cutter->settings[0].objectsToEnable.at(0).Get(), made->transform()->Find("Billboard")->gameObject());
    EXPECT_EQ(cutter->settings[0].objectsToDisable.at(0).Get(), made->transform()->Find("Trees")->gameObject());
    const auto* cutter2 = made->GetComponent<QualityCutter2>();
    ASSERT_NE(cutter2, nullptr);
    ASSERT_EQ(cutter2->objectsForQualityCheck.size(), 1u);
    EXPECT_EQ(cutter2->objectsForQualityCheck[0].targetObject.Get(), made->transform()->Find("Grass")->gameObject());
    EXPECT_EQ(cutter2->objectsForQualityCheck[0].minQuality, 2);
    EXPECT_EQ(cutter2->objectsForQualityCheck[0].maxQuality, 3);
    EXPECT_NE(made->GetComponent<ScreenExtensions>(), nullptr);
    const auto* source = made->transform()->Find("Birds")->gameObject()->GetComponent<DispatchedAudioSource>();
    ASSERT_NE(source, nullptr);
    // The number 3 in the scene data is read as the enumerator highQuality.
    EXPECT_EQ(source->minQualityLevel, GraphicsLevel::highQuality);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
