/*
 * Checks which level of detail a group picks for a camera. The choice rests on the relative
 * height, the object's size divided by the height of the view at its distance, and falls on the
 * first level whose threshold that height reaches. Below the last threshold the group is culled.
 * Forced levels, refused input and loading from the object format are covered as well.
 */
#include "platform/render/lod_group.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/json.h"
#include "platform/engine/object_reader.h"
#include "platform/engine/transform.h"
#include "platform/render/camera.h"
#include "tests/testing/engine_fixture.h"

namespace {

class LODGroupTest : public kr_test::EngineTest {
protected:
    LODGroupTest() {
        camera = engine::GameObject::Create("Cam")->AddComponent<render::Camera>();
        camera->SetFieldOfView(90.0f);  // the view is twice the distance high
        group = engine::GameObject::Create("Patch")->AddComponent<render::LODGroup>();
        group->SetSize(10.0f);
        // The renderer lists are empty because these tests ask for the level's number and draw
        // nothing.
        group->SetLODs({{0.5f, {}}, {0.1f, {}}, {0.01f, {}}});
    }
    // The group stays at the origin, so moving the camera back along z makes `distance` the real
    // distance between them.
    void PlaceCamera(float distance) { camera->transform()->SetPosition({0, 0, -distance}); }

    render::Camera* camera;
    render::LODGroup* group;
};

TEST_F(LODGroupTest, TheLevelFollowsTheCameraDistance) {
    // Size 10 over a view 2d high: relative height 5 / d.
    const struct {
        float distance;
        int level;
    } cases[] = {{5, 0}, {10, 0}, {10.5f, 1}, {50, 1}, {60, 2}, {500, 2}, {600, render::LODGroup::kCulled}};
    // Thresholds are inclusive: distance 10 gives exactly 0.5 and stays at level 0, while 10.5
    // gives 0.476 and level 1. At 600 the height is 0.0083, under the last threshold of 0.01.
    for (const auto& c : cases) {
        PlaceCamera(c.distance);
        EXPECT_EQ(group->CurrentLOD(*camera), c.level) << c.distance;
    }
    group->transform()->SetLocalScale({2, 2, 2});
    // Scaled to size 20 over a view 30 high, the height is 0.67; unscaled it would be 0.33 and
    // level 1.
    PlaceCamera(15.0f);
    EXPECT_EQ(group->CurrentLOD(*camera), 0) << "a larger object keeps its detail farther away";

    camera->SetOrthographic(true);
    camera->SetOrthographicSize(100.0f);
    // The orthographic view is 2 * 100 high whatever the distance, so the result is 20 / 200.
    EXPECT_NEAR(group->RelativeHeight(*camera), 0.1f, 1e-6f);
    EXPECT_EQ(group->CurrentLOD(*camera), 1);
}

TEST_F(LODGroupTest, AForcedLevelHoldsAndBadLevelsAreRefused) {
    PlaceCamera(5.0f);
    group->ForceLOD(2);
    EXPECT_EQ(group->CurrentLOD(*camera), 2);
    // Levels run from 0 to 2, so 3 is refused and the level forced before stays in force.
    group->ForceLOD(3);
    EXPECT_EQ(group->forcedLOD(), 2);
    group->ForceLOD(render::LODGroup::kAutomatic);
    EXPECT_EQ(group->CurrentLOD(*camera), 0);

    // Refused because the thresholds rise; the next call fails because 1.5 is more than the whole
    // view. Both leave the three earlier levels, and with the bad forced level that makes three
    // errors.
    group->SetLODs({{0.2f, {}}, {0.4f, {}}});
    group->SetLODs({{1.5f, {}}});
    EXPECT_EQ(group->lodCount(), 3);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);
}

TEST_F(LODGroupTest, LevelsAndTheirRenderersLoadFromTheObjectFormat) {
    engine::ObjectReader reader("water.json");
    // The levels name their renderers by id, and the ids belong to components of children that
    // come later in the text, so references have to be resolved across the whole object.
    engine::GameObject* object = reader.BuildOne(Json::parse(R"({"name": "Patch", "components": [
        {"type": "LODGroup", "fields": {"size": 4, "lods": [
            {"screenRelativeTransitionHeight": 0.3, "renderers": [{"ref": 2}]},
            {"screenRelativeTransitionHeight": 0.05, "renderers": [{"ref": 3}]}]}}],
        "children": [
            {"name": "High", "components": [{"id": 2, "type": "MeshRenderer", "fields": {"shadowCastingMode": 0}}]},
            {"name": "Low", "components": [{"id": 3, "type": "MeshRenderer"}]}]})"),
                                                 nullptr);
    auto* loaded = object->GetComponent<render::LODGroup>();
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->lodCount(), 2);
    ASSERT_EQ(loaded->GetLODs()[0].renderers.size(), 1u);
    EXPECT_EQ(loaded->GetLODs()[0].renderers[0]->gameObject()->name(), "High");
    EXPECT_EQ(loaded->GetLODs()[0].renderers[0]->shadowCastingMode(), render::ShadowCastingMode::Off);
    PlaceCamera(20.0f);  // 4 over a view 40 high
    // 4 / 40 is 0.1, which misses 0.3 but reaches 0.05.
    EXPECT_EQ(loaded->CurrentLOD(*camera), 1);
}

}  // namespace
