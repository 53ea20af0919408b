/*
 * Checks the helpers that deal with layers, screen rectangles, downloaded textures and sliced
 * sprites. The rectangle tests call the helper before a camera is linked, then install a lookup
 * that supplies one. They compare the result with two corners projected by that same camera, so no
 * screen size has to be assumed. The sprite tests build their frames in code and need no asset.
 */
#include <functional>
#include <iterator>
#include <memory>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/layer_mask.h"
#include "platform/render/camera.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/renderer.h"
#include "platform/render/texture_2d.h"
#include "platform/ui/sliced_sprite.h"
#include "platform/ui/ui_camera.h"
#include "src/core/game_state_lookup.h"
#include "src/core/misc_tools.h"
#include "src/core/upward_link.h"
#include "tests/testing/engine_fixture.h"

namespace {

// Read by the lookup in the sprite rectangle test, which sets it before installing that lookup.
ui::UICamera* g_camera = nullptr;

class MiscToolsScreenTest : public kr_test::EngineTest {
protected:
    // The linked lookup is a local of the test body and is already destroyed here, so the link
    // must not be left pointing to it.
    ~MiscToolsScreenTest() override { UpwardLink<GameStateLookup>::Install(nullptr); }

    static std::shared_ptr<ui::SpriteCollection> Frame(float width, float height) {
        auto collection = std::make_shared<ui::SpriteCollection>();
        // The entry is named frame, the name that the tests pass to SetSprite.
        collection->Add("frame", {width, height, 0.0f});
        return collection;
    }
};

// Minimum from the first point, maximum from the second, and a rectangle with a width.
void ExpectCorners(const engine::Rect& rect, engine::Vector3 low, engine::Vector3 high) {
    EXPECT_FLOAT_EQ(rect.xMin(), low.x);
    EXPECT_FLOAT_EQ(rect.yMin(), low.y);
    EXPECT_FLOAT_EQ(rect.xMax(), high.x);
    EXPECT_FLOAT_EQ(rect.yMax(), high.y);
    // If both points were projected to the same place, the corner checks would pass with an empty
    // rectangle; this one would fail.
    EXPECT_GT(rect.width, 0.0f);
}

TEST_F(MiscToolsScreenTest, LayersChangeForTheWholeTree) {
    engine::GameObject* root = engine::GameObject::Create("Root");
    engine::GameObject* child = engine::GameObject::Create("Child");
    engine::GameObject* grandchild = engine::GameObject::Create("Grandchild");
    child->transform()->SetParent(root->transform());
    grandchild->transform()->SetParent(child->transform());
    child->SetActive(false);  // inactive objects change too

    MiscTools::ChangeLayersRecursively(*root->transform(), "ParallelWorld");
    const int parallel = engine::LayerMask::NameToLayer("ParallelWorld");
    EXPECT_EQ(root->layer(), parallel);
    EXPECT_EQ(grandchild->layer(), parallel);

    MiscTools::ChangeLayersRecursively(*child->transform(), "NoSuchLayer");
    // An unknown name logs one error and keeps the old layer instead of setting -1.
    EXPECT_EQ(child->layer(), parallel);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST_F(MiscToolsScreenTest, ScreenRectOfSprite) {
    engine::GameObject* holder = engine::GameObject::Create("Sprite");
    auto* sprite = holder->AddComponent<ui::Sprite>();
    sprite->SetSprite(Frame(40.0f, 20.0f), "frame");
    holder->transform()->SetPosition({100.0f, 50.0f, 0.0f});

    EXPECT_EQ(MiscTools::GetScreenRectOfSprite(nullptr), engine::Rect::zero());
    EXPECT_EQ(MiscTools::GetScreenRectOfSprite(sprite), engine::Rect::zero());  // no camera yet

    g_camera = engine::GameObject::Create("Camera")->AddComponent<ui::UICamera>();
    struct Camera : GameStateLookup {
        ui::UICamera* SpriteGuiCamera() const override { return g_camera; }
    } camera;
    UpwardLink<GameStateLookup>::Install(&camera);
    // The frame is 40 by 20 around its centre at (100, 50), which gives x from 80 to 120 and y
    // from 40 to 60.
    const engine::Vector3 low = g_camera->WorldToScreenPoint({80.0f, 40.0f, 0.0f});
    const engine::Vector3 high = g_camera->WorldToScreenPoint({120.0f, 60.0f, 0.0f});
    ExpectCorners(MiscTools::GetScreenRectOfSprite(sprite), low, high);
}

TEST_F(MiscToolsScreenTest, ScreenRectOfRendererThroughTheInterfaceCamera) {
    engine::GameObject* box = engine::GameObject::Create("Box");
    auto mesh = std::make_shared<render::Mesh>();
    // Flat in z, so the whole box is at one distance from the camera and two corners are enough to
    // describe its projection.
    mesh->SetBounds(engine::Bounds({0.0f, 0.0f, 0.0f}, {2.0f, 1.0f, 0.0f}));
    box->AddComponent<render::MeshFilter>()->SetSharedMesh(mesh);
    auto* renderer = box->AddComponent<render::MeshRenderer>();
    box->transform()->SetPosition({1.0f, 0.0f, 10.0f});
    EXPECT_EQ(MiscTools::GetScreenRectOfRenderer(renderer), engine::Rect::zero());  // no camera yet

    // Static because the member function of a local struct cannot use an automatic variable of the
    // enclosing function.
    static render::Camera* camera = nullptr;
    camera = engine::GameObject::Create("GuiCamera")->AddComponent<render::Camera>();
    struct Lookup : GameStateLookup {
        render::Camera* GuiCamera() const override { return camera; }
    } lookup;
    UpwardLink<GameStateLookup>::Install(&lookup);
    // With a camera linked, only the missing renderer can be the cause of the empty rectangle.
    EXPECT_EQ(MiscTools::GetScreenRectOfRenderer(nullptr), engine::Rect::zero());
    // The box is 2 by 1 and its centre has moved to (1, 0, 10), so x runs from 0 to 2 and y from
    // -0.5 to 0.5.
    const engine::Vector3 low = camera->WorldToScreenPoint({0.0f, -0.5f, 10.0f});
    const engine::Vector3 high = camera->WorldToScreenPoint({2.0f, 0.5f, 10.0f});
    ExpectCorners(MiscTools::GetScreenRectOfRenderer(renderer), low, high);
}

// The engine's placeholder of a failed download, and each way a picture differs from it.
TEST(MiscToolsErrorImageTest, OnlyTheUnnamedEightByEightPlaceholderIsAnErrorImage) {
    // Only the size is set; the name, filter, wrap mode and other properties keep their defaults,
    // which are part of what identifies the placeholder.
    const auto placeholder = [] {
        auto tex = std::make_shared<engine::Texture2D>();
        tex->width = tex->height = 8;
        return tex;
    };
    // The temporary pointer lives until the end of the full expression, so the texture exists
    // during the call.
    EXPECT_TRUE(MiscTools::isErrorImage(placeholder().get()));
    EXPECT_FALSE(MiscTools::isErrorImage(nullptr));
    // Each entry changes one property, so a failure points to the one comparison that is missing.
    const std::function<void(engine::Texture2D&)> changes[] = {
        [](engine::Texture2D& t) { t.SetName("avatar"); },
        [](engine::Texture2D& t) { t.width = 16; },
        [](engine::Texture2D& t) { t.height = 7; },
        [](engine::Texture2D& t) { t.filterMode = engine::FilterMode::Point; },
        [](engine::Texture2D& t) { t.anisoLevel = 2; },
        [](engine::Texture2D& t) { t.wrapMode = engine::TextureWrapMode::Clamp; },
        [](engine::Texture2D& t) { t.mipMapBias = 0.5f; },
    };
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        // A new texture each time, or the changes would add up and hide one another.
        const auto tex = placeholder();
        changes[i](*tex);
        EXPECT_FALSE(MiscTools::isErrorImage(tex.get())) << "change " << i;
    }
}

TEST_F(MiscToolsScreenTest, SlicedSpriteFitsItsFrameProportions) {
    // The scale is the smaller of 200 / width and 100 / height, and without stretching it is at
    // most 1. A 50 by 50 frame gets min(4, 2) = 2 and becomes 100 by 100, or keeps its size
    // without stretching. A 100 by 400 frame gets min(2, 0.25) and becomes 25 by 100.
    struct Case {
        float frameW, frameH;
        bool stretch;
        float w, h;
    } cases[] = {
        {50, 50, true, 100, 100}, {50, 50, false, 50, 50}, {400, 100, true, 200, 50}, {400, 100, false, 200, 50},
        {100, 400, true, 25, 100},
    };
    auto* sprite = engine::GameObject::Create("Sliced")->AddComponent<ui::SlicedSprite>();
    for (const auto& c : cases) {
        sprite->SetSprite(Frame(c.frameW, c.frameH), "frame");
        const int builds = sprite->BuildCount();
        MiscTools::ResizeSlicedSpriteAccordingToTextureProportions(*sprite, {200.0f, 100.0f}, c.stretch);
        EXPECT_FLOAT_EQ(sprite->dimensions.x, c.w) << c.frameW << "x" << c.frameH << " stretch " << c.stretch;
        EXPECT_FLOAT_EQ(sprite->dimensions.y, c.h) << c.frameW << "x" << c.frameH << " stretch " << c.stretch;
        // Borders left on a sliced sprite would keep their size while the middle is scaled, which
        // would spoil the proportions.
        EXPECT_EQ(sprite->borderLeft + sprite->borderRight + sprite->borderTop + sprite->borderBottom, 0.0f);
        // The sprite must be rebuilt within the call, not merely given new dimensions.
        EXPECT_GT(sprite->BuildCount(), builds);
    }
}

TEST_F(MiscToolsScreenTest, SlicedSpriteWithoutFrameIsLeftAlone) {
    auto* sprite = engine::GameObject::Create("Sliced")->AddComponent<ui::SlicedSprite>();
    sprite->dimensions = {200.0f, 100.0f};
    // No frame was set, so there are no proportions to follow: one error is logged and the size
    // stays.
    MiscTools::ResizeSlicedSpriteAccordingToTextureProportions(*sprite, false);
    EXPECT_FLOAT_EQ(sprite->dimensions.x, 200.0f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

}  // namespace
